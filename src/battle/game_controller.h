#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/sound/hero_voice.h"
#include "data/item_data.h"
#include "data/tables.h"
#include "engine/core/component.h"

namespace zentrix {

class AudioSource;
class AutoTarget;
class CritWhamBang;
class EnemyBase;
class ItemBase;
class Joystick;
class MapController;
class MayBayController;
class NPCController;
class PlayerController;
class UAVController;
class UIPanel;
struct Sprite;

enum class GameState { begin, play, gameover };

// How far ahead of the hero the view is put at the start, and after a lost life.
inline constexpr float kCameraLead = 3;
inline constexpr int kHeroCount = 2;
inline constexpr int kGunCount = 7;
inline constexpr int kBossCoins = 15;
inline constexpr int kMiniBossCoins = 8;
// Nothing aims at a target nearer than this.
inline constexpr float kPointBlank = 0.5f;

// The entries of GameController::listcirtwhambang.
enum BattleLabel { kCritLabel, kGrenadeKillLabel, kMeleeKillLabel, kBattleLabelCount };

// Runs one battle: its state, the order of its frame, its controls and its end.
class GameController : public Component {
public:
    static inline Handle<GameController> instance;

    // The battle's parts, from its template.
    UAVController* uav = nullptr;
    MayBayController* maybay = nullptr;
    std::array<PlayerController*, kHeroCount> playerControllers{};
    std::array<NPCController*, kHeroCount> listNPCs{};
    std::array<const Sprite*, kGunCount> gunSprite{};
    AudioSource* auBG = nullptr;
    std::array<std::string, kChapterCount> bgClip;
    std::array<CritWhamBang*, kBattleLabelCount> listcirtwhambang{};
    SceneObject* targetDetectSprite = nullptr;
    float maxtimeCountCombo = 3;

    // From the scene: the battle screen, and the way to build a map at the origin.
    UIPanel* uiPanel = nullptr;
    SceneObject* uiDisplay = nullptr;
    SceneObject* letgo = nullptr;
    Joystick* joystickMove = nullptr;
    Joystick* joystickShot = nullptr;
    std::function<MapController&(int chapter, int map)> placeMap;

    GameState gameState = GameState::begin;
    bool win = false;
    bool isDestroyBoss = false;  // a boss has woken, so only its death wins the level
    bool first = false;          // the first clear of a map of the first chapter, which pays whole items
    int currentChar = 0;
    MapController* currentMap = nullptr;
    NPCController* npcController = nullptr;
    int totalDropCoin = 0;  // what ordinary enemies may still drop
    int timePlay = 0;
    int reviveCount = 0;
    int countStar = 0;
    int gemAdd = 0;
    int countCombo = 0;
    float timeCountCombo = 0;

    enum class HealthPack { notOffered, offered, used };
    HealthPack usingHealthPack = HealthPack::notOffered;

    // Their members join and leave by themselves.
    std::vector<AutoTarget*> autoTarget;
    std::vector<EnemyBase*> enemyLockCam;
    std::vector<ItemBase*> itemDrops;

    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnFirstActivation() override;
    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override;
    void OnQuit() override { gameState = GameState::gameover; }

    // The drop-in has ended.
    void ActiveUI();
    void StopAll() { StopAllTasks(); }
    void AddCombo();
    // In the voice of this battle's hero.
    void PlayVoice(HeroVoice voice) const { PlayHeroVoice(voice, currentChar); }

    // battle_targets.cpp
    void RemoveTarget(AutoTarget* enemy);
    void ResetActiveLeft();
    void ResetActiveRight();
    static bool CanAimAt(const AutoTarget& target);
    // The nearest target that can be shot at, or null.
    AutoTarget* NearestTarget(Vec2 from) const;

    // battle_controls.cpp
    void TryShot();
    void TryJump();
    void BtnGrenade();
    void TryUseSkill();
    void HealthBtn();
    void OfferHealthPack();
    // The move stick, while it is pushed far enough to count.
    std::optional<Vec2> MoveAxis() const;

    // level_end.cpp
    void DelayWinFunc();
    // A boss has fallen: the level is won as soon as the hero is in play and nothing holds the camera.
    void MarkWinPending() { winPending_ = true; }
    void DIE();
    void NPCDIE();
    // Pays the battle's coins into the wallet, once a battle. Returns what that payment came to.
    int BankCoins();

    // level_rewards.cpp
    void SpawnCoin(int total, Vec2 pos);
    // Wears the items won on a first clear.
    void Equip();

private:
    // Points to enemies that hold the camera from beyond one side of the view.
    struct WarningArrow {
        static constexpr float kDelay = 2;
        bool activeWarningEnemy = false;
        float timecheck = kDelay;
    };

    void AddProperties();
    Task CountTimePlay();
    Task HideLoadingPanel();
    void DisplaySetting() const;
    void Play(float deltaTime);
    static void OnUpdateEnemyManager(float deltaTime);
    static void OnUpdateCamera(float deltaTime);
    static void OnUpdatePlayer(float deltaTime);
    void ResetCombo();

    void CheckHaveArrowLeft() { CheckHaveArrow(leftArrow_, -1); }
    void CheckHaveArrowRight() { CheckHaveArrow(rightArrow_, 1); }
    void CheckHaveArrow(WarningArrow& arrow, float side) const;
    void UpdateArrows(float deltaTime);

    bool HeroObeys() const;
    void ReadKeys();
    void JoystickMovement();
    void JoystickShooting();

    Task DelayWin();
    void WinGame();
    void PayStars();
    void ReportWin() const;
    enum class Fallen { hero, companion };
    Task ShowDefeat(Fallen fallen);

    void FindRewardRows();
    void ThemManh();
    void AddItem(int rowIndex, eLevel rarity);
    bool PaysWholeItem(const TileVatPhamList& row) const;
    // How many a reward row grants.
    int numberAdd(int i) const;

    std::vector<TileVatPhamList> vatphamnhanduoc_;
    std::vector<ItemData> items_;
    WarningArrow leftArrow_, rightArrow_;
    bool isShoot_ = false;
    bool jumpAsked_ = false;
    bool winPending_ = false;
    std::optional<int> coinsBanked_;
};

}  // namespace zentrix

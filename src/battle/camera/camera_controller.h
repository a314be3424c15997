#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zentrix {

class CameraRig;
class RedZone;

// The rig's shake presets.
enum class ShakeType { ExplosionShake, ExplosionBossShake };

// The entries of CameraController::bouders.
enum Wall { kTopWall, kBottomWall, kRightWall, kLeftWall, kWallCount };

// Leads the view through the map's checkpoints: never back, and not on while an enemy holds it.
class CameraController : public Component {
public:
    static inline Handle<CameraController> instance;
    // The hero keeps so far inside the view's side walls.
    static constexpr float kWallGap = 1.5f;

    std::array<SceneObject*, kWallCount> bouders{};
    // Where flying enemies go, moving with the view.
    std::vector<SceneObject*> posMove, posBossMove;
    CameraRig* cameraRig = nullptr;
    RedZone* redZone = nullptr;
    SceneObject* nextPointCheck = nullptr;  // the go-on arrow

    int currentCamBoidaries = 0;   // the zone whose right edge limits the view
    bool setBoudariesLeft = true;  // false while locked at a checkpoint
    Rect viewPos;

    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnFirstActivation() override;
    void OnAfterFrame(float deltaTime) override;

    // The drop-in has ended.
    void Init();
    void BeginRedZone();
    void OnUpdate(float deltaTime);
    // True while another zone follows the current one.
    bool CheckPoint() const;
    void Shake(ShakeType type);
    void SetFollowing(bool following);
    // Moves the view at once, as far as its boundaries allow.
    void JumpTo(float x);
    // The one way back: a long fall can leave the last foothold behind the left wall, which would push the hero who is
    // put back there into the same pit again.
    void ReachBackTo(float x);

    // Half the view.
    Vec2 Size() const { return cameraSize_; }
    float WallX(Wall wall) const;
    float LeftBoundary() const;

private:
    void LockAtCheckpoint();
    void DismissStragglers(float deltaTime);
    void NextPoint();
    void CacheSizeAndViewPos();
    float EaseOutOfLock(float deltaTime);

    std::vector<std::string> effectstage_;  // the template of each chapter's ambient effect
    Vec2 cameraSize_;
    float speed_ = 0;
    float opened_ = 0;  // how far the stretch ahead has opened
    float velocity_ = 0;
    // Out of a lock: the seconds since, the limit that the view has reached and the way that it had to come.
    float easedFor_ = std::numeric_limits<float>::max();
    float easedTo_ = 0;
    float easeWay_ = 0;
    float lockCamPos_ = 0;
    float heldByStragglers_ = 0;  // seconds
};

}  // namespace zentrix

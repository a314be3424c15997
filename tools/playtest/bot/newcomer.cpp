#include "playtest/bot/newcomer.h"

#include <algorithm>

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/see_through.h"
#include "battle/hud/ui_panel.h"
#include "engine/physics/collider.h"
#include "playtest/bot/terrain.h"

namespace zentrix {
namespace {

// A person's reaction time: what is seen now is acted on this many frames later.
constexpr int kReactionFrames = 15;
// A tap on the jump button lasts 0.1 s; a second one, for more height, comes 0.25 s after the first.
constexpr int kTapFrames = 6;
constexpr int kSecondTapFrames = 15;
constexpr int kJumpFinger = 1;
// After a tap, the newcomer waits to see the jump before it thinks of another.
constexpr int kFramesToSeeAJump = 20;
// The hero standing still under a held run key for 0.3 s, against a step or a wall, is what makes the newcomer jump.
constexpr int kFramesStill = 18;
constexpr float kStill = 0.01f;

// How far ahead the newcomer looks, and how near an edge or a wall comes before it taps: about a step and a half,
// which the quarter second of reaction turns into a take-off shortly before it.
constexpr float kSight = 7;
constexpr float kReach = 1.6f;
// What the feet climb without a jump, how far down a step may go before it is a pit, and how far up the body reaches.
constexpr float kStepUp = 0.35f;
constexpr float kDeepestStepDown = 3;
constexpr float kBodyHeight = 1.7f;
// What one tap is thought to clear; anything more gets a second tap.
constexpr float kOneTapHeight = 1.5f;
constexpr float kOneTapWidth = 2;
constexpr float kToe = 0.3f;
// A pit shows as the soil missing just under the ground line.
constexpr float kSoilDepth = 0.5f;

PlayerController& Hero() {
    return *PlayerController::instance;
}

struct Obstacle {
    float distance;  // from the hero to its near edge
    bool high;       // more than one tap clears
};

// What of the world shows on the screen: the view, less what the controls cover while they are drawn in full.
class Sight {
public:
    Sight() : view_(CameraController::instance->viewPos) {
        for (const SeeThrough* control : GameController::instance->uiDisplay->GetAllBelow<SeeThrough>()) {
            if (control->Hides()) covered_.push_back(control->Covered());
        }
    }

    bool Sees(Vec2 point) const {
        return view_.Contains(point) && std::ranges::none_of(covered_, [point](Rect r) { return r.Contains(point); });
    }

private:
    Rect view_;
    std::vector<Rect> covered_;
};

// The first step, barrier or pit ahead of the hero on the `side` that he runs to (1 right, -1 left) that the screen
// shows. Where the soil is out of sight, the ground is taken to go on.
std::optional<Obstacle> ObstacleAhead(Vec2 soles, float side) {
    const Sight sight;
    const Terrain strip(std::min(soles.x, soles.x + side * kSight), std::max(soles.x, soles.x + side * kSight));
    const auto within = [&](float x) { return (x - soles.x) * side < kSight; };
    float ground = soles.y;
    for (float x = soles.x + side * kToe; within(x); x += side * Terrain::kColumnWidth) {
        const float distance = (x - soles.x) * side;
        if (!sight.Sees({x, ground - kSoilDepth})) continue;
        if (strip.Blocks(x, ground + kStepUp, ground + kBodyHeight)) {
            const Terrain::Surface* top = strip.Between(x, ground, ground + 2 * kBodyHeight);
            return Obstacle{distance, !top || top->top.y - ground > kOneTapHeight};
        }
        if (const Terrain::Surface* floor = strip.Between(x, ground - kDeepestStepDown, ground + kStepUp)) {
            ground = floor->top.y;
            continue;
        }
        // As on the near side, the ground out of sight is taken to be there.
        float far = x;
        while (within(far) && sight.Sees({far, ground - kSoilDepth}) &&
               !strip.Between(far, ground - kDeepestStepDown, ground + kOneTapHeight))
            far += side * Terrain::kColumnWidth;
        return Obstacle{distance, (far - x) * side > kOneTapWidth};
    }
    return std::nullopt;
}

}  // namespace

void Newcomer::Act() {
    if (GameController::instance->gameState != GameState::play) return ReleaseKeys();
    pending_.push_back(Look());
    if (pending_.size() > kReactionFrames) {
        Do(pending_.front());
        pending_.pop_front();
    }
    MoveFingers();
    ++frame_;
}

void Newcomer::ReleaseKeys() {
    Hold(Key::Right, false);
    Hold(Key::Left, false);
    Hold(Key::S, false);
    if (std::exchange(tapFramesLeft_, 0) > 0) driver_.Pointer(PointerEvent::Kind::Up, tapPoint_, kJumpFinger);
    tapsAt_.clear();
    pending_.clear();
}

Newcomer::Choice Newcomer::Look() {
    const PlayerController& hero = Hero();
    const Vec2 soles{hero.Position().x, hero.foot->collider->Bounds().min.y};
    const float moved = soles.x - std::exchange(lastX_, soles.x);
    const bool onGround = hero.isGround && hero.playerState != PlayerState::Jump;

    const bool jumpUnderWay = std::ranges::any_of(pending_, [](const Choice& c) { return c.taps > 0; }) ||
                              !tapsAt_.empty() || tapFramesLeft_ > 0 || frame_ - lastTapFrame_ < kFramesToSeeAJump;
    framesStill_ = onGround && std::abs(moved) < kStill ? framesStill_ + 1 : 0;

    // Held at the view's right wall, with an arrow at the screen's left edge that points to an enemy left behind, he
    // goes back for it until the arrow goes.
    const CameraController& camera = *CameraController::instance;
    const bool atWall = soles.x >= camera.WallX(kRightWall) - CameraController::kWallGap - kStill;
    const bool arrow = GameController::instance->uiPanel->leftwarning->IsActiveSelf();
    Choice choice{.side = arrow && (atWall || side_ < 0) ? -1.0f : 1.0f};
    const auto obstacle = onGround && !jumpUnderWay ? ObstacleAhead(soles, side_) : std::nullopt;
    const auto taps = [&] { return obstacle && obstacle->distance <= kReach ? 1 + obstacle->high : 0; };
    if (framesStill_ >= kFramesStill) {
        framesStill_ = 0;
        choice.taps = taps();
    } else if (moved * side_ > kStill) {
        choice.taps = taps();
    }
    return choice;
}

void Newcomer::Do(const Choice& choice) {
    side_ = choice.side;
    for (int tap = 0; tap < choice.taps; ++tap) tapsAt_.push_back(frame_ + tap * kSecondTapFrames);
}

void Newcomer::MoveFingers() {
    Hold(Key::S, true);
    Hold(Key::Right, side_ > 0);
    Hold(Key::Left, side_ < 0);

    if (tapFramesLeft_ > 0) {
        if (--tapFramesLeft_ == 0) driver_.Pointer(PointerEvent::Kind::Up, tapPoint_, kJumpFinger);
    } else if (!tapsAt_.empty() && tapsAt_.front() <= frame_) {
        tapsAt_.pop_front();
        if (const auto button = driver_.PointOf("Jump")) {
            tapPoint_ = *button;
            driver_.Pointer(PointerEvent::Kind::Down, tapPoint_, kJumpFinger);
            tapFramesLeft_ = kTapFrames;
            lastTapFrame_ = frame_;
        }
    }
}

void Newcomer::Hold(Key key, bool down) {
    bool& held = key == Key::Right ? rightHeld_ : key == Key::Left ? leftHeld_ : shootHeld_;
    if (std::exchange(held, down) != down) driver_.SetKey(key, down);
}

}  // namespace zentrix

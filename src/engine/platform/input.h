#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace zentrix {

enum class Key {
    Left,
    Right,
    Up,
    Down,
    Space,
    Escape,
    Home,
    C,
    D,
    O,
    S,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6
};

inline constexpr std::array<std::string_view, 18> kKeyNames = {
    "Left", "Right", "Up", "Down", "Space", "Escape", "Home", "C", "D", "O", "S", "0", "1", "2", "3", "4", "5", "6"};

std::optional<Key> KeyNamed(std::string_view name);

// A finger or the mouse. Positions are interface units from the view's top left corner, y down.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };

    Kind kind = Kind::Move;
    int id = 0;
    Vec2 position;
    float wheel = 0;  // Notches, positive away from the user.
};

// What the player did since the last frame. The window feeds it, and so does anything that plays in the player's place.
class Input : public Service<Input> {
public:
    static bool Held(Key key) { return Get().held_[Index(key)]; }
    static bool Pressed(Key key) { return Held(key) && Get().changed_[Index(key)]; }
    static std::span<const PointerEvent> PointerEvents() { return Get().pointerEvents_; }
    static bool LastWasKeyboard() { return Get().lastWasKeyboard_; }

    void PushKey(Key key, bool down) { keyQueue_.push_back({key, down}); }
    void PushPointer(const PointerEvent& event) { pointerQueue_.push_back(event); }

    // While something of the host's lies over the game, key presses do not reach it. Releases still do.
    void SetCovered(bool covered) { covered_ = covered; }

    // A press and its release never fall into one frame, however close together they came.
    void BeginFrame();

private:
    struct KeyEvent {
        Key key;
        bool down;
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void TakeKeys();
    void TakePointers();

    std::deque<KeyEvent> keyQueue_;
    std::deque<PointerEvent> pointerQueue_;
    std::vector<PointerEvent> pointerEvents_;
    std::bitset<kKeyNames.size()> held_;
    std::bitset<kKeyNames.size()> changed_;
    bool lastWasKeyboard_ = false;
    bool covered_ = false;
};

}  // namespace zentrix

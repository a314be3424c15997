#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace zentrix {

class Input;

// The game's resizable window, and the source of the player's input.
class Window {
public:
    // An offscreen one needs no display and draws the same picture. Throws if it cannot be opened.
    Window(const std::string& title, bool offscreen, bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* Native() const { return window_; }
    Vec2 Size() const;

    // Passes the waiting events on, their positions mapped by `toInterface`. False once the player has closed it.
    bool PumpEvents(Input& input, const std::function<Vec2(Vec2)>& toInterface);
    // Shrinks the window back to the largest size that is drawn for. Call it right before a frame is begun.
    void KeepWithinLargest();

private:
    void OnKey(const SDL_Event& event, Input& input);

    SDL_Window* window_ = nullptr;
};

}  // namespace zentrix

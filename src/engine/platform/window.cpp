#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/graphics/page_file.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/input.h"

namespace zentrix {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The frame is drawn no larger than this. A larger window would only slow the display down, which fills, scales and
// sends all of its pixels every frame, and beyond the graphics driver's own largest size it fails.
constexpr int kLargestWidth = static_cast<int>(kLargestFrame.x);
constexpr int kLargestHeight = static_cast<int>(kLargestFrame.y);
constexpr int kMousePointer = 0;
constexpr Vec2 kOffView{-1, -1};

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Without a display the library falls back on drivers that show nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

void SetIcon(SDL_Window* window) {
    const PageTexels page = ReadPage(Assets::ProgramDir() + "/baked/window/page0.qoi");
    if (!page.texels) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(page.texels.get(), page.width, page.height, 32,
                                                           page.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

Window::Window(const std::string& title, bool offscreen, bool fullscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());

    std::string failure = "no display to open a window on";
    if (offscreen || HasDisplay()) {
        // Nothing is drawn by depth. Without that buffer a software driver can also skip whatever an opaque shape
        // covers.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
        failure = std::string("cannot open a window: ") + SDL_GetError();
    }
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(failure);
    }
    SetIcon(window_);
    SDL_SetWindowMinimumSize(window_, kWidth / 4, kHeight / 4);
    SDL_SetWindowMaximumSize(window_, kLargestWidth, kLargestHeight);
    // Nothing is typed in this game, and an input method would swallow the letter keys.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return At(width, height);
}

bool Window::PumpEvents(Input& input, const std::function<Vec2(Vec2)>& toInterface) {
    using enum PointerEvent::Kind;
    const auto finger = [&](PointerEvent::Kind kind, const SDL_TouchFingerEvent& touch) {
        const int id = kMousePointer + 1 + static_cast<int>(touch.fingerId & 0xffffff);
        input.PushPointer({kind, id, toInterface(Vec2{touch.x, touch.y} * Size())});
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event, input); break;
            case SDL_FINGERDOWN: finger(Down, event.tfinger); break;
            case SDL_FINGERMOTION: finger(Move, event.tfinger); break;
            case SDL_FINGERUP: finger(Up, event.tfinger); break;
            case SDL_MOUSEMOTION:
                input.PushPointer({Move, kMousePointer, toInterface(At(event.motion.x, event.motion.y))});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                input.PushPointer({event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, kMousePointer,
                                   toInterface(At(event.button.x, event.button.y))});
                break;
            case SDL_MOUSEWHEEL:
                input.PushPointer({Wheel, kMousePointer, toInterface(At(event.wheel.mouseX, event.wheel.mouseY)),
                                   event.wheel.preciseY});
                break;
            case SDL_WINDOWEVENT:
                // The library lets go of the keys by itself, but the button's release may go to another window.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.PushPointer({Up, kMousePointer, kOffView});
                break;
            default: break;
        }
    }
    return true;
}

void Window::KeepWithinLargest() {
    // A window manager keeps to the largest size by itself, but without one the window can be given any size at any
    // moment. The driver takes the window's size as it is when a frame is first drawn in, so the newest is fetched.
    if (!HasDisplay() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return;
    SDL_PumpEvents();
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= kLargestWidth && height <= kLargestHeight) return;
    SDL_SetWindowSize(window_, std::min(width, kLargestWidth), std::min(height, kLargestHeight));
}

void Window::OnKey(const SDL_Event& event, Input& input) {
    if (event.key.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && event.key.keysym.sym == SDLK_F11) {
        const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // By its label where the layout has Latin letters, else by its place.
    std::optional<Key> key = KeyNamed(SDL_GetKeyName(event.key.keysym.sym));
    if (!key) key = KeyNamed(SDL_GetScancodeName(event.key.keysym.scancode));
    if (key) input.PushKey(*key, down);
}

}  // namespace zentrix

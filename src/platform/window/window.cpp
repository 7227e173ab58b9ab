/*
 * Opens SDL's window with its OpenGL ES context, passes what the system reports to the world, the
 * screen and the devices, and swaps finished frames. State builds SDL, window, context and device
 * translation in the order of its members and takes them down in reverse. A desktop window pumps
 * events in Phase::Devices; an offscreen one is not subscribed, so its queue is not read.
 */
#include "platform/window/window.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>

#include "platform/core/fatal_error.h"
#include "platform/core/world.h"
#include "platform/input/screen.h"
#include "platform/window/device_events.h"

namespace kelmar {
namespace {

constexpr PixelSize SMALLEST_WINDOW{800, 450};

/// SDL itself, for as long as there is a window.
struct Library {
    explicit Library(Window::Kind kind) {
        // Fingers arrive as touch events, so a tap must not come a second time as a mouse click.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        if (kind == Window::Kind::Offscreen) {
            // Override priority is needed to win over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SDL would otherwise turn an interrupt signal into a quit event, which nobody reads
            // offscreen.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError("there is no usable display: {}", SDL_GetError());
        if (kind == Window::Kind::Offscreen) return;
        // Without a display SDL falls back on drawing to nowhere, and says nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            // The destructor does not run for a constructor that throws, so SDL is shut down by
            // hand.
            SDL_Quit();
            throw FatalError("there is no usable display: check DISPLAY or WAYLAND_DISPLAY");
        }
        // A machine that cannot list its gamepads is played without them.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    Library(const Library&) = delete;
    ~Library() { SDL_Quit(); }
};

/// The size asked for, made smaller in its own proportions where the desktop has less room, but never below the
/// smallest window.
PixelSize FittedToDesktop(PixelSize size) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return size;
    // The 1 keeps the window from growing. For 1920 by 1080 in a room of 1366 by 728 the height
    // decides: the scale is about 0.674 and the result 1294 by 728.
    const float scale = std::min({1.0f, static_cast<float>(room.w) / static_cast<float>(size.width),
                                  static_cast<float>(room.h) / static_cast<float>(size.height)});
    const auto scaled = [&](int pixels) {
        return static_cast<int>(std::floor(static_cast<float>(pixels) * scale + 0.5f));
    };
    return {std::max(SMALLEST_WINDOW.width, scaled(size.width)), std::max(SMALLEST_WINDOW.height, scaled(size.height))};
}

// The GL attributes are set before the window is created, because SDL chooses its pixel format
// from them then. The result may be null, which State notices through the context.
SDL_Window* OpenWindow(const std::string& title, PixelSize wanted, Window::Kind kind) {
    const PixelSize size = kind == Window::Kind::Offscreen ? wanted : FittedToDesktop(wanted);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

struct Window::State {
    State(World& owner, Screen& shownOn, Input& target, const std::string& title, Kind kind)
        : world(owner),
          screen(shownOn),
          input(target),
          library(kind),
          window(OpenWindow(title, screen.NativeSize(), kind), SDL_DestroyWindow),
          context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext),
          devices(window.get(), screen, input) {
        // Also catches a window that failed to open, since its context is then null.
        if (!context) throw FatalError("cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
    }

    void PumpEvents() {
        // SDL is called only when the wish has changed since the last pump.
        if (const bool captured = input.IsMouseCaptured(); captured != std::exchange(mouseCaptured, captured))
            SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                world.RequestQuit();
            else if (event.type == SDL_WINDOWEVENT)
                HandleWindowEvent(event.window.event);
            else
                devices.Handle(event);
        }
    }

    void HandleWindowEvent(int what) {
        switch (what) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: MeasureScreen(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: world.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input.ReportFocusLost();
                world.SetFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED: world.SetPaused(true); break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: world.SetPaused(false); break;
            default: break;
        }
    }

    void MeasureScreen() {
        PixelSize size;
        // Counted in pixels, which can be more than the window's own units on a dense display.
        SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
        screen.SetNativeSize(size);
        SDL_DisplayMode mode{};
        // SDL gives 0 for an unknown rate; the earlier value then stays.
        if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 && mode.refresh_rate > 0)
            screen.refreshRate = mode.refresh_rate;
    }

    World& world;
    Screen& screen;
    Input& input;
    // The order of this and the next three members matters: SDL starts before them and quits after
    // them, and the context is deleted before its window.
    Library library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    DeviceEvents devices;
    bool mouseCaptured = false;
    // Empty until the first Present, which therefore sets the swap interval whatever is wanted.
    std::optional<bool> verticalSync;
};

Window::Window(World& world, Screen& screen, Input& input, const std::string& title, Kind kind)
    : state(std::make_unique<State>(world, screen, input, title, kind)) {
    // Offscreen keeps the screen's size as it was given and listens to no events.
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(state->window.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    state->MeasureScreen();
    world.At(Phase::Devices).Subscribe(this, [this] { state->PumpEvents(); });
}

Window::~Window() = default;

void Window::Present() {
    if (const bool wanted = state->screen.verticalSync; wanted != std::exchange(state->verticalSync, wanted))
        SDL_GL_SetSwapInterval(wanted ? 1 : 0);
    SDL_GL_SwapWindow(state->window.get());
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

} // namespace kelmar

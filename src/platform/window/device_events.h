#pragma once

#include <map>
#include <vector>

#include <SDL.h>

#include "platform/input/input.h"

namespace kelmar {

/// Turns SDL's events of keys, mouse, fingers and gamepads into reports to `Input`.
class DeviceEvents {
public:
    DeviceEvents(SDL_Window* source, const Screen& shownOn, Input& target)
        : window(source), screen(shownOn), input(target) {}
    DeviceEvents(const DeviceEvents&) = delete;
    ~DeviceEvents();

    void Handle(const SDL_Event& event);

private:
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandlePadAxis(const SDL_ControllerAxisEvent& event);
    void OpenGamepads();
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window;
    const Screen& screen;
    Input& input;
    std::vector<SDL_GameController*> gamepads;
    /// SDL's finger numbers are arbitrary; ours are the lowest that are free.
    std::map<SDL_FingerID, int> fingerIds;
    Vec2 sticks[2];
};

} // namespace kelmar

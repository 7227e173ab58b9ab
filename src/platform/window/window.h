#pragma once

#include <memory>
#include <string>

#include "platform/core/ref.h"

namespace kelmar {

class Input;
class Screen;
class World;

/// The window with its OpenGL ES 3.0 context (depth 24), which is current on this thread for as long as it lives.
/// It keeps `Screen` up to date and reports the devices to `Input`. Provide it before the systems that draw.
class Window : public Referable {
public:
    enum class Kind {
        Desktop,
        /// Draws with no display, at the screen's size, and hears no device.
        Offscreen
    };

    /// No usable display or GL is a `FatalError`.
    Window(World& world, Screen& screen, Input& input, const std::string& title, Kind kind);
    ~Window();

    /// Shows what was drawn into the default framebuffer.
    void Present();
    bool IsMinimized() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace kelmar

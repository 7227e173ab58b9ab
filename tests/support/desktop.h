#pragma once

#include <string>
#include <vector>

#include "platform/core/picture.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace kelmar {

/// An X display of this test's own, which becomes this process's `DISPLAY`, with a real mouse and keyboard. It is as
/// large as the game's window, so that the window's pixels are the display's.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// Runs xdotool, and returns once the display has taken the events.
    void Do(std::vector<std::string> command) const;
    /// From the lower left corner, as the game counts.
    void Click(Vec2 pixel) const;
    /// Stands in for a window manager.
    void FocusGameWindow() const;
    /// What it shows now.
    Picture Look() const;

private:
    TempFolder frameBuffer;
    ChildProcess server;
};

} // namespace kelmar

#pragma once

#include <string>
#include <vector>

#include "platform/core/picture.h"
#include "platform/input/screen.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace kelmar {

/// An X display of this test's own, which becomes this process's `DISPLAY`, with a real mouse and keyboard. The game's
/// window is made as large as the display, so that the window's pixels are the display's. The mouse and keyboard stay
/// with their own display when a test has several.
class Desktop {
public:
    explicit Desktop(PixelSize screenSize = {1280, 720});
    ~Desktop();

    /// As `DISPLAY` names it.
    const std::string& Name() const { return name; }

    /// Runs xdotool, and returns once the display has taken the events.
    void Do(std::vector<std::string> command) const;
    /// From the lower left corner, as the game counts.
    void Click(Vec2 pixel) const;
    /// Stands in for a window manager: fits the window to the display, and focuses it.
    void FocusGameWindow() const;
    /// What it shows now.
    Picture Look() const;

private:
    PixelSize size;
    TempFolder frameBuffer;
    ChildProcess server;
    std::string name;
};

} // namespace kelmar

#pragma once

#include <string>
#include <vector>

#include "support/desktop.h"
#include "support/test_game.h"

namespace kelmar {

/// Another process's game cannot be asked where its buttons are. So the way is first played in this process, noting
/// where each button lies and what it looks like, and then performed on the real one with a real mouse and keyboard.
class Rehearsal {
public:
    struct Step {
        std::string what;
        Rect place;
        Picture frame;
        /// After the click.
        std::string typed;
    };

    explicit Rehearsal(PixelSize screenSize = {1280, 720}) : game({.draws = true, .screenSize = screenSize}) {}

    /// Both wait until the thing can be pressed.
    void Press(const std::string& what) { Take(what, {}); }
    void Type(const std::string& field, const std::string& text) { Take(field, text); }

    /// Waits to see each button before it clicks, and clicks again when a click has had no effect.
    static void Perform(const std::vector<Step>& steps, const Desktop& desktop);

    TestGame game;
    std::vector<Step> steps;

private:
    void Take(const std::string& what, const std::string& typed);
};

} // namespace kelmar

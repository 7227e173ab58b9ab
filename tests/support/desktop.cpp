#include "support/desktop.h"

#include <csignal>

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/core/strings.h"

namespace kelmar {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

} // namespace

Desktop::Desktop()
    : server("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset", "-fbdir",
                      frameBuffer.Path()}) {
    // Among its chatter it names the free display that it has taken.
    std::string line;
    do line = server.ReadLine();
    while (!line.empty() && !ParseInt(Trimmed(line)));
    if (line.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::string(Trimmed(line))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

Desktop::~Desktop() {
    // Killed outright, it would leave its lock and its socket behind.
    server.Signal(SIGTERM);
    server.Wait();
}

void Desktop::Do(std::vector<std::string> command) const {
    const ChildProcess::Exit exit = ChildProcess("xdotool", std::move(command)).Wait();
    EXPECT_EQ(exit.status, 0) << exit.output;
}

void Desktop::Click(Vec2 pixel) const {
    Do({"mousemove", std::to_string(RoundToInt(pixel.x)), std::to_string(HEIGHT - RoundToInt(pixel.y)), "click", "1"});
}

void Desktop::FocusGameWindow() const {
    Do({"search", "--sync", "--onlyvisible", "--name", "KELMAR", "windowfocus", "--sync"});
}

Picture Desktop::Look() const {
    // The server keeps its screen in a file that ends with the pixels: blue, green, red and a spare byte.
    Picture picture(WIDTH, HEIGHT);
    const std::string file = ReadFile(frameBuffer / "Xvfb_screen0").value();
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data() + file.size()) - picture.pixels.size() * 4;
    for (Color32& pixel : picture.pixels) {
        pixel = {bytes[2], bytes[1], bytes[0], 255};
        bytes += 4;
    }
    return picture;
}

} // namespace kelmar

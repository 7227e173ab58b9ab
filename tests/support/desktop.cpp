#include "support/desktop.h"

#include <csignal>

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/core/strings.h"

namespace kelmar {

Desktop::Desktop(PixelSize screenSize)
    : size(screenSize),
      server("Xvfb",
             {"-displayfd", "1", "-screen", "0", std::to_string(size.width) + "x" + std::to_string(size.height) + "x24",
              "-nolisten", "tcp", "-noreset", "-fbdir", frameBuffer.Path()}) {
    // Among its chatter it names the free display that it has taken.
    std::string line;
    do line = server.ReadLine();
    while (!line.empty() && !ParseInt(Trimmed(line)));
    if (line.empty()) throw std::runtime_error("Xvfb did not start");
    name = ":" + std::string(Trimmed(line));
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

Desktop::~Desktop() {
    // Killed outright, it would leave its lock and its socket behind.
    server.Signal(SIGTERM);
    server.Wait();
}

void Desktop::Do(std::vector<std::string> command) const {
    command.insert(command.begin(), {"DISPLAY=" + name, "xdotool"});
    const ChildProcess::Exit exit = ChildProcess("env", std::move(command)).Wait();
    EXPECT_EQ(exit.status, 0) << exit.output;
}

void Desktop::Click(Vec2 pixel) const {
    Do({"mousemove", std::to_string(RoundToInt(pixel.x)), std::to_string(size.height - RoundToInt(pixel.y)), "click",
        "1"});
}

void Desktop::FocusGameWindow() const {
    // The game opens its window at its own size, centred, and may set that size once more while it starts; so the
    // window is fitted until it stays fitted.
    const std::string fitted = "WIDTH=" + std::to_string(size.width) + "\nHEIGHT=" + std::to_string(size.height);
    for (int attempt = 0; attempt < 10; ++attempt) {
        Do({"search", "--sync", "--onlyvisible", "--name", "KELMAR", "windowmove", "0", "0", "windowsize",
            std::to_string(size.width), std::to_string(size.height), "windowfocus", "--sync", "sleep", "1"});
        const ChildProcess::Exit exit = ChildProcess("env", {"DISPLAY=" + name, "xdotool", "search", "--onlyvisible",
                                                             "--name", "KELMAR", "getwindowgeometry", "--shell"})
                                            .Wait();
        if (exit.output.find("X=0\nY=0\n" + fitted) != std::string::npos) return;
    }
    ADD_FAILURE() << "the game's window is not " << size.width << "x" << size.height << " at the corner";
}

Picture Desktop::Look() const {
    // The server keeps its screen in a file that ends with the pixels: blue, green, red and a spare byte.
    Picture picture(size.width, size.height);
    const std::string file = ReadFile(frameBuffer / "Xvfb_screen0").value();
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data() + file.size()) - picture.pixels.size() * 4;
    for (Color32& pixel : picture.pixels) {
        pixel = {bytes[2], bytes[1], bytes[0], 255};
        bytes += 4;
    }
    return picture;
}

} // namespace kelmar

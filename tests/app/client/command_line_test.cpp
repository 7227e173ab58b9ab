/*
 * Runs the built program as a child process and checks its exit status and what it prints when
 * asked for information or unable to start. The fixture gives each test a fresh temporary folder,
 * which is both the working directory and the XDG folders. Tests then spoil one condition at a
 * time through a file, an argument or an environment variable, which the child inherits.
 */
#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "support/child_process.h"
#include "support/desktop.h"
#include "support/temp_folder.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

class Kelmar : public testing::Test {
protected:
    Kelmar() {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
        fs::current_path(folder.Path());
    }

    ChildProcess::Exit Run(std::vector<std::string> arguments) const {
        return ChildProcess(program, std::move(arguments)).Wait();
    }

    TempFolder folder;
    // Not const, because a test may point it at a copy of the program.
    std::string program = ChildProcess::Built("kelmar");
};

TEST_F(Kelmar, TellsItsVersionAndOptionsFromAnyFolder) {
    EXPECT_TRUE(Run({"--version"}).output.starts_with("kelmar 1."));
    const ChildProcess::Exit help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--server"), std::string::npos);
}

TEST_F(Kelmar, SaysInOneLineWhyItCannotStart) {
    ReplaceFile(folder / "file", "");
    ExpectOneLineFailure(Run({"--fly"}), "--fly");
    ExpectOneLineFailure(Run({"--profile", "../other"}), "--profile");
    ExpectOneLineFailure(Run({"--server", "host:99999"}), "--server");
    // `file` is a plain file, so no folder can be made below it. The path is relative and resolves
    // because the working directory is the temporary folder.
    ExpectOneLineFailure(Run({"--data-dir", "file/below"}), "cannot write to the folder file/below");
    ExpectOneLineFailure(Run({}), "no usable display");

    // A configuration that lists no font folders. There is still no display here, so the expected
    // message also shows that the fonts are looked up before the display.
    ReplaceFile(folder / "fonts.conf", "<fontconfig></fontconfig>");
    setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
    ExpectOneLineFailure(Run({}), "Roboto");
    unsetenv("FONTCONFIG_FILE");

    // A display on which OpenGL ES cannot be had.
    const Desktop desktop;
    setenv("SDL_VIDEO_EGL_DRIVER", (folder / "missing/libEGL.so").c_str(), 1);
    // The display's libraries, unloaded again when the window is given up, leave memory behind that the leak checker
    // can no longer name, and its report would add lines of its own.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ExpectOneLineFailure(Run({}), "OpenGL ES 3.0");
    unsetenv("ASAN_OPTIONS");
}

TEST_F(Kelmar, NamesTheTableAndTheFieldThatAreWrong) {
    // The copied program reads the tables beside itself, so the table can be spoiled without
    // touching the built assets.
    fs::copy(fs::canonical(ChildProcess::Built("assets")), folder / "assets", fs::copy_options::recursive);
    fs::copy(program, folder / "copy");
    program = folder / "copy";
    ReplaceFile(folder / "assets/backend/starting_kit.json", R"({"coins": "many"})");
    ExpectOneLineFailure(Run({}), "assets/backend/starting_kit.json: coins: expected a whole number");
}

} // namespace
} // namespace kelmar

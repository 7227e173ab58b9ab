/*
 * Turns the game's command line into `PlayOptions` and plays, with `RunProgram` reporting what
 * fails.
 */
#include "app/client/play.h"
#include "app/run_program.h"
#include "platform/storage/device.h"

int main(int argc, char** argv) {
    using namespace kelmar;

    PlayOptions options;
    std::string dataFolder;

    CLI::App program("KELMAR, a survival shooter.", "kelmar");
    program.add_option("--server", options.server, "Play on a kelmar-server instead of alone on this machine")
        ->type_name("HOST[:PORT]");
    program.add_option("--profile", options.profile, "Act as another device, with its own settings and guest account")
        ->type_name("NAME");
    program.add_option("--data-dir", dataFolder, "Keep everything here instead of in ~/.local/share/kelmar")
        ->type_name("DIR");

    return RunProgram(program, argc, argv, [&] {
        // Worked out inside the body, after parsing, so that `--help` does not need a data folder
        // and a `FatalError` from here is reported like the others.
        options.dataFolder = dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder);
        Play(options);
    });
}

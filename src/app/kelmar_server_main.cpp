/*
 * Turns the server's command line into either serving, which is what happens without a subcommand,
 * or resetting one password.
 */
#include "app/run_program.h"
#include "app/server/server.h"
#include "platform/storage/device.h"

int main(int argc, char** argv) {
    using namespace kelmar;

    // The parser writes into these variables by reference, so they are declared before it and
    // outlive the parsing.
    ServerOptions options;
    std::string dataFolder;
    std::string code;

    CLI::App program("Serves KELMAR's accounts and rooms to other players.", "kelmar-server");
    program.add_option("--listen", options.address, "Where to listen; 0.0.0.0 lets other machines in")
        ->type_name("ADDRESS")
        ->capture_default_str();
    program.add_option("--port", options.port, "For TCP and UDP alike; 0 takes any free one")
        ->type_name("N")
        ->capture_default_str();
    program
        .add_option("--data-dir", dataFolder, "Holds the accounts, the key and the outbox; the game's own by default")
        ->type_name("DIR");
    CLI::App* reset = program.add_subcommand("reset-password", "Sets a new password with the code of a recovery mail");
    reset->add_option("CODE", code, "From the mail in the data folder's outbox")->required();
    // Lets the main program's options follow the subcommand, as in `reset-password CODE --data-dir
    // DIR`.
    reset->fallthrough();

    return RunProgram(program, argc, argv, [&] {
        options.dataFolder = dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder);
        if (reset->parsed())
            ResetPassword(options.dataFolder, code);
        else
            Serve(options);
    });
}

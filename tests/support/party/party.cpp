/*
 * Forks a process for each player's script and drives them all in step from the test's process. In
 * each round the host reads every running player's messages up to its `Step`, its `Ended` or a
 * fatal failure, decides whether the party can go on, steps the network, and releases the players
 * with one `Step`. Failures travel the same way, are collected by the host, and become failures of
 * the test in `PlayTogether`.
 */
#include "support/party.h"

#include <csignal>
#include <cstring>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/fatal_error.h"
#include "platform/core/log.h"
#include "support/party/party_network.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace kelmar {
namespace {

using Kind = PartyMessage::Kind;

/// Sends each failure at once, so that none is lost to a crash that follows it.
class FailureForwarder final : public testing::EmptyTestEventListener {
public:
    explicit FailureForwarder(PartyPipe& toHost) : pipe(toHost) {}

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        // The line travels in `number` and the file in `key`, from which `HearPlayer` fills a
        // `PartyFailure`.
        pipe.Queue({result.fatally_failed() ? Kind::FatalFailure : Kind::Failure, 0, result.line_number(),
                    result.message(), result.file_name() ? result.file_name() : ""});
        pipe.Flush();
    }

private:
    PartyPipe& pipe;
};

// A function of its own because `FAIL` returns from a void function. The player is taken by value,
// so it is gone before the leak check.
void RunScript(const PartyScript& script, PartyPlayer player) {
    try {
        script(player);
    } catch (const std::exception& error) {
        FAIL() << "threw: " << error.what();
    }
}

/// The whole life of a player's process. It never returns into the test, whose objects belong to the parent.
[[noreturn]] void BePlayer(int index, int count, const PartyScript& script, const PartyOptions& options, int socket) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    PartyPipe pipe(socket);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Otherwise each failure would be printed here and again by the test's process.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailureForwarder(pipe));
    Log::Sink outer;
    // Adds the player's number and passes the line to the sink inherited from the test.
    outer = Log::SetSink([&](Log::Severity severity, std::string_view line) {
        outer(severity, fmt::format("player {}: {}", index, line));
    });

    RunScript(script, {index, count, options, pipe});
#ifdef __SANITIZE_ADDRESS__
    // `_exit` skips the check at exit, so it is made here, before `Ended` makes the host stop
    // listening.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "memory was leaked";
#endif
    std::fflush(nullptr);
    pipe.Queue({.kind = Kind::Ended, .number = index});
    pipe.Flush();
    _exit(EXIT_SUCCESS);
}

/// A player's process, as the test's own sees it. It is killed if it is still running at the end.
class PlayerProcess {
public:
    PlayerProcess(int index, int count, const PartyScript& script, const PartyOptions& options) {
        std::array<int, 2> ends{};
        // Text still buffered at the fork would be printed by both processes.
        std::fflush(nullptr);
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0 || (id = fork()) < 0)
            throw FatalError("cannot start a player's process: {}", std::strerror(errno));
        if (id == 0) {
            close(ends[0]);
            BePlayer(index, count, script, options, ends[1]);
        }
        // With no other copy of this end open, a player's death closes the stream, which is how
        // the host notices it.
        close(ends[1]);
        pipe.emplace(ends[0]);
    }

    ~PlayerProcess() { End(); }

    bool IsRunning() const { return pipe.has_value(); }

    /// Returns how it ended.
    std::string End() {
        if (!IsRunning()) return {};
        int status = 0;
        // A process that has already died keeps its own status, so a crash is named by its signal;
        // one still running shows as killed.
        kill(id, SIGKILL);
        waitpid(id, &status, 0);
        pipe.reset();
        return WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : fmt::format("exit code {}", WEXITSTATUS(status));
    }

    std::optional<PartyPipe> pipe;
    // As of its last `Step`; empty while it is busy.
    std::string waitingFor;

private:
    pid_t id = 0;
};

class PartyHost {
public:
    PartyHost(int count, const PartyScript& script, const PartyOptions& partyOptions) : options(partyOptions) {
        for (int index = 0; index < count; ++index) players.emplace_back(index, count, script, options);
        network.emplace(options);
    }

    std::vector<PartyFailure> Run() {
        while (HearPlayers() && CanGoOn()) {
            network->Step([this](int player, const PartyMessage& message) {
                if (players[player].IsRunning()) players[player].pipe->Queue(message);
            });
            // This sets `hasNews`, but `HearPlayers` clears it before the next round is judged.
            TellAll({Kind::Step});
            for (PlayerProcess& player : players)
                if (player.IsRunning()) player.pipe->Flush();
        }
        return failures;
    }

private:
    /// Always in the order of the players, so that the same scripts give the same game. False after a fatal failure.
    bool HearPlayers() {
        hasNews = false;
        bool sound = true;
        // `HearPlayer` stands first in the condition, so the others are still heard after one has
        // failed fatally.
        for (int index = 0; index < std::ssize(players); ++index)
            if (players[index].IsRunning()) sound = HearPlayer(index) && sound;
        return sound;
    }

    bool HearPlayer(int index) {
        PlayerProcess& player = players[index];
        while (std::optional<PartyMessage> message = player.pipe->Read()) {
            switch (message->kind) {
                case Kind::Step: player.waitingFor = message->text; return true;
                case Kind::Share: TellAll(*message); break;
                case Kind::Ended:
                    player.End();
                    TellAll(*message);
                    return true;
                case Kind::Failure:
                case Kind::FatalFailure:
                    failures.push_back({Describe(index, message->text), message->key, message->number});
                    if (message->kind == Kind::FatalFailure) return false;
                    break;
                default: network->FromPlayer(index, std::move(*message));
            }
        }
        // No message came, though the player had said neither `Step` nor `Ended`.
        failures.push_back({Describe(index, "crashed or hung: " + player.End())});
        return false;
    }

    bool CanGoOn() {
        std::string waits;
        bool anyBusy = false;
        for (size_t index = 0; index < players.size(); ++index) {
            if (!players[index].IsRunning()) continue;
            const std::string& wait = players[index].waitingFor;
            anyBusy = anyBusy || wait.empty();
            waits += fmt::format("\n  player {} {}", index, wait.empty() ? "is busy" : "waits for \"" + wait + '"');
        }
        // Every running player adds a line, so none means that all have left: the normal end.
        if (waits.empty()) return false;
        // If all wait, a share or a departure in this round may still free someone, so one more
        // frame runs. Two players waiting for keys that nobody shares are stuck.
        if ((anyBusy || hasNews) && network->Now() < options.maxSeconds) return true;
        failures.push_back({fmt::format("the party is stuck at {:.2f} s:{}", network->Now(), waits)});
        return false;
    }

    void TellAll(const PartyMessage& message) {
        hasNews = true;
        for (PlayerProcess& player : players)
            if (player.IsRunning()) player.pipe->Queue(message);
    }

    std::string Describe(int index, const std::string& what) const {
        return fmt::format("player {} at {:.2f} s: {}", index, network->Now(), what);
    }

    const PartyOptions& options;
    // A deque does not move its elements as it grows at the end; a copy's destructor would kill
    // the process it stands for.
    std::deque<PlayerProcess> players;
    /// Made after the forking, so that no player inherits the servers.
    std::optional<PartyNetwork> network;
    /// Something was said in this frame that may end a wait.
    bool hasNews = false;
    std::vector<PartyFailure> failures;
};

} // namespace

std::vector<PartyFailure> RunParty(int playerCount, const PartyScript& script, const PartyOptions& options) {
    // The host ends with this statement, and its players' destructors kill whatever still runs.
    return PartyHost(playerCount, script, options).Run();
}

void PlayTogether(int playerCount, const PartyScript& script, const PartyOptions& options) {
    for (const PartyFailure& failure : RunParty(playerCount, script, options))
        ADD_FAILURE_AT(failure.file.c_str(), failure.line) << failure.text;
}

} // namespace kelmar

/*
 * Runs one player's side of a party in lockstep with the host at the other end of the pipe. Step
 * ends the player's frame, waits for the host's Step and passes what comes before it to Take,
 * which files shared values and hands the rest to the link registered for its channel. The relay
 * and backend links turn their calls into queued messages, which leave with the next Step. Waiting
 * of any sort is therefore done by running steps.
 */
#include <deque>

#include <fmt/format.h>
#include <unistd.h>

#include "services/relay/links.h"
#include "support/party.h"
#include "support/party/party_pipe.h"

namespace kelmar {
namespace {

using Kind = PartyMessage::Kind;

/// What a datagram of a served connection adds to a packet: IP and UDP, ENet's own header and the packet's command. So
/// that the traffic reads as it would on the wire, as the served link counts it.
constexpr uint64_t DATAGRAM_HEADER_BYTES = 20 + 8 + 4 + 8;

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

class PartyPlayer::RelayLink final : public services::ClientLink {
public:
    explicit RelayLink(PartyPlayer& owner) : player(owner) {}
    ~RelayLink() override { Close(); }

    void Open() override {
        Close();
        // A fresh number for each connection keeps late packets of the previous one out of this
        // inbox: Take finds no handler for them.
        channel = ++player.lastChannel;
        player.channels[channel] = [this](PartyMessage message) {
            if (message.kind == Kind::RelayPacket) {
                // A packet of 100 bytes counts as 140. The totals run on across Open and Close.
                traffic.bytesIn += message.text.size() + DATAGRAM_HEADER_BYTES;
                inbox.emplace_back(services::Packet{std::move(message.text)});
            } else {
                inbox.emplace_back(static_cast<DisconnectCause>(message.number));
            }
        };
        player.pipe.Queue({Kind::RelayOpen, channel});
    }

    void Close() override {
        // Erasing tells whether the channel was still registered, so a second Close sends nothing.
        // It also removes the handler, which points to this link and must not outlive it.
        if (player.channels.erase(channel) != 0) player.pipe.Queue({Kind::RelayClose, channel});
        inbox.clear();
    }

    void Send(std::vector<services::Packet> packets) override {
        for (const services::Packet& packet : packets) {
            traffic.bytesOut += packet.bytes.size() + DATAGRAM_HEADER_BYTES;
            player.pipe.Queue({Kind::RelayPacket, channel, packet.reliable, packet.bytes});
        }
    }

    std::optional<services::LinkEvent> Receive() override { return TakeFirst(inbox); }
    RelayTraffic Traffic() const override { return traffic; }

private:
    PartyPlayer& player;
    int channel = 0;
    std::deque<services::LinkEvent> inbox;
    RelayTraffic traffic;
};

class PartyPlayer::BackendLink final : public BackendTransport {
public:
    // Keeps one channel for life. Answers that come after the destructor has erased it are dropped
    // by Take.
    explicit BackendLink(PartyPlayer& owner) : player(owner), channel(++owner.lastChannel) {
        player.channels[channel] = [this](PartyMessage message) { answers.push_back({true, std::move(message.text)}); };
    }
    ~BackendLink() override { player.channels.erase(channel); }

    void Send(std::string request) override { player.pipe.Queue({Kind::Backend, channel, 0, std::move(request)}); }
    std::optional<Answer> Receive() override { return TakeFirst(answers); }

private:
    PartyPlayer& player;
    int channel;
    std::deque<Answer> answers;
};

PartyPlayer::PartyPlayer(int playerIndex, int playerCount, const PartyOptions& partyOptions, PartyPipe& toHost)
    : index(playerIndex), count(playerCount), options(partyOptions), pipe(toHost), ended(playerCount) {}

std::unique_ptr<RelayTransport> PartyPlayer::MakeRelayTransport() {
    return services::MakeRelayTransport(std::make_unique<RelayLink>(*this));
}

std::unique_ptr<BackendTransport> PartyPlayer::MakeBackendTransport() {
    return std::make_unique<BackendLink>(*this);
}

void PartyPlayer::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void PartyPlayer::RunFor(double seconds) {
    // Rounds to the nearest frame, so that a quotient of 24.999 gives 25 frames and not 24.
    RunFrames(static_cast<int>(std::lround(seconds / options.frameSeconds)));
}

// `done` is asked before each step and once more for the result, so it must bear being called
// twice in the same frame.
bool PartyPlayer::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = clock.Now() + maxSeconds;
    while (!done() && clock.Now() < end) Step();
    return done();
}

void PartyPlayer::Barrier(const std::string& name) {
    Gather(name, {});
}

// Does not touch `shared`: even the player's own value counts only once Take gets it from the
// host.
void PartyPlayer::Share(const std::string& key, const Json& value) {
    pipe.Queue({.kind = Kind::Share, .text = value.Text(), .key = key});
}

// Values are never removed, so a key that has already come returns without a step.
Json PartyPlayer::Await(const std::string& key) {
    while (!shared.contains(key)) Step(key);
    return shared.at(key);
}

// Every player has to call this with the same name equally often, since the count is part of the
// key: the second "grouped" waits for "grouped #2 of player 0" and so on.
std::vector<Json> PartyPlayer::Gather(const std::string& name, const Json& value) {
    const int time = ++timesGathered[name];
    const auto keyOf = [&](int player) { return fmt::format("{} #{} of player {}", name, time, player); };
    Share(keyOf(index), value);
    std::vector<Json> values;
    for (int player = 0; player < count; ++player) {
        const std::string key = keyOf(player);
        while (!shared.contains(key) && !ended[player]) Step(name);
        // For a player that ended without sharing, this yields an empty value, so the results stay
        // in player order.
        values.push_back(shared[key]);
    }
    return values;
}

// The links are not told here. They hear of it as a lost connection when the network's timeout
// runs out.
void PartyPlayer::CutRelay() {
    pipe.Queue({Kind::RelayCut});
}

void PartyPlayer::StandStill(double seconds) {
    constexpr double MS = 1000;
    // Queued before the steps so that it leaves with the first of them. Standing still for 2 s
    // sends 2000, and at 0.02 s a frame takes 100 steps.
    pipe.Queue({Kind::RelayHold, 0, static_cast<int>(std::lround(seconds * MS))});
    const auto frames = std::lround(seconds / options.frameSeconds);
    for (long i = 0; i < frames; ++i) Step("standing still", false);
}

// Messages are taken before the clock advances and the frame runs, so the frame already sees them.
// With `runsFrame` false, time passes and messages arrive but the game does not move.
void PartyPlayer::Step(const std::string& waitingFor, bool runsFrame) {
    pipe.Queue({.kind = Kind::Step, .text = waitingFor});
    pipe.Flush();
    while (true) {
        std::optional<PartyMessage> message = pipe.Read();
        // Without the host there is nothing to go on with; _exit leaves at once, running no
        // destructors or exit handlers.
        if (!message) _exit(EXIT_FAILURE);
        if (message->kind == Kind::Step) break;
        Take(std::move(*message));
    }
    clock.Advance(options.frameSeconds);
    if (frame && runsFrame) frame();
}

void PartyPlayer::Take(PartyMessage message) {
    if (message.kind == Kind::Share)
        shared[message.key] = Json::Parse(message.text).value();
    else if (message.kind == Kind::Ended)
        ended[message.number] = true;
    else if (const auto found = channels.find(message.channel); found != channels.end())
        found->second(std::move(message));
}

} // namespace kelmar

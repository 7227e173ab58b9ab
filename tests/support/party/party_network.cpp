/*
 * Plays the way between the players and the real relay and backend, in virtual time. Messages pass
 * through Carry, which holds them, drops them or stamps them with a due time, and TakeDue releases
 * them once the clock gets there. Step drives it all: it frees what waited for ended holds, serves
 * what has reached the servers, updates the relay and then delivers to the players.
 */
#include "support/party/party_network.h"

#include "platform/core/build_settings.h"

namespace kelmar {
namespace {

using Kind = PartyMessage::Kind;

constexpr double TIMEOUT_SECONDS = 3;
constexpr double MS = 1000;

// Only these kinds wait out a hold. A held player still exchanges backend requests and answers.
bool IsRelay(const PartyMessage& message) {
    return message.kind == Kind::RelayOpen || message.kind == Kind::RelayPacket || message.kind == Kind::RelayClose;
}

std::string TitleId() {
    return BuildSettings::Read(Tables::BesideProgram()).titleId;
}

} // namespace

class PartyNetwork::RelayEnd final : public services::ServerLink {
public:
    RelayEnd(PartyNetwork& owner, Line toPlayer) : network(owner), line(toPlayer) {}

    // `reliable` travels as `number`, 1 or 0, from which Carry tells whether the packet may be
    // lost.
    bool Send(services::Packet packet) override {
        Carry({Kind::RelayPacket, line.second, packet.reliable, std::move(packet.bytes)});
        return true;
    }

    // The line stays in `connections` until the player's own RelayClose reaches Serve.
    void Close(DisconnectCause cause) override { Carry({Kind::RelayClose, line.second, static_cast<int>(cause)}); }
    double SilentSeconds() const override { return network.SilentSeconds(line); }

private:
    void Carry(PartyMessage message) { network.Carry(network.toPlayers, line.first, std::move(message)); }

    PartyNetwork& network;
    Line line;
};

// The options are kept by reference and must outlive the network. Members are built in the order
// declared, so the folder and clock are ready for the backend, and the backend for the relay.
PartyNetwork::PartyNetwork(const PartyOptions& partyOptions)
    : options(partyOptions),
      backend({.dataFolder = folder.Path(), .titleId = TitleId(), .throwaway = true},
              services::BackendTables::Read(Tables::BesideProgram()), clock),
      relay(clock, backend.Tokens()) {}

// A cut outranks a hold: cut at 10 s and held since 11 s, a line has been silent for 2 s at 12 s.
double PartyNetwork::SilentSeconds(Line line) const {
    const auto hold = holds.find(line.first);
    const auto cutAt = cut.find(line);
    if (cutAt != cut.end()) return Now() - cutAt->second;
    return hold == holds.end() ? 0 : Now() - hold->second.since;
}

void PartyNetwork::FromPlayer(int player, PartyMessage message) {
    if (message.kind == Kind::RelayHold) {
        // Starts without the usual delay and replaces a running hold. At 10 s, a `number` of 1500
        // holds until 11.5 s.
        holds[player] = {Now(), Now() + message.number / MS};
        return;
    }
    if (message.kind != Kind::RelayCut) return Carry(toServers, player, std::move(message));
    for (const auto& [line, connection] : connections) {
        // A line already cut is skipped, so cutting again neither restarts its silence nor queues
        // a second timeout.
        if (line.first != player || !cut.emplace(line, Now()).second) continue;
        const PartyMessage lost{Kind::RelayClose, line.second, static_cast<int>(DisconnectCause::ConnectionLost)};
        // Goes round Carry, which would drop it as it drops everything on a cut line.
        timeouts.push_back({Now() + TIMEOUT_SECONDS, player, lost});
    }
}

void PartyNetwork::Step(const std::function<void(int player, const PartyMessage&)>& deliver) {
    clock.Advance(options.frameSeconds);
    for (auto hold = holds.begin(); hold != holds.end();) {
        if (hold->second.until > Now()) {
            ++hold;
            continue;
        }
        const int player = hold->first;
        // Erased first, or Carry would put the messages straight back into `held`.
        hold = holds.erase(hold);
        std::deque<Held> waiting;
        for (Held& each : std::exchange(held, {})) (each.player == player ? waiting : held).push_back(std::move(each));
        for (Held& each : waiting) Carry(*each.way, player, std::move(each.message));
    }
    while (const std::optional<Parcel> parcel = TakeDue(toServers)) Serve(parcel->player, parcel->message);
    while (const std::optional<Parcel> parcel = TakeDue(timeouts)) {
        Serve(parcel->player, parcel->message);
        deliver(parcel->player, parcel->message);
    }
    relay.Update();
    while (const std::optional<Parcel> parcel = TakeDue(toPlayers)) deliver(parcel->player, parcel->message);
}

void PartyNetwork::Carry(std::deque<Parcel>& way, int player, PartyMessage message) {
    if (holds.contains(player) && IsRelay(message)) {
        held.push_back({&way, player, std::move(message)});
        return;
    }
    const bool unreliable = message.kind == Kind::RelayPacket && message.number == 0;
    if (cut.contains({player, message.channel}) || (unreliable && random.Chance(options.loss))) return;
    // With a constant delay and a clock that only advances, the queue stays sorted by `due`, so
    // TakeDue looks at the front alone.
    way.push_back({Now() + options.delay, player, std::move(message)});
}

std::optional<PartyNetwork::Parcel> PartyNetwork::TakeDue(std::deque<Parcel>& way) const {
    if (way.empty() || way.front().due > Now()) return std::nullopt;
    Parcel first = std::move(way.front());
    way.pop_front();
    return first;
}

void PartyNetwork::Serve(int player, const PartyMessage& message) {
    const Line line{player, message.channel};
    const auto open = connections.find(line);
    if (message.kind == Kind::Backend) {
        Carry(toPlayers, player, {Kind::Backend, line.second, 0, backend.Handle(message.text, std::to_string(player))});
    } else if (message.kind == Kind::RelayOpen) {
        connections[line] = relay.Accept(std::make_unique<RelayEnd>(*this, line), player);
    } else if (open != connections.end() && message.kind == Kind::RelayPacket) {
        relay.Receive(open->second, message.text);
    } else if (open != connections.end()) {
        relay.Closed(open->second);
        connections.erase(open);
    }
}

} // namespace kelmar

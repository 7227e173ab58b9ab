/*
 * Runs a script for each player of a party, and measures that player's frames and relay traffic.
 * RunSteered swaps the party's frame action for one that steers first and then times the world's
 * frame alone. PeerTraffic notes bytes and game time when constructed, and its rate covers the
 * stretch since then.
 */
#include "bench/party_play.h"

#include <algorithm>

#include "platform/core/scene_director.h"
#include "platform/relay/relay_client.h"
#include "support/zone_game.h"
#include "zone/game/tags.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_state_manager.h"

namespace kelmar::bench {

void PlayParty(int players, const std::function<void(PartyMember&)>& script) {
    const std::vector<PartyFailure> failures = RunParty(players, [&script](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Real);
        script(me);
    });
    if (!failures.empty()) throw std::runtime_error(failures.front().text);
}

Wanderer::~Wanderer() {
    // Held keys outlast the last Steer, so without this the player would walk on.
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) player.Release(key);
}

void Wanderer::Steer() {
    if (frame++ % LEG_FRAMES != 0) return;
    constexpr Key LEGS[] = {Key::W, Key::A, Key::S, Key::D};
    // `frame` has already been stepped: phase 1 starts at 90, becomes 91 and gives leg 1, A. Phase
    // 5 wraps round to A too.
    const int leg = (frame / LEG_FRAMES) % 4;
    for (int i = 0; i < 4; ++i) {
        if (i == leg)
            player.Hold(LEGS[i]);
        else
            player.Release(LEGS[i]);
    }
}

PeerTraffic::PeerTraffic()
    : bytesBefore(Use<RelayClient>().Traffic().bytesIn), timeBefore(TheWorld().GetClock().Now()) {}

double PeerTraffic::KilobytesPerSecond() const {
    constexpr double BYTES_PER_KB = 1000;
    const double seconds = TheWorld().GetClock().Now() - timeBefore;
    const auto bytes = static_cast<double>(Use<RelayClient>().Traffic().bytesIn - bytesBefore);
    return seconds > 0 ? bytes / BYTES_PER_KB / seconds : 0;
}

FrameTimes RunSteered(PartyMember& me, double seconds, const std::function<void()>& steer) {
    FrameTimes times;
    const Action untimed = me.party.frame;
    me.party.frame = [&] {
        steer();
        times.Add(TimeMs([] { TheWorld().RunFrame(); }));
    };
    me.party.RunFor(seconds);
    // The replacement refers to `times` and `steer`, so it must not stay in place after the
    // return.
    me.party.frame = untimed;
    return times;
}

void SetInfectedOnPlayers() {
    const std::vector<Ref<Object>> avatars = FindAllByTag(Tags::PLAYER);
    // With no avatars, min_element below would return the end iterator, which must not be
    // dereferenced.
    if (avatars.empty()) return;
    for (const Ref<EnemyController>& infected : LivingInfected()) {
        const Vec3 place = infected->GetObject().Position();
        const auto nearer = [&](const Ref<Object>& one, const Ref<Object>& other) {
            return Distance(one->Position(), place) < Distance(other->Position(), place);
        };
        infected->targetPlayer = *std::min_element(avatars.begin(), avatars.end(), nearer);
        infected->GetObject().Get<EnemyStateManager>()->ForceChaseState();
    }
}

} // namespace kelmar::bench

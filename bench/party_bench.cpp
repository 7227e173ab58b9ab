#include <fmt/format.h>

#include "bench/party_play.h"
#include "bench/zone_play.h"
#include "common/settings/global_settings.h"
#include "platform/core/record.h"
#include "platform/core/scene_director.h"
#include "platform/navigation/navigation.h"
#include "platform/relay/relay_client.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "zone/infected/enemy_controller.h"

// Games of several players, each in a process of its own, on the real relay and backend, as the party tests play them:
// six strangers in the valley, and a group of two in the factory's largest horde. The master's frames are timed, and
// what the relay sends to one of the others is counted.

namespace kelmar::bench {
namespace {

constexpr int EXPEDITION_PLAYERS = 6;
constexpr int HORDE_PLAYERS = 2;
/// Whose traffic is counted: never the master, who makes most of what the others receive.
constexpr int COUNTED_PEER = 1;
/// For everyone's walk and the chase to get going before anything counts. The game wakes and lulls the infected by
/// distance every 10 s, from where the player stood at the check before.
constexpr double SETTLING_SECONDS = 21;
constexpr double MEASURED_SECONDS = 10;
/// Of game time, for the round's delay and the spawning.
constexpr double MAX_HORDE_WAIT_SECONDS = 120;
/// Between the players, as they stand in the horde.
constexpr float PLAYERS_APART_METRES = 3;
constexpr float GROUND_SEARCH_METRES = 30;
/// From the infected beside whom a player is put in the valley.
constexpr float BESIDE_METRES = 4;

bool IsMaster() {
    return Use<RelayClient>().IsMasterClient();
}

std::string AwakeInfected() {
    int awake = 0;
    const std::vector<Ref<EnemyController>> living = LivingInfected();
    for (const Ref<EnemyController>& infected : living) awake += infected->GetStatus() ? 1 : 0;
    return fmt::format("{} infected living, {} of them awake", living.size(), awake);
}

struct Measured {
    FrameTimes frames;
    double peerKilobytesPerSecond = 0;
};

/// With all: everyone wanders, the master sets the infected on the players, and the frames and traffic are taken.
Measured WanderAndMeasure(PartyMember& me) {
    if (IsMaster()) SetInfectedOnPlayers();
    Wanderer wanderer(me.player, me.Index());
    const auto steer = [&] {
        HealFully();
        wanderer.Steer();
    };
    RunSteered(me, SETTLING_SECONDS, steer);
    const PeerTraffic traffic;
    Measured measured{RunSteered(me, MEASURED_SECONDS, steer)};
    measured.peerKilobytesPerSecond = traffic.KilobytesPerSecond();
    if (IsMaster()) Note(fmt::format("as master of {}: {}", me.party.Count(), AwakeInfected()));
    return measured;
}

/// With all: the master picks an infected for each player, spread over all that live, and each player is put beside
/// his, so that the six are in different parts of the valley with infected about them.
void SpreadAmongTheInfected(PartyMember& me) {
    if (IsMaster()) {
        const std::vector<Ref<EnemyController>> living = LivingInfected();
        Json::Array places;
        for (int i = 0; i < me.party.Count() && !living.empty(); ++i)
            places.push_back(ToJson(living[living.size() * i / me.party.Count()]->GetObject().Position()));
        me.party.Share("places", Json(places));
    }
    const Json shared = me.party.Await("places");
    const Json::Array* const places = shared.AsArray();
    if (places && places->size() > static_cast<size_t>(me.Index())) {
        const Vec3 wanted = FromJson<Vec3>((*places)[me.Index()]) + Vec3{BESIDE_METRES, 0, 0};
        if (const std::optional<Vec3> ground = Use<Navigation>().NearestPoint(wanted, GROUND_SEARCH_METRES))
            me.player.PlaceAt(*ground);
    }
    me.Meet("among the infected");
}

/// As the group's leader does it in the shelter's menu, with the first round chosen.
void StartHorde(PartyMember& leader, int firstRound) {
    leader.player.Press(Key::Escape);
    leader.ui.Press("ShelterButton");
    leader.RunFor(0.5);
    GameMode& chosen = *GlobalSettings::instance->GameMode;
    if (chosen.mode != GameMode::Mode::Horde) leader.ui.Press("NextModeButton");
    chosen.initialHordeLevel = firstRound;
    leader.ui.Press("StartButton");
}

/// With all: the master's player stands in the middle of the horde and the others beside him.
void StandInTheHorde(PartyMember& me) {
    if (IsMaster()) {
        const std::optional<Vec3> middle = Use<Navigation>().NearestPoint(HordeMiddle(), GROUND_SEARCH_METRES);
        me.party.Share("middle", ToJson(middle.value_or(me.player.Feet())));
    }
    const Vec3 middle = FromJson<Vec3>(me.party.Await("middle"));
    const Vec3 wanted = middle + Vec3{PLAYERS_APART_METRES * static_cast<float>(me.Index()), 0, 0};
    me.player.PlaceAt(Use<Navigation>().NearestPoint(wanted, GROUND_SEARCH_METRES).value_or(middle));
    me.Meet("in the horde");
}

} // namespace

void MeasureExpedition() {
    PlayParty(EXPEDITION_PLAYERS, [](PartyMember& me) {
        me.Arrive();
        me.SearchInTurn();
        if (!me.AwaitGame("Scene_Encounter_01")) throw std::runtime_error("the expedition did not start");
        me.Meet("in the valley");
        SpreadAmongTheInfected(me);
        const Measured measured = WanderAndMeasure(me);
        if (IsMaster()) PrintFigure("expedition_frame_ms", measured.frames.Mean());
        if (me.Is(COUNTED_PEER) && !IsMaster()) PrintFigure("expedition_peer_kb_s", measured.peerKilobytesPerSecond);
        me.party.Barrier("measured");
    });
}

void MeasureHordeTraffic() {
    PlayParty(HORDE_PLAYERS, [](PartyMember& me) {
        me.Arrive();
        me.FormGroups(HORDE_PLAYERS);
        if (me.Is(0)) StartHorde(me, FULL_HORDE_ROUND);
        if (!me.AwaitGame("Scene_Horde_01")) throw std::runtime_error("the horde game did not start");
        const bool arrived = me.RunUntil(
            [&] {
                HealFully();
                return LivingInfected().size() >= static_cast<size_t>(FULL_HORDE);
            },
            MAX_HORDE_WAIT_SECONDS);
        if (!arrived) throw std::runtime_error(fmt::format("the horde did not come: {}", AwakeInfected()));
        me.Meet("the horde is here");
        StandInTheHorde(me);
        const Measured measured = WanderAndMeasure(me);
        if (me.Is(COUNTED_PEER) && !IsMaster()) PrintFigure("horde300_peer_kb_s", measured.peerKilobytesPerSecond);
        me.party.Barrier("measured");
    });
}

} // namespace kelmar::bench

/*
 * Answers who decides for the zone and finds the avatars, by object name for the local player and
 * by tag and network owner for the others.
 */
#include "zone/game/authority.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "survivor/avatar/my_player.h"
#include "survivor/player/player_controller.h"
#include "zone/game/tags.h"

namespace kelmar {

bool DecidesForZone() {
    return !GlobalSettings::isMultiplayer || Use<RelayClient>().IsMasterClient();
}

bool IsHordeGame() {
    return GlobalSettings::instance->GameMode->mode == GameMode::Mode::Horde;
}

Ref<Object> FindLocalAvatar() {
    return FindByName(Tags::MY_PLAYERAVATAR);
}

Ref<PlayerController> FindLocalPlayer() {
    const Ref<Object> avatar = FindLocalAvatar();
    return avatar ? avatar->Get<PlayerController>() : nullptr;
}

Ref<Object> FindAvatarOf(int actorNumber) {
    // Tagged objects without a network view are skipped, so in a game without such views nothing
    // is found.
    for (const Ref<Object>& avatar : FindAllByTag(Tags::PLAYER))
        if (const auto view = avatar->Get<NetworkView>(); view && view->OwnerActor() == actorNumber) return avatar;
    return {};
}

float DistanceToLocalPlayer(Vec3 point) {
    // Infinity fails any "within so many metres" test, so callers need no separate check for a
    // missing player.
    return MyPlayer::trans ? Distance(point, MyPlayer::trans->Position()) : INFINITE;
}

} // namespace kelmar

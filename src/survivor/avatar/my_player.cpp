/*
 * Marks the object it is added to as the local survivor, through the statics `trans` and `isDead`,
 * and switches off that avatar's own head and body hit colliders. In relay games it also looks up
 * the player's network object.
 */
#include "survivor/avatar/my_player.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/physics/collider.h"
#include "survivor/avatar/relay_player.h"
#include "zone/game/tags.h"

namespace kelmar {

void MyPlayer::OnCreate() {
    trans = GetObject();
    isDead = false;
    DisableHitColliders();
}

void MyPlayer::OnFirstFrame() {
    if (!GlobalSettings::isMultiplayer) return;
    if (const Ref<Object> player = FindByName(Tags::MY_RELAY_NETWORK_PLAYER))
        RelayPlayer = player->Get<kelmar::RelayPlayer>();
}

void MyPlayer::DisableHitColliders() {
    // Covers only the children present now, so the model has to be in place before this component
    // is added.
    for (const Ref<Collider>& collider : GetObject().GetAllInChildren<Collider>())
        if (collider->Tag() == Tags::PLAYER_HEAD_COLLIDER || collider->Tag() == Tags::PLAYER_BODY_COLLIDER)
            collider->SetEnabled(false);
}

} // namespace kelmar

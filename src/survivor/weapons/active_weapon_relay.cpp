/*
 * Publishes the name of the weapon in the local hands as a player property, and rebuilds a remote
 * copy's weapon when its owner's property changes. Equipping and putting away send the name, and
 * the resulting update reaches OnPlayerPropertiesUpdate, which raises the change event.
 */
#include "common/settings/global_settings.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_shooting.h"

// Telling the other peers which weapon is in the hands, and showing theirs.

namespace kelmar {

// The owner does not raise the event here, since the property update will do so.
void ActiveWeapon::AnnounceWeapon() {
    if (PV->IsMine())
        Relay_SendEquiped();
    else if (!GlobalSettings::isMultiplayer)
        onWeaponChangedCallback.Raise();
}

void ActiveWeapon::Relay_SendEquiped() {
    Use<RelayClient>().SetPlayerProperties({{EQUIPED_WEAPON, activeWeapon->weapon->name}});
}

void ActiveWeapon::Relay_SendUnequiped() {
    if (PV->IsMine()) Use<RelayClient>().SetPlayerProperties({{EQUIPED_WEAPON, std::string(NO_WEAPON)}});
}

void ActiveWeapon::OnPlayerPropertiesUpdate(const RoomPlayer& player, const Properties& changed) {
    if (IsAwaitingDestruction()) return;
    // Just the owner's copy takes up the weapon, but the event below follows an update from any
    // player.
    if (!IsLocal() && player.actorNumber == PV->OwnerActor())
        if (const std::optional<std::string> weaponName = changed.Get<std::string>(EQUIPED_WEAPON))
            Relay_Equip(*weaponName);
    onWeaponChangedCallback.Raise();
}

void ActiveWeapon::Relay_Equip(const std::string& weaponName) {
    const Asset<Weapon> weapon = Load<Weapon>(fmt::format("{}/{}", Item::WEAPON_FOLDER, weaponName));
    if (!weapon && weaponName != NO_WEAPON) {
        Log::Warning("Player {} holds an unknown weapon", PV->OwnerActor());
        return;
    }

    // No call says that the change has cut a reload short.
    rigControllerAnim->Rebind();
    // Must precede DeleteWeapon, as it reads activeWeapon to show the real magazine again.
    ReturnMagazine();
    if (activeWeapon) DeleteWeapon(*activeWeapon);
    if (!weapon) {
        WeaponToBack();
        return;
    }

    InstantiateWeapon(weapon);
    activeWeapon->Relay_Init();
    if (!activeWeapon->IsKnife()) SetUpRecoil();
    SetGripPos();
    WeapontoHands();
    ActivateWeaponState();
    RestoreAvatarAimingPose();
}

} // namespace kelmar

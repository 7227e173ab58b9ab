/*
 * Keeps in one place the strings that objects are searched for and compared by. The compiler
 * cannot check them against the objects: a string that differs in a single letter simply finds
 * nothing.
 */
#pragma once

namespace kelmar {

/// The tags and object names by which the game tells things apart.
struct Tags {
    static constexpr char UNTAGGED[] = "Untagged";
    // Shared by the players' avatars; FindAvatarOf goes through all objects with this tag and
    // tells them apart by their network owner.
    static constexpr char PLAYER[] = "Player";
    static constexpr char WEAPON[] = "Weapon";
    static constexpr char ITEM[] = "Item";
    static constexpr char ITEM_LOOT[] = "ItemLoot";
    static constexpr char DOOR[] = "Door";
    static constexpr char PLAYER_HEAD_COLLIDER[] = "PlayerHeadCollider";
    static constexpr char PLAYER_BODY_COLLIDER[] = "PlayerBodyCollider";
    static constexpr char ENEMY_HEAD_COLLIDER[] = "EnemyHeadCollider";
    static constexpr char ENEMY_BODY_COLLIDER[] = "EnemyBodyCollider";
    static constexpr char AIR_DROP_POINT[] = "AirDropPoint";
    static constexpr char PLAYER_RESPAWN_POINT[] = "PlayerRespawnPoint";

    // Surfaces and impact effects.
    static constexpr char BLOOD[] = "Blood";
    static constexpr char CONCRETE[] = "Concrete";
    static constexpr char METAL[] = "Metal";
    static constexpr char WOOD[] = "Wood";
    static constexpr char SAND[] = "Sand";
    // Written in lower case, unlike the physics layer "Water", so the two cannot stand in for each
    // other.
    static constexpr char WATER[] = "water";
    static constexpr char PAPER[] = "Paper";
    static constexpr char PLASTIC[] = "Plastic";
    static constexpr char SMALL_EXPLOSION[] = "SmallExplosion";
    static constexpr char MINE_EXPLOSION[] = "MineExplosion";

    // Object names.
    static constexpr char MY_RELAY_NETWORK_PLAYER[] = "RelayNetworkPlayer(Mine)";
    // Look-ups and exit triggers recognise the local avatar by this exact name, so no other object
    // may carry it.
    static constexpr char MY_PLAYERAVATAR[] = "PlayerAvatar(Mine)";
    static constexpr char PLAYER_RAGDOLL[] = "Human_base_ragdoll(Clone)";
};

} // namespace kelmar

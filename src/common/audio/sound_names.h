/*
 * Supplies the string keys by which sounds are looked up in the tables of `AudioManager`, which
 * derives from this struct publicly and so offers them as its own. The constants are static, so
 * the base adds no state to the sound service. A key takes effect only through a table row of the
 * same name, and one without a row plays nothing, so a changed string here needs the same change
 * in the rows. The last five are only beginnings of names, to be completed before the lookup.
 */
#pragma once

namespace kelmar {

/// The names in the sound service's tables. The game reaches them as `AudioManager::JUMP`.
struct SoundNames {
    static constexpr char MUSIC[] = "Music";

    // Nature.
    static constexpr char WIND_SPRING_LOOP[] = "Wind spring loop";
    static constexpr char SMALL_RIVER_01[] = "Small river 01";

    // Interface, for `PlaySfxUI`.
    static constexpr char BASIC_SELECTION_01[] = "Basic selection 01";
    static constexpr char BASIC_SELECTION_02[] = "Basic selection 02";
    static constexpr char BASIC_SELECTION_03[] = "Basic selection 03";
    static constexpr char INFECTED_ZONE_MENU_SECTION[] = "Infected Zone Menu Section";
    static constexpr char EQUIPMENT_MENU_SECTION[] = "Equipment Menu Section";
    static constexpr char TRADER_MENU_SECTION[] = "Trader Menu Section";
    static constexpr char COSMETICS_MENU_SECTION[] = "Cosmetics Menu Section";
    static constexpr char GRAB_RESOURCE[] = "Grab resource";
    static constexpr char GRAB_CONSUMABLE[] = "Grab consumable";
    static constexpr char GRAB_AMMO[] = "Grab ammo";
    static constexpr char GRAB_WEAPON[] = "Grab weapon";
    static constexpr char GRAB_ALL_ITEMS[] = "Grab all items";
    static constexpr char REMOVE_ITEM[] = "Remove Item";
    static constexpr char SEND_ITEM_BACK[] = "Send Item back";
    static constexpr char OPEN_INVENTORY[] = "Open inventory";
    static constexpr char HINT_COUNTDOWN[] = "Hint countdown";
    static constexpr char REWARD_01[] = "Reward 01";
    static constexpr char CASH_REGISTER[] = "Cash register";
    static constexpr char COINS_01[] = "Coins 01";
    static constexpr char EQUIP_CLOTH[] = "Equip Cloth";
    static constexpr char LEVEL_UP[] = "Level up";
    static constexpr char HINT_SUCCESFUL_GAME[] = "Hint Succesful game";
    static constexpr char HINT_FAILED_GAME[] = "Hint Failed game";
    // Constant and key differ in word order here. The tables know only the string, so renaming the
    // constant leaves the lookup as it was.
    static constexpr char HINT_NEW_HORDE[] = "New Horde Hint";
    static constexpr char ITEMS_UNLOCKED[] = "Items unlocked";

    // Effects, for `PlaySFX`.
    static constexpr char BULLET_IMPACT_CONCRETE[] = "Bullet impact concrete";
    static constexpr char BULLET_IMPACT_METAL[] = "Bullet impact metal";
    static constexpr char BULLET_IMPACT_WOOD[] = "Bullet impact wood";
    static constexpr char BULLET_IMPACT_WATER[] = "Bullet impact water";
    static constexpr char BULLET_IMPACT_TERRAIN[] = "Bullet impact terrain";
    static constexpr char BULLET_IMPACT_MEAT[] = "Bullet impact meat";
    static constexpr char SOLID_GROUND_IMPACT[] = "Solid ground impact";
    static constexpr char GRENADE_GROUND_IMPACT[] = "Grenade ground impact";
    static constexpr char HOLSTER_WEAPON_IN[] = "Holster weapon in";
    static constexpr char HOLSTER_WEAPON_OUT[] = "Holster weapon out";
    static constexpr char EMPTY_GUN[] = "Empty gun";
    static constexpr char FIRE_MODE[] = "Fire mode";
    static constexpr char GRENADE_PIN_01[] = "Grenade Pin 01";
    static constexpr char JUMP[] = "Jump";
    static constexpr char JUMP_LAND[] = "Jump land";
    static constexpr char RADIATION[] = "Radiation";

    // Effects whose names go on with a digit or an item id.
    static constexpr char EXPLOSION_CLOSE[] = "Explosion_0";
    // The zero belongs to the key, so a single appended digit gives a two-digit number: 2 makes
    // "Explosion_far_02".
    static constexpr char EXPLOSION_FAR[] = "Explosion_far_0";
    // The underscore is included, so the id follows directly: `bandages` makes "Consume_bandages".
    static constexpr char CONSUME[] = "Consume_";
    // Ends without a separator, unlike the keys above: whatever stands before the digit in the
    // row's name has to be appended with it.
    static constexpr char DEAD_MALE[] = "Dead male";
    static constexpr char ZOMBIE_HIT[] = "Zombie hit";
};

} // namespace kelmar

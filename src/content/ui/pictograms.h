#pragma once

#include "platform/ui/sprite.h"

namespace kelmar::content {

// clang-format off
enum class Pictogram {
    // What the survivor does.
    Fire, Aim, Reload, Grenade, Knife, Fist, Holster, Stand, Crouch, Prone, Jump, Sprint, Hand, Crate, Door, Eye, Camera,
    // The HUD and the map.
    Heart, Stamina, AutoFire, BurstFire, SingleFire, Crosshair, Forbidden, Backpack, Map, Skull, Exit, AirDrop,
    Radiation,
    // The shelter.
    Coins, Points, Fuel, Shelter, Compass, Rifle, Shirt, Scales, Gift, Advert, Friends, AddFriend, Person, Crown, Star,
    // Any menu.
    Settings, Close, Check, Plus, Minus, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Lock, Trash, Warning, Spinner,
    Gamepad, Display, Globe, Mail, Chat,
    Count
};
// clang-format on

/// White on a clear square, to be tinted; always the same sprite for one pictogram.
Asset<ui::Sprite> SpriteOf(Pictogram pictogram);

} // namespace kelmar::content

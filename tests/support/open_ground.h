#pragma once

#include "platform/physics/collider.h"
#include "support/test_player.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar {

/// The shelter, with the player facing +z in the middle of a bare concrete floor high above the camp.
class OpenGroundGame : public ShelterGame {
public:
    static constexpr Vec3 MIDDLE{0, 200, 0};

    OpenGroundGame() {
        AddBlock({-150, -1, -150}, {150, 0, 150});
        player.PlaceAt(MIDDLE);
    }

    /// A solid box between two corners, which are measured from `MIDDLE`.
    static Object& AddBlock(Vec3 min, Vec3 max, std::string_view tag = Tags::CONCRETE) {
        Object& block = TheWorld().Create("Block", {MIDDLE + (min + max) * 0.5f});
        block.SetTag(tag).SetLayer(Layers::SHOOTABLE).Add<BoxCollider>(max - min);
        return block;
    }

    /// Of the player's soles, from `MIDDLE`.
    Vec3 Place() const { return player.Feet() - MIDDLE; }
};

} // namespace kelmar

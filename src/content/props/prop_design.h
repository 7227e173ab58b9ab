#pragma once

#include <deque>

#include "content/kit/model.h"
#include "content/props/props.h"
#include "zone/loot/generic_container.h"

// How a prop is described. The descriptions themselves are under designs/.

namespace kelmar::content {

struct PropDraft {
    struct Part {
        /// Shut, in the prop's space.
        Model model;
        Vec3 hinge;
        ContainerSlot::Movement movement;
        Vec3 moveValue;
    };

    /// A door or a lid, which opens by these Euler angles.
    Model& Hinged(Vec3 hinge, Vec3 degrees) { return Add({{}, hinge, ContainerSlot::Movement::ROTATION, degrees}); }
    /// A drawer.
    Model& Sliding(Vec3 offset) { return Add({{}, {}, ContainerSlot::Movement::POSITION, offset}); }
    /// A collider between two opposite corners. A prop that names none is as solid as the box round it.
    void Solid(Vec3 corner, Vec3 opposite) {
        solids.push_back({glm::min(corner, opposite), glm::max(corner, opposite)});
    }

    /// This variant's colour.
    Color color;
    Model body;
    /// What shows only while it is open.
    Model inside;
    /// Takes the place of all the rest from afar. It may stay empty.
    Model far;
    std::deque<Part> parts;
    std::vector<Bounds> solids;
    /// Its own triangles are its collider.
    bool isSolidAsShown = false;

private:
    Model& Add(Part part) { return parts.emplace_back(std::move(part)).model; }
};

/// Metres within which a prop is drawn.
namespace seen {
inline constexpr float INDOORS = 45;
inline constexpr float SMALL = 70;
inline constexpr float LARGE = 130;
inline constexpr float ALWAYS = INFINITE;
} // namespace seen

struct PropOpening {
    LootKind kind;
    /// Null for a vehicle, which changes its whole look.
    const char* sound = nullptr;
};

struct PropDesign {
    Prop prop;
    void (*draw)(PropDraft& draft);
    /// The tag of its colliders; null for what stops nobody.
    const char* surface;
    float range;
    /// One for each variant.
    std::vector<Color> colors;
    std::optional<PropOpening> opening;
};

std::vector<PropDesign> CarDesigns();
std::vector<PropDesign> HeavyVehicleDesigns();
std::vector<PropDesign> CabinetDesigns();
std::vector<PropDesign> BoxDesigns();
std::vector<PropDesign> FurnitureDesigns();
std::vector<PropDesign> YardDesigns();
std::vector<PropDesign> RoadsideDesigns();
std::vector<PropDesign> CountryDesigns();

// The rest of what `AddProps` registers.
void AddDoorLeaves(Resources& resources);
void AddFencePanels(Resources& resources);
void AddDropProps(Resources& resources);
void AddAircraft(Resources& resources);

} // namespace kelmar::content

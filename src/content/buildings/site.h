#pragma once

#include "content/buildings/structure.h"
#include "content/nature/trees.h"
#include "content/props/fences.h"
#include "content/props/props.h"
#include "platform/core/random.h"

namespace kelmar::content::buildings {

/// The land round a site.
struct Surroundings {
    /// At a point of the world's plan.
    std::function<float(Vec2)> groundHeight;
    /// Receives what is planted, at points of the world's plan.
    std::function<void(const TerrainTree&)> plant;
};

/// A structure with the plot that it stands on. Points of two numbers are (x, z) on the ground, however it slopes, and
/// headings are degrees clockwise from +z. All of them follow `Within`.
class Site : public Structure {
public:
    Site(Object& target, Vec2 plotSize, Danger guarded, uint64_t seed, const Surroundings& land)
        : Structure(target, Length(plotSize) / 2), size(plotSize), danger(guarded), random(seed), surroundings(land) {}

    Vec3 Ground(Vec2 point) const;

    /// In a colour of its own, with its shadow under it.
    Object& Put(Prop prop, Vec3 position, float heading = 0);
    Object& Put(Prop prop, Vec2 point, float heading = 0);
    /// The same as a container.
    Object& PutLoot(Prop prop, Vec3 position, float heading = 0, std::optional<LootKind> kind = {});
    Object& PutLoot(Prop prop, Vec2 point, float heading = 0, std::optional<LootKind> kind = {});
    /// Each somewhere in the area where there is room, turned any way; what finds no room is left out.
    void Scatter(const Rect& area, std::initializer_list<Prop> props);
    void Enclose(Fence kind, const std::vector<Vec2>& corners);
    void Plant(Tree kind, Vec2 point, float scale = 1);

    /// A soft shadow on the ground round a building.
    void Skirt(const Rect& plan);
    /// A blot of blood, oil, soot or water on a level surface.
    void Spill(Vec3 position, float width, Color color);
    void Spill(Vec2 point, float width, Color color);
    /// Lettering that is read from +z; `height` is the font's size in metres.
    void Write(const std::string& text, Vec3 position, float height, Color color, float tilt = 0);

    /// No furniture may stand here: before a door or a window, or on the stairs.
    void KeepClear(Vec3 corner, Vec3 opposite);
    bool CanStand(const Bounds& box) const;
    /// No prop stands here yet.
    bool IsVacant(const Bounds& box) const;

    const Vec2 size;
    const Danger danger;
    RandomGenerator random;

private:
    Object& Settle(Object& placed, Prop prop, Vec3 position, float heading);
    Object& Tilt(Object& placed, Prop prop);
    int Variant();

    const Surroundings& surroundings;
    std::vector<Bounds> keptClear;
    std::vector<Bounds> taken;
};

/// Roads and paving lie up to this far above the ground, and stains on top of them.
inline constexpr float STAIN_LIFT = 0.07f;

inline constexpr Color BLOOD_STAIN = palette::BLOOD.Shaded(0.8f).WithAlpha(0.8f);
inline constexpr Color OIL_STAIN = palette::SOOT.WithAlpha(0.45f);
inline constexpr Color PUDDLE = Color::Hex(0x6c8188, 0.7f);

} // namespace kelmar::content::buildings

#include "content/props/props.h"

#include "content/nature/environment.h"
#include "content/props/prop_design.h"
#include "content/props/prop_look.h"
#include "content/zone/placing.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "zone/game/layers.h"

namespace kelmar::content {
namespace {

/// From here on a prop that has a far look shows that.
constexpr float FAR_FROM = 60;
/// By how much what the player aims at stands out of a container.
constexpr float AIM_MARGIN = 0.04f;
/// The infected come no nearer to a survivor who stands up on something than their ground runs, and stop short of that:
/// from beside a top narrower than this they still land a blow. A top lower than a step is the ground they walk on.
constexpr float NARROWEST_PERCH = 1;
constexpr float LOWEST_PERCH = 0.35f;
/// Above what it covers: more than a jump rises, from its top or from the top of anything as high beside it, and more
/// than a step to its side, so that one who finds himself inside it is put out on the ground.
constexpr float KEEP_OFF_HEIGHT = 2.5f;

const PropDesign& DesignOf(Prop prop) {
    static const auto designs = [] {
        std::array<PropDesign, ENUM_COUNT<Prop>> all{};
        for (const auto group : {CarDesigns, HeavyVehicleDesigns, CabinetDesigns, BoxDesigns, FurnitureDesigns,
                                 YardDesigns, RoadsideDesigns, CountryDesigns})
            for (const PropDesign& design : group()) all[static_cast<size_t>(design.prop)] = design;
        return all;
    }();
    return designs[static_cast<size_t>(prop)];
}

std::string PathOf(Prop prop, size_t variant) {
    return fmt::format("Props/{}/{}", EnumName(prop), variant);
}

const PropLook& LookOf(Prop prop, int variant) {
    return *Load<PropLook>(PathOf(prop, static_cast<size_t>(variant) % DesignOf(prop).colors.size()));
}

Object& AddSolids(Object& parent, Prop prop, const PropLook& look, Vec3 position, float heading) {
    Object& object = parent.AddChild(std::string(EnumName(prop)), {position, Euler(0, heading, 0)});
    const char* surface = DesignOf(prop).surface;
    if (!surface) return object;
    object.SetLayer(Layers::SHOOTABLE).SetTag(surface);
    for (const Bounds& solid : look.solids) object.Add<BoxCollider>(solid.Size(), solid.Center());
    if (look.solids.empty()) object.Add<MeshCollider>(look.shut);
    // Not over what stands indoors, where it would reach into the storey above.
    const Vec3 size = look.bounds.Size();
    const bool outdoors = DesignOf(prop).range != seen::INDOORS;
    if (outdoors && std::min(size.x, size.z) >= NARROWEST_PERCH && look.bounds.max.y >= LOWEST_PERCH) {
        const Vec3 min{look.bounds.min.x, 0, look.bounds.min.z};
        const Vec3 max{look.bounds.max.x, look.bounds.max.y + KEEP_OFF_HEIGHT, look.bounds.max.z};
        object.AddChild("KeepOff").SetLayer(WALKERS_ONLY_LAYER).Add<BoxCollider>(max - min, (min + max) * 0.5f);
    }
    return object;
}

MeshRenderer& Show(Object& object, const Asset<Mesh>& mesh, float from, float to) {
    auto& renderer = object.Add<MeshRenderer>(mesh, BuildingMaterial());
    renderer.SetVisibleRange(from, to);
    return renderer;
}

Object& AddCarLevel(Object& car, std::string name, const Asset<Mesh>& shut, const Asset<Mesh>& open, float from,
                    float to) {
    Object& level = car.AddChild(std::move(name));
    Show(level.AddChild("Closed"), shut, from, to);
    Show(level.AddChild("Opened").SetActive(false), open, from, to);
    return level;
}

} // namespace

Object& AddProp(Object& parent, Prop prop, Vec3 position, float heading, int variant) {
    const PropLook& look = LookOf(prop, variant);
    const float range = DesignOf(prop).range;
    Object& object = AddSolids(parent, prop, look, position, heading);
    Show(object, look.shut, 0, look.far ? FAR_FROM : range).isStatic = true;
    if (look.far) Show(object.AddChild("Far"), look.far, FAR_FROM, range).isStatic = true;
    return object;
}

bool Opens(Prop prop) {
    return DesignOf(prop).opening.has_value();
}

Object& AddLootProp(Object& parent, Prop prop, Vec3 position, float heading, Danger danger, int variant,
                    std::optional<LootKind> kind) {
    const PropDesign& design = DesignOf(prop);
    const PropOpening opening = design.opening.value();
    const PropLook& look = LookOf(prop, variant);
    const Bounds box{look.bounds.min - AIM_MARGIN, look.bounds.max + AIM_MARGIN};
    Object& object = AddSolids(parent, prop, look, position, heading);
    if (opening.sound) {
        // Not static: a batch would be hidden at another distance than the doors are.
        Show(object, look.frame, 0, design.range);
        MakeContainer(object, {.kind = kind.value_or(opening.kind),
                               .danger = danger,
                               .box = box,
                               .slots = look.AddParts(object, design.range),
                               .sound = opening.sound});
    } else {
        MakeCar(object, {.kind = kind.value_or(opening.kind),
                         .danger = danger,
                         .box = box,
                         .near = AddCarLevel(object, "LOD0", look.shut, look.open, 0, FAR_FROM),
                         .far = AddCarLevel(object, "LOD1", look.far, look.far, FAR_FROM, design.range)});
    }
    return object;
}

Bounds PropBounds(Prop prop) {
    return LookOf(prop, 0).bounds;
}

void AddProps(Resources& resources) {
    for (const Prop prop : EnumValues<Prop>())
        for (size_t variant = 0; variant < DesignOf(prop).colors.size(); ++variant)
            resources.Add<PropLook>(PathOf(prop, variant), [prop, variant] {
                PropDraft draft;
                draft.color = DesignOf(prop).colors[variant];
                DesignOf(prop).draw(draft);
                return PropLook(draft);
            });
    AddDoorLeaves(resources);
    AddFencePanels(resources);
    AddDropProps(resources);
    AddAircraft(resources);
}

} // namespace kelmar::content

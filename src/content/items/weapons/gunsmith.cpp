/*
 * Turns side-view outlines in millimetres into meshes, and gathers the named places of a gun while
 * it is drawn. Shapes go to the model that `target` points at, which is the body except while
 * `AsMagazine` or `AsBolt` runs its callback. Places collect in `places`, where a later call
 * overwrites an earlier one. `Finish` comes last: it derives the eye from the rear sight and the
 * right grip, moves the origin to the fist, scales everything and bakes the meshes.
 */
#include "content/items/weapons/gunsmith.h"

#include "content/items/millimetres.h"

namespace kelmar::content {
namespace {

/// How far a painted mark stands off its surface.
constexpr float MARK_LIFT = 0.4f;
// Also the mark of a pistol: `HoldAsPistol` stores it, and `Finish` compares with it.
constexpr float PISTOL_EYE_RELIEF = 320;
/// Past the rear sight of a long gun the cheek still rests on the stock, at least this far behind the grip.
constexpr float CHEEK_BEHIND_GRIP = 70;
/// A fist this close under the line of sight, as on the wrist of a stock, would fill the view of an eye behind it.
constexpr float HIGH_FIST = 95;
/// So the eye is this far ahead of it, as long as that leaves `LEAST_EYE_RELIEF` to the rear sight.
constexpr float EYE_OVER_FIST = 20;
constexpr float LEAST_EYE_RELIEF = 110;

} // namespace

void Gunsmith::Slab(const Outline& outline, float width, Color color, float bevel) {
    Add(ExtrudeSide(outline, width, bevel), color);
}

void Gunsmith::Block(Span z, Span y, float width, Color color, float x) {
    Add(BoxBetween({x - width / 2, y.from, z.from}, {x + width / 2, y.to, z.to}), color);
}

void Gunsmith::Hull(const std::vector<Station>& stations, Color color, float corner) {
    std::vector<std::vector<Vec3>> loops;
    for (const Station& at : stations) {
        const float x = at.width / 2;
        // The smaller half-size limits the cut, so opposite cuts cannot cross. A station 50 wide
        // and 62 high with `corner` 0.2 loses 0.2 * min(25, 31) = 5 mm at each corner.
        const float cut = corner * std::min(x, (at.top - at.bottom) / 2);
        loops.push_back({{x - cut, at.bottom, at.z},
                         {x, at.bottom + cut, at.z},
                         {x, at.top - cut, at.z},
                         {x - cut, at.top, at.z},
                         {cut - x, at.top, at.z},
                         {-x, at.top - cut, at.z},
                         {-x, at.bottom + cut, at.z},
                         {cut - x, at.bottom, at.z}});
    }
    Shape hull = Bridge(loops);
    // The eight points are listed so that every even edge (0-1, 2-3, 4-5, 6-7) is a cut corner.
    // Reordering them would mark the flat sides as bevels instead. The bound leaves out the last
    // two faces.
    for (size_t i = 0; i + 2 < hull.faces.size(); i += 2) hull.faces[i].isBevel = true;
    Add(hull, color);
}

void Gunsmith::Pipe(Span z, float y, float radius, Color color, int sides) {
    Turned({{z.from, radius}, {z.to, radius}}, y, color, sides);
}

void Gunsmith::Turned(const std::vector<Vec2>& profile, float y, Color color, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back({{0, y, point.x}, Vec2{point.y}});
    Add(Loft(rings, {.section = Round(sides), .axis = FORWARD}), color);
}

void Gunsmith::Strap(const std::vector<Vec2>& path, float thickness, float width, Color color, float x) {
    std::vector<Ring> rings;
    for (const Vec2& point : path) rings.push_back({OnCenterLine(point, x), {width / 2, thickness / 2}});
    const Shape strap = Loft(rings, {.section = Squarish()});
    Add(strap, color);
    // At x = 0 the mirrored bar would coincide with the first one, so it is left out.
    if (x != 0) Add(strap.Scaled({-1, 1, 1}), color);
}

void Gunsmith::Panel(const Outline& outline, float width, Color color) {
    std::vector<Vec3> corners;
    for (const Vec2& point : outline) corners.push_back(OnCenterLine(point, width / 2 + MARK_LIFT));
    const Shape panel = Polygon(corners);
    // The normal must point to +x, away from the gun, so an outline may be given in either
    // direction round.
    target->AddPair(panel.AreaOf(panel.faces[0]).x > 0 ? panel : panel.Inverted(), color);
}

void Gunsmith::Slots(Span z, Span y, int count, float width, Color color, float slant) {
    // A mark takes 0.6 of the pitch and a gap 0.4, with no gap after the last mark, hence `count`
    // - 0.4. Six marks from 266 to 404 give 138 / 5.6 = 24.6 pitch and 14.8 long marks, the last
    // from 389.2 to 404.
    const float pitch = z.Size() / (static_cast<float>(count) - 0.4f);
    for (int i = 0; i < count; ++i) {
        const float from = z.from + pitch * static_cast<float>(i), to = from + pitch * 0.6f;
        Panel({{from, y.from}, {to, y.from}, {to + slant, y.to}, {from + slant, y.to}}, width, color);
    }
}

void Gunsmith::Pins(const std::vector<Vec2>& pins, float width, Color color, float radius) {
    // `Panel` adds one lift itself, so pins stand 0.8 mm off the surface and stay visible where
    // they cross another mark.
    for (const Vec2& pin : pins) Panel(Arc(pin, radius, 0, 300, 5), width + 2 * MARK_LIFT, color);
}

void Gunsmith::AsMagazine(Vec2 handle, float lean, const Model::Parts& parts) {
    places.magazinePlace = {OnCenterLine(handle), Euler(-lean, 0, 0)};
    target = &magazine;
    // The parts are drawn in the gun's space like all others, and `Relative` carries them into the
    // magazine's own. The place must therefore be set before this call.
    magazine.Within(places.magazinePlace.Relative({}), parts);
    target = &body;
}

void Gunsmith::AsBolt(Vec3 handle, float travel, const Model::Parts& parts) {
    places.boltHandle = handle;
    places.boltTravel = travel;
    target = &bolt;
    // Unlike a magazine, the bolt stays in the gun's space, so its object can rest at the same
    // origin as the body.
    parts();
    target = &body;
}

void Gunsmith::AsLever(Vec2 pivot, Vec2 handle, const Model::Parts& parts) {
    constexpr float SWING = 50;
    places.leverPivot = OnCenterLine(pivot);
    places.leverSwing = SWING;
    // A lever has no travel; `leverSwing` above 0 is what tells it from a sliding bolt.
    AsBolt(OnCenterLine(handle), 0, parts);
}

void Gunsmith::HoldAt(float y, float rake) {
    places.rightGrip = {{0, y, 0}, Euler(rake, 0, 0)};
}

void Gunsmith::SupportAt(Vec2 at) {
    // The palm is up, and the fingers reach forwards round the right side.
    places.leftGrip = {OnCenterLine(at), Euler(-20, 55, 75)};
}

void Gunsmith::ForeGripAt(Vec2 at) {
    places.leftGrip = {OnCenterLine(at), Euler(0, 20, 0)};
}

void Gunsmith::HoldAsPistol(float y, float rake) {
    HoldAt(y, rake);
    places.leftGrip = {{-14, y - 14, 10}, Euler(rake, 15, 0)};
    eyeRelief = PISTOL_EYE_RELIEF;
}

void Gunsmith::LoadAt(Vec2 at) {
    // Only the place is set here. After `AsMagazine` this would move a magazine whose mesh is
    // already drawn about the earlier place.
    places.magazinePlace = {OnCenterLine(at)};
}

void Gunsmith::SightFrom(float z) {
    places.rearSight = {0, sightLine, z};
}

WeaponModel Gunsmith::Finish() {
    // With a sight line at 64 and a fist at -87 the distance is 151, so the fist is out of view; a
    // rear sight at -16 then puts the eye at min(-16 - 170, -70) = -186. With a high fist and a
    // rear sight at 200 it is min(90, 20) = 20, ahead of the hand.
    const bool isFistInView = eyeRelief != PISTOL_EYE_RELIEF && sightLine - places.rightGrip.position.y < HIGH_FIST;
    places.aimEye = {0, sightLine,
                     isFistInView ? std::min(places.rearSight.z - LEAST_EYE_RELIEF, EYE_OVER_FIST)
                                  : std::min(places.rearSight.z - eyeRelief, -CHEEK_BEHIND_GRIP)};

    WeaponModel model = places;
    const Vec3 fist = places.rightGrip.position;
    // Only positions shift, as the fist is a pure offset and turns stay as they are. A fist at y =
    // -87 lifts a muzzle at y = 0 to 87 before scaling. Places never set are shifted too, so a
    // `leverPivot` other than zero does not mean that there is a lever.
    for (Vec3* point :
         {&model.magazinePlace.position, &model.boltHandle, &model.leverPivot, &model.muzzle, &model.ejectionPort,
          &model.aimEye, &model.rearSight, &model.rightGrip.position, &model.leftGrip.position, &model.butt})
        *point = (*point - fist) * MILLIMETRE;
    // A length, not a point: it is scaled but not shifted.
    model.boltTravel *= MILLIMETRE;

    model.body = MakeAsset(BakeMillimetres(body, fist));
    model.bounds = model.body->CalculateBounds();
    if (!bolt.IsEmpty()) {
        model.bolt = MakeAsset(BakeMillimetres(bolt, fist));
        model.bounds.Include(model.bolt->CalculateBounds());
    }
    if (!magazine.IsEmpty()) {
        // Baked without the fist, since its vertices are already about its own origin. For the
        // bounds each vertex passes through `magazinePlace`, which has to be scaled and shifted by
        // then.
        model.magazine = MakeAsset(BakeMillimetres(magazine));
        for (const Vertex& vertex : model.magazine->vertices)
            model.bounds.Include(model.magazinePlace.Point(vertex.position));
    }
    return model;
}

} // namespace kelmar::content

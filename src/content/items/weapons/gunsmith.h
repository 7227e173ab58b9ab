#pragma once

#include "content/items/weapon_model.h"
#include "content/kit/model.h"

namespace kelmar::content {

/// From one place to another along an axis.
struct Span {
    float from = 0;
    float to = 0;

    float Middle() const { return (from + to) / 2; }
    float Size() const { return std::abs(to - from); }
};

/// A cross-section of a stock, a receiver or a fore-end.
struct Station {
    float z = 0;
    float bottom = 0;
    float top = 0;
    float width = 0;
};

/// A box magazine, which hangs from the middle of its top.
struct MagazineStyle {
    Vec2 top{0};
    float length = 0;
    /// Along the barrel.
    float depth = 0;
    /// Degrees by which it leans forwards where it leaves the gun, and by how many more it does at its end.
    float lean = 0;
    float curve = 0;
    float width = 24;
    Color color = palette::GUNMETAL;
};

/// What guards a front sight's post.
enum class Guard { None, Ears, Hood };

/// Builds a firearm from its side view, as on a drawing: in millimetres, with points given as (z, y). The bore lies at
/// y = 0 and the right fist at z = 0. Widths are whole, and centred on the bore.
class Gunsmith {
public:
    /// `sightHeight` is the sight line's, above the bore.
    explicit Gunsmith(float sightHeight) : sightLine(sightHeight) {}

    // Plain pieces.

    void Add(const Shape& shape, const Paint& paint) { target->Add(shape, paint); }
    void Slab(const Outline& outline, float width, Color color, float bevel = 0);
    void Block(Span z, Span y, float width, Color color, float x = 0);
    /// Eight-sided; `corner` (0..1) is how much of each corner is cut.
    void Hull(const std::vector<Station>& stations, Color color, float corner = 0.45f);
    void Pipe(Span z, float y, float radius, Color color, int sides = 8);
    /// Round the line at `y`, from (z, radius) points.
    void Turned(const std::vector<Vec2>& profile, float y, Color color, int sides = 8);
    /// A bent flat bar, or with `x` one on each side.
    void Strap(const std::vector<Vec2>& path, float thickness, float width, Color color, float x = 0);

    // Marks painted on both sides of something `width` wide.

    void Panel(const Outline& outline, float width, Color color);
    void Slots(Span z, Span y, int count, float width, Color color = palette::SOOT, float slant = 0);
    void Pins(const std::vector<Vec2>& places, float width, Color color = palette::STEEL, float radius = 3.5f);

    // Parts. Those that are named places of a `WeaponModel` mark them too.

    /// Ends at the muzzle.
    void Barrel(Span z, float radius, Color color = palette::GUNMETAL);
    /// On the barrel's end, as the new muzzle.
    void FlashHider(float length, float radius);
    void Muzzle(float z, float boreRadius);
    /// The right hand's, with the trigger and its guard, below a receiver whose underside is at `top`.
    void PistolGrip(float top, Color color);
    /// The guard's middle is at `z`.
    void Trigger(float z, float top, Color color = palette::GUNMETAL);
    /// A pad behind `z`.
    void Butt(float z, Span y, float width, Color color = palette::RUBBER, float thickness = 14);
    void Rail(Span z, float base, Color color = palette::POLYMER);
    /// Folded along the barrel from its hinge to its feet.
    void Bipod(Span z, float y, float spread);
    void EjectionPort(Span z, Span y, float width);
    void Magazine(const MagazineStyle& style);
    /// `parts` come off in a reload, downwards when `lean` is 0; a hand holds them at `handle`.
    void AsMagazine(Vec2 handle, float lean, const Model::Parts& parts);
    /// `parts` slide back by `travel`; a hand holds them at `handle` (x, y, z).
    void AsBolt(Vec3 handle, float travel, const Model::Parts& parts);
    void AsLever(Vec2 pivot, Vec2 handle, const Model::Parts& parts);
    /// A bolt that is a knob on a stem, out to `x` on either side.
    void ChargingHandle(Vec2 at, float x, float travel);

    // Sights stand on something whose top is at `base`.

    void NotchSight(float z, float base, float width = 22);
    void RingSight(float z, float base);
    void FrontSight(float z, float base, Guard guard);
    /// On the sight line, in place of the other sights.
    void Scope(Span z, float base, float bellRadius, Color color = palette::POLYMER);
    /// The rear lens of an optical sight that is built in.
    void Eyepiece(float z, float radius);
    /// An open tube with a dot in its middle, in place of the other sights.
    void DotSight(Span z, float base);

    // The hands, where no part has placed them.

    void HoldAt(float y, float rake);
    /// Under a fore-end whose middle is at `at`.
    void SupportAt(Vec2 at);
    void ForeGripAt(Vec2 at);
    /// Both hands on the grip, at arm's length.
    void HoldAsPistol(float y, float rake);
    void LoadAt(Vec2 at);

    WeaponModel Finish();

private:
    void SightFrom(float z);

    float sightLine;
    float eyeRelief = 170;
    Model body;
    Model magazine;
    Model bolt;
    Model* target = &body;
    /// In the drawing's space until `Finish`.
    WeaponModel places;
};

/// A point of the side view in space.
inline Vec3 OnCenterLine(Vec2 point, float x = 0) {
    return {x, point.y, point.x};
}

} // namespace kelmar::content

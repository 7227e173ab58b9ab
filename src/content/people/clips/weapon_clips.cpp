/*
 * Keys the clips that move a firearm and the hands on it. HANDLING shifts the weapon from its
 * carry, LEFT_REACH and RIGHT_REACH take a hand from its grip to a handle, and POUCH_REACH is a
 * weight that draws the hand to the belt. An empty placement means the carry or the grip, so clips
 * that start and end on it join the resting pose. Text events mark the moments at which the hand
 * has reached what it is to act on, so keys and events have to be moved together.
 */
#include "content/people/clips/weapon_clips.h"

#include "content/items/weapon_model.h"
#include "content/kit/clip_keys.h"
#include "content/people/clips/controllers.h"
#include "content/people/rig/rig_parts.h"
#include "content/people/rig/weapon_hold.h"
#include "platform/render/mesh.h"
#include "survivor/items/weapon.h"

namespace kelmar::content {
namespace {

/// Metres by which a magazine is drawn clear of its well.
constexpr float CLEAR = 0.12f;
/// From this many rounds a magazine is a heavy box or a drum.
constexpr int BULKY_MAGAZINE = 50;
/// The damage of a shot that kicks as hard as any.
constexpr float HEAVIEST_SHOT = 110;

ClipEvent Step(float time, const char* text) {
    return {time, TEXT_EVENT, text};
}

// The jolt is multiplied on the right, so shift and pitch are along the axes of the weapon as
// already turned by `placement`, not those of its carry.
Placement Jolted(const Placement& placement, Vec3 shift, float pitch) {
    return placement * Placement{shift, Euler(pitch, 0, 0)};
}

// Events are scaled with the length and keep their place in the motion. At 0.72 a reload of 2.45 s
// lasts 1.76 s, and its event at 1.57 s comes at 1.13 s.
AnimationClip Stretched(AnimationClip clip, float factor) {
    clip.length *= factor;
    for (ClipEvent& event : clip.events) event.time *= factor;
    return clip;
}

AnimationClip LoweringClip(float length, const Keyframes<float>& lowered, const Keyframes<float>& handAtBelt) {
    AnimationClip clip{.length = length};
    AddKeys(clip, rig::LOWERED_POSE, Channel::Weight, lowered);
    AddKeys(clip, rig::POUCH_REACH, Channel::Weight, handAtBelt);
    return clip;
}

} // namespace

AnimationClip WeaponClips::MagazineReload() const {
    // Each event falls inside a hold of the left hand. It is on the magazine from 0.34 to 0.46 s
    // for the detaching at 0.38, fully at the belt from 0.9 to 1.04 s for the refill, and back at
    // the well from 1.55 to 1.66 s for the attaching at 1.57.
    AnimationClip clip{
        .length = 2.45f,
        .events = {Step(0.38f, "DetachMagazine"), Step(0.88f, "DropMagazine"), Step(1.04f, "RefillMagazine"),
                   Step(1.57f, "AttachMagazine"), Step(1.93f, "PullBolt"), Step(2.35f, "ReloadedMagazine")}};
    const Placement up = Presented();
    const Placement level = Between({}, up, 0.7f);
    AddKeys(clip, rig::HANDLING,
            {{0, {}},
             {0.36f, up},
             {0.48f, up},
             {0.58f, Jolted(up, {0, -0.012f, 0}, 3), Ease::Out},
             {1.05f, Jolted(up, {}, -4)},
             {1.53f, up},
             {1.6f, Jolted(up, {0, 0.02f, 0}, -4), Ease::Out},
             {1.9f, level},
             {2.03f, Jolted(level, {0, 0, -0.025f}, -1)},
             {2.1f, Jolted(level, {0, 0, 0.012f}, 2), Ease::Out},
             {2.45f, {}}});
    // The reach stays at CLEAR from 0.62 to 1.3 s while the pouch weight carries the hand to the
    // belt and back. As the weight fades, the hand is therefore again just below the well. At the
    // end a pump is pushed forward, while on other weapons the hand runs a fifth past the bolt's
    // travel as it lets go.
    AddKeys(clip, rig::LEFT_REACH,
            {{0, {}},
             {0.34f, OnMagazine(0)},
             {0.46f, OnMagazine(0)},
             {0.62f, OnMagazine(CLEAR), Ease::In},
             {1.3f, OnMagazine(CLEAR)},
             {1.45f, OnMagazine(CLEAR / 3)},
             {1.55f, OnMagazine(0), Ease::In},
             {1.66f, OnMagazine(0)},
             {1.9f, OnBolt(0)},
             {2.03f, OnBolt(1)},
             {2.09f, OnBolt(IsPump() ? 0 : 1.2f)},
             {2.38f, {}}});
    AddKeys<float>(clip, rig::POUCH_REACH, Channel::Weight, {{0.55f, 0}, {0.9f, 1}, {1.04f, 1}, {1.38f, 0}});
    // The pistol test comes first, so a pistol with a magazine of 50 rounds still gets the quick
    // reload.
    return Stretched(std::move(clip), IsPistol() ? 0.72f : weapon.magazineCapacity >= BULKY_MAGAZINE ? 1.35f : 1);
}

// Ends with the weapon presented, the hand at half of CLEAR and the pouch weight at 1, which is
// where LoadCartridge starts. The two have to be changed together, since they are joined without a
// cross-fade.
AnimationClip WeaponClips::BeginLoading() const {
    AnimationClip clip{.length = 0.35f};
    AddKeys(clip, rig::HANDLING, {{0, {}}, {0.35f, Presented()}});
    AddKeys(clip, rig::LEFT_REACH, {{0, {}}, {0.35f, OnMagazine(CLEAR / 2)}});
    AddKeys<float>(clip, rig::POUCH_REACH, Channel::Weight, {{0, 0}, {0.35f, 1}});
    return clip;
}

AnimationClip WeaponClips::LoadCartridge() const {
    // The loop closes at the belt, where the pouch weight is 1 at both ends. It is 0 from 0.25 to
    // 0.36 s, so the hand is wholly at the weapon when the cartridge goes in at 0.34.
    AnimationClip clip{.length = 0.58f, .loops = true, .events = {Step(0.34f, "CartridgeIn")}};
    const Placement up = Presented();
    AddKeys(clip, rig::HANDLING,
            {{0.28f, up}, {0.36f, Jolted(up, {0, 0.006f, 0.008f}, -1.5f), Ease::Out}, {0.58f, up}});
    AddKeys(clip, rig::LEFT_REACH,
            {{0.2f, OnMagazine(CLEAR / 2)}, {0.34f, OnMagazine(0.01f)}, {0.5f, OnMagazine(CLEAR / 2)}});
    AddKeys<float>(clip, rig::POUCH_REACH, Channel::Weight, {{0, 1}, {0.25f, 0}, {0.36f, 0}, {0.58f, 1}});
    return Stretched(std::move(clip), IsPistol() ? 0.8f : 1);
}

AnimationClip WeaponClips::EndLoading() const {
    // The event comes at 0.3 s, when the reach has returned to the grip.
    AnimationClip clip{.length = 0.4f, .events = {Step(0.3f, "ReloadedMagazine")}};
    AddKeys(clip, rig::HANDLING, {{0, Presented()}, {0.4f, {}}});
    AddKeys(clip, rig::LEFT_REACH, {{0, OnMagazine(CLEAR / 2)}, {0.3f, {}}});
    AddKeys<float>(clip, rig::POUCH_REACH, Channel::Weight, {{0, 1}, {0.35f, 0}});
    return clip;
}

AnimationClip WeaponClips::BoltAction() const {
    // In time with the weapon's own clip, which opens the action and closes it again.
    constexpr float OPENING = 0.16f, OPEN = 0.375f, CLOSED = 0.59f;
    // Three ways to work the action: a pump moves the left hand, a lever swings under the right
    // hand, and for a plain bolt the right hand leaves its grip. Only the last needs the longer
    // clip.
    const bool handLeavesGrip = !IsPump() && model.leverSwing == 0;
    AnimationClip clip{.length = handLeavesGrip ? 0.95f : 0.72f};
    clip.events.push_back({clip.length - 0.05f, TEXT_EVENT, "BoltActionCompleted", true});
    const Placement canted = IsPump() ? Placement{} : Placement{{0, -0.015f, 0.01f}, Euler(-2, -2, 11)};
    AddKeys(clip, rig::HANDLING,
            {{0, {}},
             {OPENING, canted},
             {OPEN, Jolted(canted, {0, 0, -0.012f}, -2)},
             {CLOSED, Jolted(canted, {0, 0, 0.008f}, 0.6f)},
             {clip.length, {}}});

    if (IsPump()) {
        AddKeys(clip, rig::LEFT_REACH, {{OPENING, {}}, {OPEN, OnBolt(1)}, {CLOSED, {}}});
    } else if (handLeavesGrip) {
        const auto onHandle = [&](float raised, float pulled) {
            return RightTo({model.boltHandle + Vec3{0.015f, 0.015f * raised, -model.boltTravel * pulled},
                            Euler(-10, -15, 25 * raised)});
        };
        // The handle is raised before it is pulled and lowered only after it is closed, so the
        // hand goes up, back, forward and down, then home by 0.88 s.
        AddKeys(clip, rig::RIGHT_REACH,
                {{0, {}},
                 {OPENING, onHandle(1, 0)},
                 {OPEN, onHandle(1, 1)},
                 {CLOSED, onHandle(1, 0)},
                 {CLOSED + 0.08f, onHandle(0, 0)},
                 {0.88f, {}}});
    } else {
        // Moving the pivot to the origin, turning and moving back swings the grip about the pivot,
        // which itself stays where it is.
        const Placement swung =
            Placement{model.leverPivot, Euler(-model.leverSwing, 0, 0)} * Placement{-model.leverPivot};
        AddKeys(clip, rig::RIGHT_REACH, {{OPENING, {}}, {OPEN, RightTo(swung * model.rightGrip)}, {CLOSED, {}}});
    }
    return clip;
}

AnimationClip WeaponClips::Recoil() const {
    // No pellets count as one, so such a weapon still kicks by its damage. A single shot of 55
    // gives 0.5 of the heaviest, hence a force of 0.65, a kick of about 0.029 m and a clip of
    // about 0.24 s.
    const float force =
        Lerp(0.3f, 1.0f, static_cast<float>(weapon.damage * std::max(weapon.pelletsPerShot, 1)) / HEAVIEST_SHOT);
    constexpr float PEAK = 0.035f;
    AnimationClip clip{.length = Lerp(0.1f, 0.32f, force)};
    // The first-person view rides on the sights, so the muzzle climbs only a little.
    const Placement kick = Jolted({}, {0, 0, -0.045f * force}, (IsPistol() ? -5 : -1.3f) * force);
    AddKeys(clip, rig::KICK, {{0, {}}, {PEAK, kick, Ease::Out}, {clip.length, {}}});
    // The body peaks at 0.07 s, twice as late as the weapon, so the shock seems to travel into it.
    // Even at the least force, 0.3, the clip lasts 0.166 s, which leaves room for this key.
    AddKeys<Quat>(clip, rig::BODY_RECOIL, Channel::Rotation,
                  {{0, {}}, {2 * PEAK, Euler(-4 * force, 3 * force, 0), Ease::Out}, {clip.length, {}}});
    return clip;
}

bool WeaponClips::IsPistol() const {
    return weapon.weaponType == Weapon::WeaponType::Pistol;
}

bool WeaponClips::IsPump() const {
    // A pump is told by its shape: its bolt handle lies within 10 cm of the left hand's grip.
    return weapon.hasBoltAction && Distance(model.boltHandle, model.leftGrip.position) < 0.1f;
}

Placement WeaponClips::Presented() const {
    if (IsPistol()) return {{-0.03f, 0.05f, 0.01f}, Euler(-4, -14, -26)};
    return {{0, 0.02f, 0.04f}, Euler(-11, -4, -30)};
}

// The result is relative to the grip, so a handle that coincides with it gives an empty placement
// and the hand stays put.
Placement WeaponClips::LeftTo(const Placement& handle) const {
    return SupportGrip(model).Relative(handle);
}

Placement WeaponClips::RightTo(const Placement& handle) const {
    return model.rightGrip.Relative(handle);
}

Placement WeaponClips::OnMagazine(float drawn) const {
    // A magazine inside the grip is taken by its foot, below the other hand.
    const bool inGrip = model.magazine && Length(model.magazinePlace.position) < 0.05f;
    // The mesh is read only when `inGrip` holds, which already requires a magazine. With bounds
    // reaching down to -0.1 the hand goes to -0.115, and drawing lowers it further.
    const float foot = inGrip ? model.magazine->CalculateBounds().min.y - 0.015f : 0;
    return LeftTo(model.magazinePlace * Placement{{0, foot - drawn, 0}, Euler(0, 25, 0)});
}

Placement WeaponClips::OnBolt(float pulled) const {
    const Vec3 back{0, 0, -model.boltTravel * pulled};
    // The whole support grip slides back, so for a pump a pull of 0 is the same as the hand at
    // rest.
    if (IsPump()) return LeftTo(Placement{back} * SupportGrip(model));
    // With no travel there is nothing to pull, and the hand simply returns to its grip.
    if (model.boltTravel == 0) return {};
    return LeftTo({Vec3{-0.015f, model.boltHandle.y + 0.01f, model.boltHandle.z} + back, Euler(-10, 45, -40)});
}

AnimationClip PullOutClip() {
    // The weapon is kept fully lowered up to 0.2 s, so it appears at the hip and not in view.
    return LoweringClip(0.6f, {{0.2f, 1}, {0.55f, 0, Ease::Out}}, {{0.22f, 1}, {0.55f, 0}});
}

AnimationClip PutAwayClip() {
    return LoweringClip(0.6f, {{0, 0}, {0.48f, 1}}, {{0, 0}, {0.3f, 1}});
}

} // namespace kelmar::content

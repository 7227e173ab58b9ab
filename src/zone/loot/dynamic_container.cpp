/*
 * Moves a crate into the zone, either from the sky or as a short throw. An air drop is one
 * routine: the crate waits unseen above its target while a plane comes in, then appears, is
 * announced, sways down and loses its parachute. The landing marker lives from the start of that
 * routine until the landing, or until this component is destroyed. A player's drop gets a physics
 * body for a few seconds instead.
 */
#include "zone/loot/dynamic_container.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/language/multi_language_strings.h"
#include "common/messages/global_messages.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "zone/game/authority.h"
#include "zone/game/game_manager.h"
#include "zone/hud/minimap.h"
#include "zone/radiation/plane.h"

namespace kelmar {
namespace {

constexpr Vec3 RELEASE_HEIGHT{0, 100, 0};
constexpr Vec3 AIRCRAFT_ABOVE_CRATE{0, 10, 0};
constexpr Vec3 AIRCRAFT_APPROACH{0, 0, -400};
constexpr float APPROACH_SECONDS = 10.75f;
constexpr int POPUP_SECONDS = 3;
constexpr float FALL_SECONDS = 20;
// Full swings during the fall. A multiple of one half brings the sine back to zero at the end, so
// the crate comes down on its target and not beside it.
constexpr float SWAYS = 2.5f;
constexpr float LANDING_AUDIBLE_DISTANCE = 7;
constexpr float PARACHUTE_SECONDS = 4;
constexpr float HORDE_CRATE_SECONDS = 600;

constexpr float THROW_FORCE = 20;
constexpr float THROW_SECONDS = 3;

} // namespace

void DynamicContainer::Throw(Vec3 startPos, Object& originTransform, DynamicLoot::DropType dropType) {
    if (dropType == DynamicLoot::DropType::airDrop)
        AirDrop(startPos);
    else
        PlayerDrop(startPos, originTransform);
}

void DynamicContainer::EmptyState() {
    const Ref<Minimap> minimap = GameManager::instance->minimap;
    // A map that already points to another drop keeps its icon. This must come before the base
    // call, which can destroy the crate.
    if (minimap && minimap->IsCurrentAirDrop(refNumber)) minimap->ShowHideAirDropIcon(false);
    GenericContainer::EmptyState();
}

// A quick player can empty a crate before it has quite landed.
void DynamicContainer::OnDestroy() {
    if (dropLandingSpace) dropLandingSpace->Destroy();
}

void DynamicContainer::AirDrop(Vec3 targetPos) {
    ShowHideMeshes(Crate(), false);
    // Must precede the routine, which derives both the plane's path and the start of the fall from
    // the crate's position.
    Crate().SetPosition(targetPos + RELEASE_HEIGHT);
    StartRoutine(InitReleaseAirDrop(targetPos));
}

Routine DynamicContainer::InitReleaseAirDrop(Vec3 targetPos) {
    StartAirCraft();
    // Placed before Announce, which hands the marker to the minimap.
    dropLandingSpace = Instantiate(LANDING_MARKER, {.position = targetPos});
    co_await Seconds(APPROACH_SECONDS);
    ShowHideMeshes(Crate(), true);
    Announce();
    co_await FallToGround(targetPos);
    co_await Land();
}

// The plane flies along z, 10 m above the waiting crate. For a target at (50, 0, 50) the crate is
// at (50, 100, 50), and the plane goes from (50, 110, -350) to (50, 110, 50).
void DynamicContainer::StartAirCraft() const {
    const Vec3 overhead = Crate().Position() + AIRCRAFT_ABOVE_CRATE;
    Plane::Launch(Plane::TRANSPORT, overhead + AIRCRAFT_APPROACH, overhead);
}

void DynamicContainer::Announce() const {
    // Without a minimap the message is still shown.
    if (const Ref<Minimap> minimap = GameManager::instance->minimap) {
        minimap->SetAirDrop(*dropLandingSpace, refNumber);
        minimap->ShowHideAirDropIcon(true);
    }
    GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->AirdropReleased, POPUP_SECONDS);
}

Routine DynamicContainer::FallToGround(Vec3 targetPos) {
    const Vec3 start = Crate().Position();
    const float startTime = Time::Now();
    while (Crate().Position().y > targetPos.y) {
        // Depends on the time passed and not on the frame rate, and the clamp keeps a late frame
        // from carrying the crate below its target. After 2 s t is 0.1: the crate has sunk 10 of
        // its 100 m and is 1 m off in both x and z, as the sine of half pi is 1.
        const float t = Clamp01((Time::Now() - startTime) / FALL_SECONDS);
        const float sway = std::sin(SWAYS * 2 * PI * t);
        Crate().SetPosition(Lerp(start, targetPos, t) + Vec3{sway, 0, sway});
        co_await NextFrame();
    }
}

Routine DynamicContainer::Land() {
    // Silent for a local player 7 m away or more; nearer, the distance sets the volume.
    if (const float distance = DistanceToLocalPlayer(GetObject().Position()); distance < LANDING_AUDIBLE_DISTANCE)
        AudioManager::instance->PlaySFX(AudioManager::SOLID_GROUND_IMPACT,
                                        AudioManager::GetVolumeFromDistance(distance, LANDING_AUDIBLE_DISTANCE, 1),
                                        Random::Range(0.92f, 1.0f));
    dropLandingSpace->Destroy();
    const Ref<Animator> parachute = Crate().GetInChildren<Animator>();
    parachute->SetTrigger("FallDown");
    co_await Seconds(PARACHUTE_SECONDS);
    parachute->GetObject().Destroy();
    // Counts from the end of the parachute's 4 seconds, so a horde's crate goes about 604 seconds
    // after it lands. In other games no time limit is set here.
    if (IsHordeGame()) Crate().DestroyAfter(HORDE_CRATE_SECONDS);
}

void DynamicContainer::PlayerDrop(Vec3 startPos, const Object& originTransform) {
    GetObject().SetPositionAndRotation(startPos, Euler(EulerAngles(originTransform.Rotation()) + Vec3{0, 0, 90}));
    const Ref<PhysicsBody> body = ApplyFhysicFactors();
    body->AddForce(Crate().Forward() * THROW_FORCE);
    // The body serves only the throw. Once it is removed, physics no longer moves the crate from
    // the place it has reached.
    After(THROW_SECONDS, [body] { body->DestroyComponent(); });
}

PhysicsBody& DynamicContainer::ApplyFhysicFactors() const {
    return Crate().Add<PhysicsBody>(
        BodySettings{.mass = 1, .angularDrag = 0, .continuous = true, .meetsFigures = false});
}

// Switches the renderers and not their objects, so a hidden crate can still be placed and moved.
void DynamicContainer::ShowHideMeshes(const Object& parent, bool state) {
    for (const Ref<ModelRenderer>& renderer : parent.GetAllInChildren<ModelRenderer>()) renderer->SetEnabled(state);
}

} // namespace kelmar

/*
 * Turns a button press into a flying object: wait for the arm to swing, check that the throw is
 * still possible, create the object, start it and take one from the inventory.
 */
#include "survivor/throwables/object_launcher.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "survivor/items/inventory.h"
#include "survivor/items/weapon.h"
#include "survivor/throwables/throwable_object.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

constexpr float SWING_SECONDS = 0.8f;
constexpr int WEAKEST_THROW = 3;
constexpr int STRONGEST_THROW = 7;

// Where the object starts, in metres from the thrower's middle.
constexpr float AHEAD = 0.5f;
constexpr float TO_THE_RIGHT = 0.3f;
constexpr float GRENADE_HEIGHT = 0.7f;
/// Added to the direction of the view.
constexpr Vec3 LOB{0, 0.5f, 0};

} // namespace

void ObjectLauncher::Throw(float throwValue) const {
    // The game manager runs the routine, as the launcher is no component and the thrower may die
    // meanwhile.
    if (item) GameManager::instance->StartRoutine(ThrowDelay(*this, throwValue));
}

/// Works on a copy, since the selection may change while the arm swings.
Routine ObjectLauncher::ThrowDelay(ObjectLauncher launcher, float throwValue) {
    co_await Seconds(SWING_SECONDS);
    const bool isAlive = launcher.throwStartTransform && !launcher.throwStartTransform->IsAwaitingDestruction();
    // Checked after the swing, because the thrower may have died or the last item may have gone in
    // that time.
    if (!isAlive || !Inventory::instance->IsItemAvailable(launcher.item->id)) co_return;

    const Ref<Object> thrown = launcher.CreateObject();
    if (!thrown) co_return;
    thrown->Get<ThrowableObject>()->Init(ConvertThrowValue(throwValue));
    // Comes last, so a failed creation costs no item.
    Inventory::instance->Consume(launcher.item->id, 1);
}

Ref<Object> ObjectLauncher::CreateObject() const {
    Vec3 position =
        throwStartTransform->Position() + throwStartTransform->Forward() * AHEAD + lookAtTarget->Right() * TO_THE_RIGHT;
    if (item->id == EnumName(Weapon::AmmoType::m26)) position.y += GRENADE_HEIGHT;
    // The object flies along its own forward axis, so this sets the throw's direction: a level
    // view gives about 27 degrees upwards.
    const Quat rotation = LookRotation(lookAtTarget->Forward() + LOB);

    const std::string path = THROWABLE_PREFABS + item->name;
    if (GlobalSettings::isMultiplayer) return Use<RelayClient>().Instantiate(path, position, rotation);
    return Instantiate(path, {.position = position, .rotation = rotation});
}

float ObjectLauncher::ConvertThrowValue(float throwValue) {
    // Holding for 0.75 seconds gives 0.75 / 1.5 * 4 + 3 = 5. No hold gives 3, and 3 seconds would
    // give 11, which is cut to 7.
    const int strength = RoundToInt(throwValue / maxLauncherTimer * (STRONGEST_THROW - WEAKEST_THROW) + WEAKEST_THROW);
    return static_cast<float>(std::clamp(strength, WEAKEST_THROW, STRONGEST_THROW));
}

} // namespace kelmar

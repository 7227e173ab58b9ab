/*
 * Fits a name's world text to the viewer: at each interval its size follows the distance to the
 * local player and its rotation follows the main camera.
 */
#include "zone/hud/player_name_tag.h"

#include "platform/core/door.h"
#include "platform/render/camera.h"
#include "platform/render/world_text.h"
#include "platform/text/rich_text.h"
#include "survivor/avatar/my_player.h"

namespace kelmar {
namespace {

constexpr float minDistance = 0;
constexpr float maxDistance = 40;
constexpr float minSize = 0.05f;
constexpr float maxSize = 0.3f;

} // namespace

void PlayerNameTag::OnCreate() {
    label = GetObject().Get<WorldText>();
}

void PlayerNameTag::SetName(std::string_view name) {
    label->SetText(Literal(name));
}

void PlayerNameTag::OnFrame() {
    if (Time::Now() - lastUpdateTime < updateInterval) return;
    // Stored before the checks below, so a missing camera or player is looked for again only after
    // another interval.
    lastUpdateTime = Time::Now();
    const Ref<Camera> camera = Camera::Main(TheWorld());
    if (!camera || !MyPlayer::trans) return;

    Object& tag = GetObject();
    const float distance = Distance(tag.Position(), MyPlayer::trans->Position());
    // The scale grows with distance to offset perspective: at 20, half of the maximum, it is
    // 0.175.
    tag.SetLocalScale(Vec3{Lerp(minSize, maxSize, InverseLerp(minDistance, maxDistance, distance))});
    // Text reads the right way round from behind.
    tag.SetRotation(LookRotation(tag.Position() - camera->GetObject().Position()));
}

} // namespace kelmar

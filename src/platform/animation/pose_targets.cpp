/*
 * Connects the numbered slots of a pose with the objects and components that they move. The
 * constructor finds a holder for each slot and reads its value as the rest pose, from which the
 * mixer can start. Write then puts a mixed pose back through the same holders. Targets, rest and
 * pose all share the slot's index.
 */
#include "platform/animation/pose_targets.h"

#include "platform/animation/constraints.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rectangle.h"

namespace kelmar {
namespace {

// Null when the object lacks the component. ReadChannel and WriteChannel cast by channel alone, so
// their types have to match the ones chosen here.
Ref<Referable> HolderOf(Object& object, Channel channel) {
    switch (channel) {
        case Channel::Weight: return object.Get<Constraint>();
        case Channel::Opacity: return object.Get<ui::CanvasGroup>();
        case Channel::RectPosition: return object.Get<ui::Rectangle>();
        default: return object;
    }
}

Vec4 ReadChannel(Referable& holder, Channel channel) {
    switch (channel) {
        case Channel::Position: return ToSample(static_cast<Object&>(holder).LocalPosition());
        case Channel::Rotation: return ToSample(static_cast<Object&>(holder).LocalRotation());
        case Channel::Scale: return ToSample(static_cast<Object&>(holder).LocalScale());
        case Channel::Weight: return ToSample(static_cast<Constraint&>(holder).Weight());
        case Channel::Opacity: return ToSample(static_cast<ui::CanvasGroup&>(holder).alpha);
        case Channel::RectPosition: return ToSample(static_cast<ui::Rectangle&>(holder).position);
    }
    return {};
}

void WriteChannel(Referable& holder, Channel channel, Vec4 value) {
    switch (channel) {
        case Channel::Position: static_cast<Object&>(holder).SetLocalPosition(Vec3{value}); break;
        case Channel::Rotation:
            // The quaternion takes w first, while a sample keeps it last. Mixed rotations are not
            // of unit length, hence the normalizing.
            static_cast<Object&>(holder).SetLocalRotation(glm::normalize(Quat{value.w, value.x, value.y, value.z}));
            break;
        case Channel::Scale: static_cast<Object&>(holder).SetLocalScale(Vec3{value}); break;
        case Channel::Weight: static_cast<Constraint&>(holder).SetWeight(value.x); break;
        case Channel::Opacity: static_cast<ui::CanvasGroup&>(holder).alpha = value.x; break;
        case Channel::RectPosition: static_cast<ui::Rectangle&>(holder).position = Vec2{value}; break;
    }
}

} // namespace

PoseTargets::PoseTargets(Object& root, const std::vector<PoseSlot>& slots) {
    targets.reserve(slots.size());
    rest.reserve(slots.size());
    for (const PoseSlot& slot : slots) {
        // An empty path means the root itself.
        const Ref<Object> object = slot.path.empty() ? Ref<Object>(root) : root.FindChild(slot.path);
        const Ref<Referable> holder = object ? HolderOf(*object, slot.channel) : nullptr;
        targets.push_back({holder, slot.channel});
        // A slot without a holder still gets an entry, or the later indices would shift.
        rest.push_back(
            {holder ? ReadChannel(*holder, slot.channel) : Vec4{0}, slot.channel == Channel::Rotation, false});
    }
}

void PoseTargets::Write(std::span<const PoseMixer::Mixed> pose) {
    for (size_t slot = 0; slot < targets.size(); ++slot) {
        Target& target = targets[slot];
        // In the first frame without a clip the old flag is still set, so the slot is written once
        // more, with the rest value that the mixer left in it. From the next frame on it is
        // skipped.
        const bool wasMoved = std::exchange(target.moved, pose[slot].moved);
        if (!wasMoved && !target.moved) continue;
        if (Referable* const holder = target.holder.Get()) WriteChannel(*holder, target.channel, pose[slot].value);
    }
}

} // namespace kelmar

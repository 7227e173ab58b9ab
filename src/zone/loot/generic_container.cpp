/*
 * Opens and shuts the movable parts of a piece of furniture, and on emptying either removes the
 * piece or leaves it open. The isOpen flag makes repeated calls harmless, which sliding parts
 * depend on.
 */
#include "zone/loot/generic_container.h"

namespace kelmar {
namespace {

void Move(const ContainerSlot& part, bool opening) {
    Object& object = *part.slot;
    // Sliding is relative: a drawer at z 0.1 with a move of 0.4 goes to 0.5 and back to 0.1, but
    // opened twice it would reach 0.9. Turning sets an absolute angle, with zero as shut.
    if (part.movement == ContainerSlot::Movement::POSITION)
        object.SetLocalPosition(object.LocalPosition() + (opening ? part.moveValue : -part.moveValue));
    else
        object.SetLocalRotation(Euler(opening ? part.moveValue : Vec3{0}));
}

} // namespace

void GenericContainer::OpenState() {
    if (std::exchange(isOpen, true)) return;
    for (const ContainerSlot& part : slots) Move(part, true);
}

void GenericContainer::CloseState() {
    if (!std::exchange(isOpen, false)) return;
    for (const ContainerSlot& part : slots) Move(part, false);
}

void GenericContainer::EmptyState() {
    if (isDestroyable)
        GetObject().Parent()->Destroy();
    else
        OpenState();
}

} // namespace kelmar

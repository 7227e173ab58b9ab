#pragma once

#include <vector>

#include "zone/loot/lootable.h"

namespace kelmar {

/// A lid, a door or a drawer.
struct ContainerSlot {
    enum class Movement { POSITION, ROTATION };

    Ref<Object> slot;
    Movement movement = Movement::POSITION;
    /// From shut to open: metres in its parent's space, or Euler angles for one that is unturned while shut.
    Vec3 moveValue{0};
};

/// A piece of furniture or a box. Its object is a child of the piece.
class GenericContainer : public Lootable {
public:
    void EmptyState() override;
    void OpenState() override;
    void CloseState() override;

    std::vector<ContainerSlot> slots;
    /// Once emptied, the whole piece goes. Otherwise it stays, open.
    bool isDestroyable = false;
    bool isOpen = false;
};

} // namespace kelmar

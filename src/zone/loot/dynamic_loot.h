#pragma once

#include <string>

#include "platform/core/object.h"

namespace kelmar {

class NetworkView;

/// On a crate's root: gives the crate its contents and its number on every peer, and sets it moving.
class DynamicLoot final : public Component {
public:
    enum class DropType { airDrop, playerDrop };

    void OnCreate() override;
    void InitDynamicContainer(const std::string& itemsInContainer, int refNumber);

    DropType dropType = DropType::playerDrop;

private:
    void RPC_InitDynamicContainer(const std::string& itemsInContainer, int refNumber);

    Ref<NetworkView> PV;
};

} // namespace kelmar

#pragma once

#include "platform/relay/network_view.h"

namespace kelmar {

/// Sets a networked infected up from its spawn data (material index, scale, record name), and then removes itself.
class RelayDataInstance final : public Component, public IRelayInstantiated {
public:
    bool AcceptsInstantiation(const InstantiateInfo& info) const override;
    void OnRelayInstantiate(const InstantiateInfo& info) override;
};

} // namespace kelmar

#pragma once

#include "content/content.h"
#include "platform/core/tables.h"
#include "platform/physics/physics.h"
#include "support/studio.h"

namespace kelmar {

/// A studio with all the content, in which scenery can be built.
class SceneryStudio : public Studio {
public:
    SceneryStudio() {
        world.Provide<Tables>(Tables::BesideProgram());
        world.Provide<Physics>(world);
        content::AddContent(world);
    }
};

} // namespace kelmar

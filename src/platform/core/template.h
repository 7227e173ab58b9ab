#pragma once

#include <functional>
#include <string>

#include "platform/core/object.h"

namespace kelmar {

/// The recipe of a tree of objects. `build` fills a fresh root that has no parent yet and stands at the origin; no
/// component is created before it returns, so it can set their fields and references in any order.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;
};

} // namespace kelmar

/*
 * Numbers types in the order of asking: the first call gives 0, the next 1.
 */
#include "platform/core/component_class.h"

namespace kelmar {

size_t SearchedType::Next() {
    static size_t next = 0;
    return next++;
}

} // namespace kelmar

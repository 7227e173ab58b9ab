/*
 * Looks up a template by path and passes it to the `Instantiate` that takes a reference.
 */
#include "platform/core/door.h"

namespace kelmar {

Ref<Object> Instantiate(std::string_view path, const Spawn& spawn) {
    if (const Asset<Template> source = Load<Template>(path)) return Instantiate(*source, spawn);
    Log::Warning("there is no template \"{}\"", path);
    return {};
}

} // namespace kelmar

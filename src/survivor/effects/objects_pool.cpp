/*
 * Fills the effect pools by creating `size` instances of each entry's template under this object;
 * entries with the same tag share one queue.
 */
#include "survivor/effects/objects_pool.h"

#include "platform/core/door.h"
#include "platform/render/particles/particle_emitter.h"

namespace kelmar {

void ObjectsPool::InitPool() {
    for (const Pool& pool : pools) {
        auto& queue = ParticleEffects.poolDictionary[pool.tag];
        for (int i = 0; i < pool.size; ++i)
            queue.push_back(Instantiate(*pool.particle, {.parent = GetObject()}).Get<ParticleEmitter>());
    }
}

} // namespace kelmar

/*
 * Finds the colliders near a box or along a ray, using one tree for what has stayed put and one
 * for what moves. Adding or moving something only queues its entry; the next query calls
 * `Refresh`, which computes the bounds and files the entry in a tree. Queries then walk the trees,
 * drop entries by layer and kind, and unpack figures into limbs last, because that may pose them.
 * Tree leaves and the stale queue point straight at entries, so an entry must keep its address
 * while others are added.
 */
#include "platform/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider_group.h"

namespace kelmar {
namespace {

/// What moves is filed in a box this much too large, so that it seldom has to be filed again.
constexpr Vec3 ROOM_TO_MOVE{0.3f, 0.1f, 0.3f};
/// So many new colliders at once are a new scene.
constexpr int SCENE_SIZED_BATCH = 200;
/// The library's own default here costs the cube of it.
constexpr int LEAVES_PAIRED_EXHAUSTIVELY = 6;

Bounds BoundsOfNode(const btDbvtNode& node) {
    return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
}

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

/// Calls `visit` with each leaf that `accepts` lets through, along with all the nodes above it.
template <class Accepts, class Visit>
void Descend(const btDbvt& tree, std::vector<const btDbvtNode*>& stack, const Accepts& accepts, const Visit& visit) {
    // The caller's stack is used up completely, so it can serve the next walk. `visit` must not
    // start another walk on the same stack or change the tree.
    if (tree.m_root) stack.push_back(tree.m_root);
    while (!stack.empty()) {
        const btDbvtNode& node = *stack.back();
        stack.pop_back();
        if (!accepts(node)) continue;
        if (node.isleaf()) {
            visit(node);
        } else {
            stack.push_back(node.childs[0]);
            stack.push_back(node.childs[1]);
        }
    }
}

} // namespace

ColliderIndex::ColliderIndex() : stillTree(std::make_unique<btDbvt>()), movingTree(std::make_unique<btDbvt>()) {}
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    if (collider.group)
        collider.group->limbs.push_back(&collider);
    else
        collider.slot = Open(&collider, nullptr);
}

void ColliderIndex::Remove(Collider& collider) {
    // A limb has no slot of its own, so the `Close` below does nothing for it.
    if (collider.group) std::erase(collider.group->limbs, &collider);
    Close(collider.slot);
}

void ColliderIndex::Add(ColliderGroup& group) {
    group.slot = Open(nullptr, &group);
}

void ColliderIndex::Remove(ColliderGroup& group) {
    Close(group.slot);
}

// Takes the slot freed last, or grows by one. No bounds are computed here, so the shape is first
// read at the next query.
int ColliderIndex::Open(Collider* collider, ColliderGroup* group) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<int>(entries.size()));
        entries.emplace_back();
    }
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    Entry& entry = entries[static_cast<size_t>(slot)];
    entry.collider = collider;
    entry.group = group;
    entry.moving = group || collider->IsPartOfFigure();
    NoteMoved(slot);
    return slot;
}

// Sets the caller's slot to -1, which makes a second call harmless. The leaf has to go before the
// entry is wiped, since `moving` tells which tree holds it.
void ColliderIndex::Close(int& slot) {
    if (slot < 0) return;
    Entry& entry = entries[static_cast<size_t>(slot)];
    if (entry.leaf) (entry.moving ? movingTree : stillTree)->remove(entry.leaf);
    // The stale mark survives because the queue may still point at this entry. If the slot is
    // reused before the next refresh, `NoteMoved` then doesn't queue it twice.
    entry = {.stale = entry.stale};
    freeSlots.push_back(std::exchange(slot, -1));
}

void ColliderIndex::NoteMoved(int slot) {
    if (slot < 0) return;
    Entry& entry = entries[static_cast<size_t>(slot)];
    if (!std::exchange(entry.stale, true)) staleEntries.push_back(&entry);
}

void ColliderIndex::Refresh() {
    if (staleEntries.empty()) return;
    const int stillBefore = stillTree->m_leaves;
    for (Entry* entry : staleEntries) {
        entry->stale = false;
        // An entry closed while it was queued has neither pointer and is skipped.
        if (entry->collider || entry->group) File(*entry);
    }
    staleEntries.clear();
    // Counts the net growth of this refresh: 250 new still colliders less 100 that went over to
    // the moving tree make 150, which is too few for a rebuild.
    if (stillTree->m_leaves - stillBefore < SCENE_SIZED_BATCH) return;
    stillTree->optimizeTopDown(LEAVES_PAIRED_EXHAUSTIVELY);
    cutter.ForgetUnusedMeshes();
}

void ColliderIndex::File(Entry& entry) {
    const Bounds bounds = entry.group ? entry.group->WorldBounds() : BoundsOf(entry.collider->WorldShape());
    // Filing something a second time means that it has moved, so it changes trees and stays in the
    // moving one until its slot is closed.
    if (entry.leaf && !entry.moving) {
        stillTree->remove(std::exchange(entry.leaf, nullptr));
        entry.moving = true;
    }
    if (!entry.moving) {
        entry.leaf = stillTree->insert(VolumeOf(bounds), &entry);
        return;
    }
    // The roomy box is replaced only once the true bounds stick out of it. A shift of 0.1 along x
    // leaves the tree alone, one of 0.4 updates it.
    btDbvtVolume roomy = VolumeOf(Grown(bounds, ROOM_TO_MOVE));
    if (!entry.leaf)
        entry.leaf = movingTree->insert(roomy, &entry);
    else if (!entry.leaf->volume.Contain(VolumeOf(bounds)))
        movingTree->update(entry.leaf, roomy);
}

// Runs before any posing, so a figure without a limb on the wanted layers costs only this test.
// Groups pass for `Among::All` alone.
bool ColliderIndex::MayHold(const Entry& entry, LayerMask layers, Among among) {
    const auto onLayers = [&](const Collider* collider) { return collider->GetObject().IsOnLayer(layers); };
    if (entry.group)
        return among == Among::All && std::any_of(entry.group->limbs.begin(), entry.group->limbs.end(), onLayers);
    return onLayers(entry.collider) &&
           (among == Among::All || (!entry.collider->IsTrigger() && !entry.collider->IsPartOfFigure()));
}

void ColliderIndex::Unpack(const Entry& entry, LayerMask layers, std::vector<Collider*>& found) {
    if (entry.collider) found.push_back(entry.collider);
    if (!entry.group) return;
    // Must come before the limbs are read, or their placements could be out of date. Layers are
    // checked again below because one matching limb lets the whole group through.
    entry.group->limbsNeeded.Raise();
    for (Collider* limb : entry.group->limbs)
        if (limb->GetObject().IsOnLayer(layers)) found.push_back(limb);
}

// Appends to `found` without clearing it. The results are candidates: a moving collider is matched
// by its roomy box, and a figure brings all its limbs on the layers, even those outside `bounds`.
// A figure's own box is tested exactly, to avoid posing it for nothing.
void ColliderIndex::GatherFrom(const btDbvt& tree, const Bounds& bounds, LayerMask layers, Among among,
                               std::vector<Collider*>& found) {
    const btDbvtVolume search = VolumeOf(bounds);
    std::vector<const Entry*> figures;
    Descend(
        tree, stack, [&](const btDbvtNode& node) { return Intersect(node.volume, search); },
        [&](const btDbvtNode& leaf) {
            const auto& entry = *static_cast<const Entry*>(leaf.data);
            if (!MayHold(entry, layers, among)) return;
            if (entry.collider)
                found.push_back(entry.collider);
            else if (Overlap(entry.group->WorldBounds(), bounds))
                figures.push_back(&entry);
        });
    // Posing runs code that is not ours, so it waits until the tree has been left.
    for (const Entry* figure : figures) Unpack(*figure, layers, found);
}

void ColliderIndex::Gather(const Bounds& bounds, LayerMask layers, Among among, std::vector<Collider*>& found) {
    Refresh();
    GatherFrom(*stillTree, bounds, layers, among, found);
    // Something that has moved since it was added is therefore no longer found as scenery.
    if (among != Among::Scenery) GatherFrom(*movingTree, bounds, layers, among, found);
}

void ColliderIndex::GatherMoving(const Bounds& bounds, LayerMask layers, std::vector<Collider*>& found) {
    Refresh();
    GatherFrom(*movingTree, bounds, layers, Among::All, found);
}

// Collects the boxes that the ray enters, then hands their colliders to `visit` from the nearest
// box to the farthest. `visit` returns the distance that still matters, so each hit can shorten
// the rest of the search.
void ColliderIndex::Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Among among,
                         const CastVisitor& visit) {
    Refresh();
    struct Candidate {
        float enter;
        const Entry* entry;
    };
    std::vector<Candidate> candidates;
    const auto clip = [&](const Bounds& bounds) {
        // Growing the box by the radius lets a thin ray stand for a sphere swept along it.
        return geometry::Clip(ray, maxDistance, Grown(bounds, Vec3{radius}));
    };
    // Most rays are short, and then the box round them rules a node out more cheaply than the ray itself.
    const btDbvtVolume whole = VolumeOf(BoundsOf(Capsule{ray.origin, ray.At(maxDistance), radius}));
    const auto accepts = [&](const btDbvtNode& node) {
        return Intersect(node.volume, whole) && clip(BoundsOfNode(node));
    };
    const auto note = [&](const btDbvtNode& leaf) {
        const auto& entry = *static_cast<const Entry*>(leaf.data);
        if (!MayHold(entry, layers, among)) return;
        if (const auto span = clip(entry.group ? entry.group->WorldBounds() : BoundsOfNode(leaf)))
            candidates.push_back({span->enter, &entry});
    };
    Descend(*stillTree, stack, accepts, note);
    if (among != Among::Scenery) Descend(*movingTree, stack, accepts, note);
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.enter < b.enter; });

    std::vector<Collider*> colliders;
    for (const Candidate& candidate : candidates) {
        // Nothing in a box can be hit before the box is entered, so the sorted order allows
        // stopping here. With boxes entered at 1, 4 and 9 and a hit at 3 in the first, the other
        // two are never unpacked, and a figure behind a wall isn't posed.
        if (candidate.enter > maxDistance) return;
        colliders.clear();
        Unpack(*candidate.entry, layers, colliders);
        for (Collider* collider : colliders) maxDistance = visit(*collider, maxDistance);
    }
}

} // namespace kelmar

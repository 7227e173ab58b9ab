#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/physics/shape_cutter.h"

struct btDbvt;
struct btDbvtNode;

namespace kelmar {

/// Where every running collider roughly is. Two trees of boxes hold what has never moved and what has; a figure is one
/// box for all its limbs. What has moved is only noted, and filed again before the next search.
class ColliderIndex {
public:
    /// Gets a collider and the distance still worth searching, and returns that distance, or a shorter one.
    using CastVisitor = std::function<float(Collider&, float maxDistance)>;

    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(ColliderGroup& group);
    void Remove(ColliderGroup& group);
    void NoteMoved(int slot);

    /// Appends the colliders that may reach into `bounds`.
    void Gather(const Bounds& bounds, LayerMask layers, Among among, std::vector<Collider*>& found);
    /// The same, for only the figures and what has moved.
    void GatherMoving(const Bounds& bounds, LayerMask layers, std::vector<Collider*>& found);
    /// Visits the colliders that a moving sphere may meet, roughly the nearest first.
    void Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Among among, const CastVisitor& visit);

    ShapeCutter& Cutter() { return cutter; }

private:
    /// Stands for a collider or for a group; for neither while its slot is free.
    struct Entry {
        Collider* collider = nullptr;
        ColliderGroup* group = nullptr;
        btDbvtNode* leaf = nullptr;
        bool moving = false;
        bool stale = false;
    };

    int Open(Collider* collider, ColliderGroup* group);
    void Close(int& slot);
    void Refresh();
    void File(Entry& entry);
    void GatherFrom(const btDbvt& tree, const Bounds& bounds, LayerMask layers, Among among,
                    std::vector<Collider*>& found);
    static bool MayHold(const Entry& entry, LayerMask layers, Among among);
    static void Unpack(const Entry& entry, LayerMask layers, std::vector<Collider*>& found);

    std::unique_ptr<btDbvt> stillTree;
    std::unique_ptr<btDbvt> movingTree;
    /// The trees' leaves point into it.
    std::deque<Entry> entries;
    std::vector<int> freeSlots;
    std::vector<Entry*> staleEntries;
    std::vector<const btDbvtNode*> stack;
    ShapeCutter cutter;
};

} // namespace kelmar

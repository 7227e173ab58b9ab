#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace kelmar {

class NavMesh;
class Walker;

/// Moves all running agents, tells each who is near it, and shares out the path searches that a frame can afford.
class Crowd {
public:
    void Add(Walker& walker);
    void Remove(Walker& walker);
    void LeaveMesh();
    void Update(NavMesh& mesh, float deltaTime);

    /// Calls `visit` with at least every agent within `CELL_SIZE` of the point that is not stopped.
    template <class Visit>
    void VisitNear(Vec3 point, const Visit& visit) const {
        for (const float z : {-CELL_SIZE, 0.0f, CELL_SIZE})
            for (const float x : {-CELL_SIZE, 0.0f, CELL_SIZE})
                for (const Member* each = cells[CellAt(point + Vec3{x, 0, z})]; each; each = each->nextInCell)
                    visit(*each->walker);
    }

private:
    static constexpr float CELL_SIZE = 1.25f;
    /// The grid repeats after this many cells.
    static constexpr int GRID_SIDE = 32;

    struct Member {
        Walker* walker;
        const Member* nextInCell;
    };

    static size_t CellAt(Vec3 point);
    void PlanPaths(NavMesh& mesh, float deltaTime);

    std::vector<Walker*> walkers;
    /// Those that are not stopped in this frame.
    std::vector<Member> moving;
    std::array<const Member*, GRID_SIDE * GRID_SIDE> cells{};
    uint32_t joined = 0;
    /// Where the round of searches goes on in the next frame.
    size_t nextToPlan = 0;
    /// Polygons that may still be searched; a long search leaves a debt.
    float allowance = 0;
};

} // namespace kelmar

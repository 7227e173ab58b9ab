#include "platform/navigation/crowd.h"

#include "platform/navigation/walker.h"

namespace kelmar {
namespace {

/// About a fifth of a millisecond in each of 60 frames. Counted in polygons, not time, so that a run can be repeated.
constexpr float POLYGONS_SEARCHED_A_SECOND = 60'000;
/// Multiples of it spread evenly over 0..1, however many there are.
constexpr double GOLDEN_SECTION = 0.6180339887;

} // namespace

void Crowd::Add(Walker& walker) {
    walker.Join(static_cast<float>(std::fmod(joined++ * GOLDEN_SECTION, 1.0)));
    walkers.push_back(&walker);
}

void Crowd::Remove(Walker& walker) {
    std::erase(walkers, &walker);
}

void Crowd::LeaveMesh() {
    for (Walker* walker : walkers) walker->Path().LeaveMesh();
}

size_t Crowd::CellAt(Vec3 point) {
    const auto along = [](float metres) {
        constexpr float FARTHEST_CELL = 1e6f;
        const float cell = std::clamp(metres / CELL_SIZE, -FARTHEST_CELL, FARTHEST_CELL);
        return static_cast<size_t>((static_cast<int>(cell) - (cell < 0 ? 1 : 0)) & (GRID_SIDE - 1));
    };
    return along(point.z) * GRID_SIDE + along(point.x);
}

void Crowd::Update(NavMesh& mesh, float deltaTime) {
    moving.clear();
    // The cells point into it, so it must not grow while it is filled.
    moving.reserve(walkers.size());
    cells.fill(nullptr);
    for (Walker* walker : walkers) {
        if (walker->Agent().IsStopped()) continue;
        walker->Sense();
        const Member*& cell = cells[CellAt(walker->Position())];
        moving.push_back({walker, cell});
        cell = &moving.back();
    }
    for (const Member& member : moving) member.walker->Advance(mesh, *this, deltaTime);
    PlanPaths(mesh, deltaTime);
}

void Crowd::PlanPaths(NavMesh& mesh, float deltaTime) {
    allowance = std::min(allowance, 0.0f) + POLYGONS_SEARCHED_A_SECOND * deltaTime;
    // Those without a path come before those that could have a better one.
    for (const bool onlyFirstPlans : {true, false}) {
        for (size_t turn = 0; turn < moving.size() && allowance > 0; ++turn) {
            nextToPlan = (nextToPlan + 1) % moving.size();
            AgentPath& path = moving[nextToPlan].walker->Path();
            if (path.WantsPlan() && (path.IsAwaitingFirstPlan() || !onlyFirstPlans))
                allowance -= static_cast<float>(path.Plan(mesh));
        }
    }
}

} // namespace kelmar

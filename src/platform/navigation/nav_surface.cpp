/*
 * Collects the colliders and door leaves below one object, has a job turn them into tiles, and
 * gives the finished mesh to `Navigation`. Starting and finishing are separate steps: a scene load
 * polls the job between them, while a blocking build does both in one call. Enabling the component
 * offers its mesh, and disabling withdraws it.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/core/world.h"
#include "platform/navigation/nav_build_job.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider_group.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"

namespace kelmar {
namespace {

// An object that is turned away here takes everything below it along, while one on another layer
// loses only its own colliders and its children are still visited.
void AppendSolids(const Object& object, LayerMask layers, std::vector<ColliderShape>& solids) {
    if (object.Get<NavObstacle>() || object.Get<PhysicsBody>() || object.Get<ColliderGroup>()) return;
    if (object.IsOnLayer(layers))
        for (const Ref<Collider>& collider : object.GetAll<Collider>())
            if (collider->IsEnabled() && !collider->IsTrigger() && !collider->IsPartOfFigure())
                solids.push_back(collider->WorldShape());
    for (const Object* child : object.Children())
        if (child->IsActiveSelf()) AppendSolids(*child, layers, solids);
}

} // namespace

NavSurface::NavSurface(NavSurfaceSettings chosen) : settings(std::move(chosen)) {}
NavSurface::~NavSurface() = default;

void NavSurface::Build(SceneBuild& scene) {
    if (GetWorld().Use<Navigation>().Options().blocking) return Build();
    StartJob();
    // The reference lets the wait end if the component is destroyed meanwhile; otherwise it ends
    // once `FinishJob` has cleared `job`.
    scene.WaitUntil([self = Ref<NavSurface>(this)] {
        if (self && self->job && self->job->IsDone()) self->FinishJob();
        return !self || !self->job;
    });
}

void NavSurface::Build() {
    StartJob();
    FinishJob();
}

void NavSurface::StartJob() {
    NavGeometry geometry{.area = settings.area};
    AppendSolids(GetObject(), settings.layers, geometry.solids);
    if (settings.area.IsEmpty())
        for (const ColliderShape& solid : geometry.solids) geometry.area.Include(BoundsOf(solid));
    // The number is the leaf's index in `geometry.doorways`, from 0, and `IsBlocking` later
    // measures from the centre noted here, so the leaf must stand shut now.
    for (const Ref<NavObstacle>& obstacle : GetObject().GetAllInChildren<NavObstacle>()) {
        obstacle->doorway = static_cast<int>(geometry.doorways.size());
        obstacle->shutCenter = geometry.doorways.emplace_back(obstacle->WorldBox()).center;
    }

    const std::filesystem::path& folder = GetWorld().Use<Navigation>().Options().cacheFolder;
    const bool cached = !folder.empty() && !settings.name.empty();
    job = std::make_unique<NavBuildJob>(std::move(geometry), cached ? folder / (settings.name + ".navmesh") : "");
}

void NavSurface::FinishJob() {
    job->Wait();
    mesh = std::make_shared<NavMesh>(job->Geometry(), job->Tiles(), settings, GetWorld().Use<Physics>());
    loadedFromCache = job->UsedCache();
    job.reset();
    if (IsRunning()) OnEnable();
}

void NavSurface::OnEnable() {
    GetWorld().Use<Navigation>().SetMesh(mesh);
}

void NavSurface::OnDisable() {
    Navigation& navigation = GetWorld().Use<Navigation>();
    // Another surface may have set its own mesh since, and that one must stay.
    if (navigation.CurrentMesh() == mesh) navigation.SetMesh(nullptr);
}

} // namespace kelmar

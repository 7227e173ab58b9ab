#pragma once

#include "platform/core/log.h"
#include "platform/core/world.h"

// The one way by which the game and its content reach the platform: `Use<Physics>()`, `Find<UIManager>()`,
// `Time::Delta()`. The platform and the services never include this; they take what they need as arguments.

namespace kelmar {

/// Puts a world behind the door for as long as it lives. Declare it before the world, which needs the door while it
/// destroys its objects, and call `Open` once the world exists.
class WorldDoor {
public:
    WorldDoor() = default;
    WorldDoor(const WorldDoor&) = delete;
    WorldDoor& operator=(const WorldDoor&) = delete;
    ~WorldDoor() { world = nullptr; }

    void Open(World& target) { world = &target; }

private:
    friend World& TheWorld();

    static inline World* world = nullptr;
};

inline World& TheWorld() {
    return *WorldDoor::world;
}

/// One of the platform's systems.
template <class T>
T& Use() {
    return TheWorld().Use<T>();
}

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    return TheWorld().Find<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    return TheWorld().FindAll<T>(search);
}

inline Ref<Object> FindByName(std::string_view name, Search search = Search::ActiveOnly) {
    return TheWorld().FindByName(name, search);
}

inline std::vector<Ref<Object>> FindAllByTag(std::string_view tag, Search search = Search::ActiveOnly) {
    return TheWorld().FindAllByTag(tag, search);
}

/// Null when the path holds no `T`.
template <class T>
Asset<T> Load(std::string_view path) {
    return TheWorld().GetResources().Load<T>(path);
}

template <class T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
    return TheWorld().GetResources().LoadAll<T>(folder);
}

inline Object& Instantiate(const Template& source, const Spawn& spawn = {}) {
    return TheWorld().Instantiate(source, spawn);
}

/// From the template at a path; a log line and an empty `Ref` when there is none.
Ref<Object> Instantiate(std::string_view path, const Spawn& spawn = {});

namespace Time {

inline constexpr float PHYSICS_STEP = FrameTime::PHYSICS_STEP;

inline float Delta() {
    return TheWorld().Time().delta;
}
/// Seconds of game time since the start.
inline float Now() {
    return static_cast<float>(TheWorld().Time().now);
}

} // namespace Time

namespace Random {

inline float Value() {
    return TheWorld().Random().Value();
}
/// Excludes `max`.
inline int Range(int min, int max) {
    return TheWorld().Random().Range(min, max);
}
inline float Range(float min, float max) {
    return TheWorld().Random().Range(min, max);
}
inline Vec3 InsideUnitSphere() {
    return TheWorld().Random().InsideUnitSphere();
}

} // namespace Random

} // namespace kelmar

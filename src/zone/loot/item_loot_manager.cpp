/*
 * Rolls what a zone's containers hold and creates the crates for air drops and dead players. At
 * creation, and again when the master changes, the containers of the zone are walked and each
 * unfilled one with a loot table gets a roll. The items of a roll become a contents string that
 * goes to the container, which passes it on to the other peers. A roll without items removes the
 * container instead. Both kinds of crate go through one creation step, which gives them contents
 * and a reference number.
 */
#include "zone/loot/item_loot_manager.h"

#include "common/settings/global_settings.h"
#include "online/friends/friends_manager.h"
#include "platform/core/door.h"
#include "platform/physics/physics.h"
#include "platform/relay/relay_client.h"
#include "zone/game/authority.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/horde/horde_mode.h"
#include "zone/loot/car_container.h"
#include "zone/loot/contents_string.h"
#include "zone/loot/item_loot_sync.h"
#include "zone/loot/loot_table.h"

namespace kelmar {
namespace {

/// Per cent, by `Item::Rarity`, before the multiplier.
constexpr std::array<float, 4> RARITY_CHANCES{25, 10, 7.5f, 1.5f};

// Bounds the random search for a free point.
constexpr int AIR_DROP_TRIES = 30;
constexpr float AIR_DROP_CLEARANCE = 4;
constexpr float AIR_DROP_COLUMN = 100;

/// Metres by which a dead player's crate may be raised, and that it then starts above the ground.
constexpr float PLAYER_DROP_LIFT = 1.3f;
constexpr float PLAYER_DROP_GAP = 0.25f;

} // namespace

// A rarity beyond the four buckets makes `at` throw.
ItemLootManager::LootBuckets::LootBuckets(const LootTable& lootTable) {
    for (const Asset<Item>& item : lootTable.items) buckets.at(static_cast<size_t>(item->rarity)).push_back(item);
}

ItemLootManager::Items ItemLootManager::LootBuckets::GenerateItems(float raretyMultiplier) const {
    // One roll for all four, so the rare things come together with the common ones.
    const auto roll = static_cast<float>(Random::Range(1, 101));
    Items items;
    // With the default multiplier of 1.8 the limits are 45, 18, 13.5 and 2.7. A roll of 15 thus
    // draws one item from each of the first two buckets, a roll of 2 draws from all four, and a
    // roll of 60 draws nothing. An empty bucket is passed over.
    for (size_t rarity = 0; rarity < buckets.size(); ++rarity)
        if (roll <= raretyMultiplier * RARITY_CHANCES[rarity] && !buckets[rarity].empty())
            items.push_back(TheWorld().Random().Pick(buckets[rarity]));
    return items;
}

void ItemLootManager::OnCreate() {
    airDropPoints = FindAllByTag(Tags::AIR_DROP_POINT);
    if (GlobalSettings::isMultiplayer) {
        // Must come before the filling below, which already sends through the view and the
        // handlers that this sets up.
        GetObject().Get<ItemLootSync>()->Init();
        // A new master runs the filling again, for containers that the old one had not reached.
        Use<RelayClient>().masterChanged.Subscribe(this, &ItemLootManager::FillContainers);
    }
    FillContainers();
}

/// Those that no master has filled yet.
void ItemLootManager::FillContainers() const {
    if (!DecidesForZone()) return;
    for (const Ref<Object>& container : FindAllByTag(Tags::ITEM_LOOT))
        if (!container->IsAwaitingDestruction()) Place(*container);
}

void ItemLootManager::Place(const Object& parent) const {
    const Ref<Lootable> container = parent.Get<Lootable>();
    // Without a table the container stays unmarked and keeps its contents. Otherwise it is marked
    // before the roll, so a second pass cannot roll it again; the other peers set the same mark
    // when the contents reach them.
    if (!container->lootTable || std::exchange(container->isFilled, true)) return;

    const Items items = LootBuckets(*container->lootTable).GenerateItems(raretyMultiplier);
    if (items.empty()) {
        // In a relay game the object lives on until the message comes back from the server, and
        // the mark set above keeps it from being rolled meanwhile.
        container->DestroyContainer();
        return;
    }
    std::string contents;
    for (const Asset<Item>& item : items)
        ContentsString::Append(contents, item->id, Random::Range(1, item->maxStackSize + 1));
    container->InitContainer(std::move(contents));
    // Reached only by cars that got contents, since an empty one has been removed above.
    if (const Ref<CarContainer> car = container.As<CarContainer>()) car->InitAlarm();
}

Ref<Object> ItemLootManager::GetAirDropPoint() const {
    // The same point may be picked more than once, so an empty result does not prove that all
    // points are taken. With no points at all the loop does not run.
    for (int i = 0; i < AIR_DROP_TRIES && !airDropPoints.empty(); ++i)
        if (const Ref<Object> point = GetWorld().Random().Pick(airDropPoints); IsAirDropPointAvailable(*point))
            return point;
    return {};
}

bool ItemLootManager::IsAirDropPointAvailable(const Object& airDropPoint) {
    const Vec3 point = airDropPoint.Position();
    // Colliders with other tags do not block the point.
    return std::ranges::none_of(
        Use<Physics>().OverlapSphere(point, AIR_DROP_CLEARANCE), [&](const Ref<Collider>& near) {
            const std::string& tag = near->Tag();
            return (tag == Tags::ITEM_LOOT || tag == Tags::ENEMY_BODY_COLLIDER || tag == Tags::PLAYER) &&
                   std::abs(near->GetObject().Position().y - point.y) < AIR_DROP_COLUMN;
        });
}

void ItemLootManager::PlaceAirDrop() {
    if (!DecidesForZone()) return;
    const Ref<Object> point = GetAirDropPoint();
    if (!point) {
        Log::Info("No hay espacio para emplazarlo");
        return;
    }
    GameEventManager& events = *GameEventManager::instance;
    // Set before the crate is created, and left alone when no point was free.
    events.nextAirDropLandingPos = point->Position();
    const std::string contents =
        events.hordeMode ? GenerateHordeAirDropItems(events.hordeMode->round, FriendsManager::GetSquadSize())
                         : GenerateExpeditionAirDropItems();
    // Counted up before use, so the first air drop is 1,000,001, which is also what makes
    // `HasPlacedAirDrop` true. A failed search uses up no number.
    CreateCrate(AIR_DROP_CRATE, point->Position(), contents, ++airDropRefNumber);
}

void ItemLootManager::PlacePlayerDrop(const std::string& itemsInContainer, Vec3 spawnPosition, int actorNumber) const {
    // Ahead of a body on a steep slope the place lies under the ground, from where the crate would fall for good.
    const Ray down{spawnPosition + UP * PLAYER_DROP_LIFT, -UP};
    // The ray starts 1.3 above the place and ends at it, so it finds only ground that lies higher
    // than the place. Ground 0.5 above it puts the crate 0.75 above it; without a hit the position
    // stays as given.
    if (const auto ground = Use<Physics>().Raycast(down, PLAYER_DROP_LIFT, Layers::shootableMask, Among::Obstacles))
        spawnPosition = ground->point + UP * PLAYER_DROP_GAP;
    // Actor 3 gets crate 100,003.
    CreateCrate(PLAYER_DROP_CRATE, spawnPosition, itemsInContainer, PLAYER_DROP_NUMBERS + actorNumber);
}

void ItemLootManager::CreateCrate(const char* path, Vec3 position, const std::string& contents, int refNumber) {
    const Ref<Object> crate = GlobalSettings::isMultiplayer
                                  ? Use<RelayClient>().InstantiateRoomObject(path, position, Euler(0, 0, 0))
                                  : Instantiate(path, {.position = position});
    // If creation yields no object, the contents are dropped quietly.
    if (crate) crate->Get<DynamicLoot>()->InitDynamicContainer(contents, refNumber);
}

} // namespace kelmar

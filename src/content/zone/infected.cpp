/*
 * Turns the infected's table records, names and materials into resources and a spawner.
 * AddInfectedContent registers a record for each type and a template for each name; the functions
 * that load them use the same paths, so it has to run before them. A template's builder dresses
 * the root, then adds navigation, network and state components.
 */
#include "content/zone/infected.h"

#include "content/sounds/sounds.h"
#include "platform/core/door.h"
#include "platform/core/tables.h"
#include "platform/navigation/nav_agent.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_respawn_manager.h"
#include "zone/infected/enemy_state_manager.h"
#include "zone/infected/relay_data_instance.h"
#include "zone/infected/relay_sync_npc.h"

namespace kelmar::content {
namespace {

constexpr char TABLE[] = "infected.json";
/// Centre to centre, at arm's length. Their reach and the range from which they swing are multiples of it.
constexpr float STOPPING_DISTANCE = 1.05f;

std::string RecordPath(InfectedType type) {
    return Enemy::FOLDER + std::string(EnumName(type));
}

Enemy ReadRecord(InfectedType type) {
    // A record is found by its name, which has to equal that of the enum value; the first match
    // wins. The voices are set here, whatever the table holds.
    for (Enemy& record : Use<Tables>().Read<std::vector<Enemy>>(TABLE)) {
        if (record.name != EnumName(type)) continue;
        record.patrolAudioClips = LoadPatrolVoices();
        record.chaseAudioClips = LoadChaseVoices();
        return std::move(record);
    }
    // A type without a record ends in an error that names it, rather than in an empty record.
    throw Tables::Wrong(TABLE, fmt::format("no record is named \"{}\"", EnumName(type)));
}

void BuildInfected(Object& root, std::string_view name) {
    DressAsInfected(root, name);
    root.Add<NavAgent>().stoppingDistance = STOPPING_DISTANCE;
    root.Add<NetworkView>().roomObjectOnly = true;
    root.Add<EnemyStateManager>();
    root.Add<RelayDataInstance>();
    root.Add<RelaySyncNPC>();
}

} // namespace

Asset<Enemy> LoadInfectedRecord(InfectedType type) {
    return Load<Enemy>(RecordPath(type));
}

std::vector<Asset<Template>> LoadInfectedTemplates(InfectedFamily family) {
    std::vector<Asset<Template>> templates;
    for (const std::string& name : InfectedNames(family))
        templates.push_back(Load<Template>(EnemyRespawnManager::TEMPLATE_FOLDER + name));
    return templates;
}

EnemyRespawnManager& AddInfectedSpawner(Object& object) {
    EnemyRespawnManager& spawner = object.Add<EnemyRespawnManager>();
    spawner.zombie01Materials = LoadInfectedMaterials(InfectedFamily::Civilian);
    spawner.zombie03Materials = LoadInfectedMaterials(InfectedFamily::Worker);
    spawner.zombieMilitaryMaterials = LoadInfectedMaterials(InfectedFamily::Military);
    return spawner;
}

void AddInfectedContent(Resources& resources) {
    // The functions registered here capture by copy, because they can be called after the loops
    // have ended.
    for (const InfectedType type : EnumValues<InfectedType>())
        resources.Add<Enemy>(RecordPath(type), [type] { return ReadRecord(type); });
    for (const InfectedFamily family : EnumValues<InfectedFamily>())
        for (const std::string& name : InfectedNames(family))
            resources.AddTemplate(EnemyRespawnManager::TEMPLATE_FOLDER + name,
                                  [name](Object& root) { BuildInfected(root, name); });
}

} // namespace kelmar::content

/*
 * Keeps a local mirror of the signed-in player's account, the store catalogue and the live data.
 * `Init` sends the requests, and each answer fills its own part of the mirror when it arrives.
 * Records that come as text go through `ReadRecord`, and one that cannot be read leaves the old
 * values standing. `UpdateLiveData` also rebuilds the dictionaries that give rewards, fuel, prices
 * and unlock levels by key. `ClearLoginData` resets the player's part when the account is left.
 */
#include "online/backend/backend_manager.h"

#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "online/backend/statistic_names.h"
#include "online/sign_in/backend_auth_service.h"
#include "platform/backend/backend.h"
#include "platform/core/door.h"
#include "platform/core/strings.h"
#include "shelter/cosmetics/cosmetics_panel.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "survivor/clothes/cosmetics.h"

namespace kelmar {
namespace {

// `what` only names the record in the log. The caller has to handle the empty result.
template <class T>
std::optional<T> ReadRecord(std::string_view text, std::string_view what) {
    std::optional<T> record = ParseRecord<T>(text);
    if (!record) Log::Warning("The backend's {} cannot be read", what);
    return record;
}

} // namespace

void BackendManager::OnCreate() {
    if (instance) return;
    instance = this;
    allowRequest = true;
    GetObject().KeepAcrossScenes();
}

// A sign-in without a profile gives an empty nickname. The requests do not wait for each other, so
// no answer may rely on another having arrived.
void BackendManager::Init(const SignInResult& result) {
    PlayerData.nickname = result.profile ? result.profile->displayName : "";
    PlayerData.backendId = result.backendId;
    PlayerData.playerTitleId = result.playerTitleId;
    GetAccountInfo();
    GetPlayerData();
    GetLiveData();
    GetPlayerInventory();
    GetStoreCatalog();
    GetPlayerStatistics();
    GetBackendFriends();
}

void BackendManager::ClearLoginData() {
    BackendAuthService& signIn = BackendAuthService::Instance();
    PlayerData.Reset();
    signIn.UnlinkFromAccount();
    // This also drops the answers that are still to come, which would land in the next player's mirror.
    Use<Backend>().ForgetCredentials();
    signIn.Clear();
    Cosmetics::DeleteKeys();
}

void BackendManager::GetAccountInfo() {
    const auto apply = [this](const AccountInfo& account) { PlayerData.email = account.email; };
    Use<Backend>().GetAccountInfo(WhileAlive(this, apply), OnErrorShared);
}

void BackendManager::GetPlayerData() {
    const auto apply = [this](const UserData& data) {
        // An account with no saved stash keeps the mirror's current one.
        if (!data.contains(SHELTER_STASH)) return;
        UpdateShelterStashLoot(data.at(SHELTER_STASH));
        UpdatePlayerData();
    };
    Use<Backend>().GetUserData(WhileAlive(this, apply), OnErrorShared);
}

void BackendManager::GetPlayerInventory() {
    const auto apply = [this](const Possessions& owned) {
        // A currency missing from the answer keeps its last balance and is not set to zero.
        if (owned.balances.contains(BackendData::COINS)) PlayerData.kelmarCoins = owned.balances.at(BackendData::COINS);
        if (owned.balances.contains(BackendData::POINTS))
            PlayerData.kelmarPoints = owned.balances.at(BackendData::POINTS);
        PlayerData.inventory = owned.items;
        UpdatePlayerData();
    };
    Use<Backend>().GetInventory(WhileAlive(this, apply), OnErrorShared);
}

void BackendManager::GetStoreCatalog() {
    const auto apply = [this](const std::vector<CatalogItem>& catalog) { storeCatalog = catalog; };
    Use<Backend>().GetCatalog(WhileAlive(this, apply), OnErrorShared);
}

void BackendManager::GetPlayerStatistics() {
    const auto apply = [this](const StatisticValues& values) {
        ForEachField(PlayerData.playerStatistics, [&values](std::string_view field, int& counter) {
            // Each counter is looked up by the backend's name for its field, and one the backend
            // does not send stays unchanged.
            if (const auto value = values.find(StatisticName(field)); value != values.end()) counter = value->second;
        });
        UpdatePlayerData();
    };
    Use<Backend>().GetStatistics(WhileAlive(this, apply), OnErrorShared);
}

// Every error is logged, but only a lost connection and a failed save are shown to the player, and
// only while `GlobalMessages` exists.
void BackendManager::OnErrorShared(const BackendError& error) {
    Log::Warning("{}", error.report);
    if (!GlobalMessages::instance) return;
    if (error.code == BackendError::CONNECTION_ERROR)
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Connection_error);
    if (error.code == BackendError::NOT_SAVED)
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Server_could_not_save);
}

// Changes the mirror only. `GetPlayerData` calls `UpdatePlayerData` itself afterwards.
void BackendManager::UpdateShelterStashLoot(std::string_view shelterStashLootStr) {
    if (const auto stash = ReadRecord<BackendData::Loot>(shelterStashLootStr, "stash"))
        PlayerData.shelterStashLoot = *stash;
}

void BackendManager::UpdateShelterStashUI() {
    if (const Ref<ShelterStashUI> screen = Find<ShelterStashUI>()) screen->UpdateShelterStash();
}

void BackendManager::MoveBalance(int64_t change, std::string_view currency) {
    const auto move = [change](int& balance) {
        // The sum is made in 64 bits and then clamped, so it cannot wrap: 2147483000 + 1000
        // becomes 2147483647. Zero is no limit, so a balance can turn negative.
        balance = static_cast<int>(std::clamp<int64_t>(balance + change, INT32_MIN, INT32_MAX));
    };
    if (currency == BackendData::COINS) move(PlayerData.kelmarCoins);
    if (currency == BackendData::POINTS) move(PlayerData.kelmarPoints);
    UpdatePlayerData();
}

// Replaces all the counters at once, where `GetPlayerStatistics` changes only those it receives.
void BackendManager::UpdatePlayerExperience(const PlayerStatistics& receivedStats) {
    PlayerData.playerStatistics = receivedStats;
    UpdatePlayerData();
}

void BackendManager::UpdateLiveData(std::string_view liveDataText, std::string_view pricesText,
                                    std::string_view marketablesText) {
    auto newLiveData = ReadRecord<BackendData::LiveData>(liveDataText, "live data");
    const auto newPrices = ReadRecord<BackendData::Prices>(pricesText, "price list");
    const auto newMarketables = ReadRecord<BackendData::Loot>(marketablesText, "list of unlock levels");
    // All three texts are read before anything is stored, so one bad text leaves the old set whole
    // and new prices never meet old unlock levels.
    if (!newLiveData || !newPrices || !newMarketables) return;
    liveData = std::move(newLiveData);
    prices = *newPrices;
    marketables = *newMarketables;
    SetDictionaries();
    UpdatePlayerData();
}

// `liveData` must be set by now, because the rewards and the scene fuel are read through it
// without a check.
void BackendManager::SetDictionaries() {
    SetDictionaryRewards();
    SetDictionaryRequiredSceneFuel();
    SetDictionaryPrices();
    SetDictionaryMarketables();
}

void BackendManager::SetDictionaryRewards() {
    constexpr std::string_view PREFIX = "Reward";
    // A reward can be absent from new live data, so old entries have to go first. The other
    // dictionaries have a fixed set of keys, and each pass overwrites them all.
    dicRewards.clear();
    ForEachField(liveData->rewards, [&](std::string_view name, const std::optional<BackendData::Reward>& reward) {
        // The key is the number after the prefix: "Reward7" gives 7 and "Reward101" gives 101. A
        // field named otherwise would have no value to take here.
        if (reward) dicRewards[ParseInt(name.substr(PREFIX.size())).value()] = *reward;
    });
}

void BackendManager::SetDictionaryRequiredSceneFuel() {
    ForEachField(liveData->requiredSceneFuel, [this](std::string_view scene, int fuel) {
        // Each field of `RequiredSceneFuel` must be spelt like its scene in the enum, or there is
        // no value to take.
        dicRequiredSceneFuel[ParseEnum<Scenes::Scene>(scene).value()] = fuel;
    });
}

void BackendManager::SetDictionaryPrices() {
    ForEachField(prices, [this](std::string_view id, BackendData::Price price) { dicPrices[std::string(id)] = price; });
}

void BackendManager::SetDictionaryMarketables() {
    int index = 0;
    ForEachField(marketables, [&](std::string_view id, int level) {
        // The fields come in the order of their declaration, so the position decides: `lockPicks`
        // at 51 is the last one in, and `metalParts` at 52 is left out. A new marketable item must
        // go before the resources and raise the count.
        if (index++ < BackendData::Loot::MARKETABLE_COUNT) dicMarketables[std::string(id)] = level;
    });
}

// Adds to the mirror only, and an item already there is not added twice. The cosmetics panel is
// redrawn if one is found.
void BackendManager::AddToLocalInventory(const std::string& itemId) {
    if (IsItemInInventory(itemId)) {
        Log::Info("Ya existe este catalogItem en inventory");
        return;
    }
    PlayerData.inventory.push_back({itemId});
    if (const Ref<CosmeticsPanel> panel = Find<CosmeticsPanel>()) panel->ResetCards();
}

// Null for an unknown id. The pointer leads into `storeCatalog`, so do not keep it past the next
// catalogue answer, which replaces the contents.
const CatalogItem* BackendManager::GetCatalogItem(std::string_view itemId) const {
    const auto item = std::ranges::find(storeCatalog, itemId, &CatalogItem::itemId);
    return item == storeCatalog.end() ? nullptr : &*item;
}

// Coins are tried first, so an item priced in both currencies counts as sold for coins. The result
// is empty for an unknown item or one with neither price.
std::string BackendManager::GetItemCurrencyType(std::string_view itemId) const {
    if (const CatalogItem* item = GetCatalogItem(itemId))
        for (const char* currency : {BackendData::COINS, BackendData::POINTS})
            if (item->VirtualCurrencyPrices.contains(currency)) return currency;
    return {};
}

bool BackendManager::IsItemInInventory(std::string_view itemId) const {
    return std::ranges::find(PlayerData.inventory, itemId, &OwnedItem::itemId) != PlayerData.inventory.end();
}

// Holds `allowRequest` at false for `time` seconds. It only moves the flag, so code that sends
// requests has to check it.
Routine BackendManager::AllowRequest(float time) {
    allowRequest = false;
    co_await Seconds(time);
    allowRequest = true;
}

} // namespace kelmar

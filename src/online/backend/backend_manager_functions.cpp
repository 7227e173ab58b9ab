/*
 * Runs the server-side functions and applies their results to the mirror. The requests only pack
 * their parameters and return; `CallFunction` and `DeleteAccount` send them, and both hand the
 * answer to `OnExecuteCloudFunctionSuccess`. That method knows the function by the result's code
 * alone, not by the request, so answers may come in any order. Amounts and stash contents are
 * taken from the result, not worked out from what was asked.
 */
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/scenes/scene_loader.h"
#include "online/backend/backend_manager.h"
#include "online/backend/statistic_names.h"
#include "online/rewards/rewards_manager.h"
#include "platform/backend/backend.h"
#include "platform/core/door.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/clothes/cosmetics.h"

namespace kelmar {
namespace {

using Code = BackendManager::MessageCode;

// Pairs each listed code with its member's name and searches the pairs in order. A code left out
// of the list in `CodeOf` can't be found by name, only by its value, so a new member of the enum
// has to be added there too.
template <Code... CODES>
std::optional<Code> CodeNamed(std::string_view name) {
    for (const auto& [member, code] : {std::pair{detail::MemberName<CODES>(), CODES}...})
        if (member == name) return code;
    return std::nullopt;
}

/// A code comes as a text: a member's name, or its value.
std::optional<Code> CodeOf(const Json& result) {
    const std::string* text = result["messageValue"].AsString();
    if (!text) return std::nullopt;
    // The value is tried first: "1020" and "BuyItemSuccess" both end as `BuyItemSuccess`. A number
    // that belongs to no member is still cast, but then matches no case in the switch and changes
    // nothing.
    if (const std::optional<int> value = ParseInt(*text)) return static_cast<Code>(*value);
    return CodeNamed<Code::Success, Code::YouAreAlreadyLoggedInToday, Code::GetDailyRewardVirtualCurrencySuccess,
                     Code::GetDailyRewardItemSuccess, Code::GetLiveDataSuccess, Code::UpdateStatsSuccess,
                     Code::UploadNewLootSuccess, Code::SubstractEquipedLootSuccess, Code::BuyItemSuccess,
                     Code::BuyItemFailedNoMoney, Code::SellItemSuccess, Code::SellItemFailedNoItems,
                     Code::BuyCalalogItemSuccess, Code::GrantRewardCoinsSuccess, Code::GrantRewardFuelSuccess,
                     Code::ConsumeFuelSuccess, Code::Cheating, Code::AccountDeletedSuccess, Code::AccountDeletedFailed>(
        *text);
}

// Gives an empty text for a value that is missing or is not a text.
std::string TextOf(const Json& value) {
    return value.AsString() ? *value.AsString() : "";
}

/// A number may also come as a text.
int NumberOf(const Json& value) {
    // A missing value, or a text that is not a number, counts as 0.
    return (value.AsString() ? ParseInt(*value.AsString()) : value.AsInt()).value_or(0);
}

// Walks the fields of `PlayerStatistics` by name, so a new field needs no change here. A total
// that the result lacks becomes 0.
PlayerStatistics StatisticsOf(const Json& result) {
    PlayerStatistics totals;
    ForEachField(
        totals, [&result](std::string_view field, int& total) { total = NumberOf(result[StatisticResultKey(field)]); });
    return totals;
}

// The loot travels as a text that itself holds JSON, not as a nested object.
Json LootParameter(const BackendData::Loot& loot) {
    return Json::Object({{"loot", ToJson(loot).Text()}});
}

Json TradeParameter(const std::string& itemId, int quantity) {
    return Json::Object({{"ItemId", itemId}, {"Quantity", quantity}});
}

// Does nothing while there is no `RewardsManager`; the reward itself has been applied before this
// is called.
void ShowDailyReward(const Json& result) {
    if (RewardsManager::instance) RewardsManager::instance->InitDailyRewards(NumberOf(result["rewardDayValue"]));
}

void AnnounceReward(int rewardNumber) {
    if (RewardsManager::instance) RewardsManager::instance->GrantRewardSuccess(rewardNumber);
}

void ReportFailedDeletion() {
    GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Oops_somethin_wrong);
}

} // namespace

void BackendManager::CallFunction(std::string name, Json parameter) {
    Use<Backend>().CallFunction(std::move(name), std::move(parameter), true,
                                WhileAlive(this, &BackendManager::OnExecuteCloudFunctionSuccess), OnErrorShared);
}

void BackendManager::GetLiveData() {
    CallFunction("getLiveData");
}

void BackendManager::CheckDailyReward() {
    CallFunction("checkConsecutiveLogin");
}

void BackendManager::RequestRewardCoins() {
    CallFunction("getRewardCoins");
}

void BackendManager::RequestRewardFuel() {
    CallFunction("getRewardFuel");
}

void BackendManager::UploadNewLoot(const std::optional<BackendData::Loot>& loot) {
    // No value means that there is no difference to store, so no call is spent on it.
    if (loot)
        CallFunction("uploadNewLoot", LootParameter(*loot));
    else
        Log::Info("no changes dectected in the new loot");
}

void BackendManager::SubstractEquipedLoot(const std::optional<BackendData::Loot>& loot) {
    if (loot) CallFunction("substractEquipedLoot", LootParameter(*loot));
}

void BackendManager::BuyItem(const std::string& itemId, int quantity) {
    CallFunction("buyItem", TradeParameter(itemId, quantity));
}

void BackendManager::SellItem(const std::string& itemId, int quantity) {
    CallFunction("sellItem", TradeParameter(itemId, quantity));
}

void BackendManager::BuyCatalogItem(const std::string& itemId) {
    CallFunction("buyCatalogItem", Json::Object({{"ItemId", itemId}}));
}

void BackendManager::CheckItemsControl() {
    CallFunction("checkItemsControl", Json::Object({{"UsedItems", GetUsedItemsJson()}}));
}

std::string BackendManager::GetUsedItemsJson() {
    BackendData::ItemsData worn;
    // Without a local avatar `worn` keeps its default, and the text is made from that.
    if (const Ref<AvatarSetup> avatar = AvatarSetup::Mine())
        worn.items = avatar->Cosmetics->ExportCurrentEquipmentIds();
    return ToJson(worn).Text();
}

// Sends one game's counts, each under its `StatisticName`. The mirror is left alone until the new
// totals come back with `UpdateStatsSuccess`; adding the counts here as well would get ahead of
// the backend's answer.
void BackendManager::SetPlayerStatistics(const PlayerStatistics& newPlayerStatistics) {
    Json counts = Json::Object();
    ForEachField(newPlayerStatistics,
                 [&counts](std::string_view field, int count) { counts.Set(StatisticName(field), count); });
    CallFunction("updatePlayerStats", std::move(counts));
}

// Goes round `CallFunction` to have its own failure handler. A deletion can fail in two ways: the
// call itself ends in an error, which is handled here, or it succeeds and carries
// `AccountDeletedFailed`, which the switch handles. Both show the same popup.
void BackendManager::DeleteAccount() {
    const auto failed = [](const BackendError& error) {
        OnErrorShared(error);
        // A lost connection has already been shown by `OnErrorShared`.
        if (error.code != BackendError::CONNECTION_ERROR) ReportFailedDeletion();
    };
    Use<Backend>().CallFunction("deletePlayerAccount", {}, true,
                                WhileAlive(this, &BackendManager::OnExecuteCloudFunctionSuccess), failed);
}

void BackendManager::OnAccountDeleted() {
    Log::Info("Account Deleted Success");
    ClearLoginData();
    Find<SceneLoader>()->LoadLogin();
}

void BackendManager::OnExecuteCloudFunctionSuccess(const Json& result) {
    const std::optional<Code> code = CodeOf(result);
    if (!code) return;
    // Read for every code, though only some carry an amount; it is 0 for the rest.
    const int currency = NumberOf(result["currencyValue"]);
    // A result without a stash leaves the present one as it is, instead of emptying it.
    const auto replaceStash = [&] {
        if (const std::string* stash = result["shelterStashValue"].AsString()) UpdateShelterStashLoot(*stash);
    };

    switch (*code) {
        case Code::YouAreAlreadyLoggedInToday: Log::Info("you have already received the daily reward today"); break;
        case Code::GetDailyRewardVirtualCurrencySuccess:
            AddCoins(currency, BackendData::COINS);
            ShowDailyReward(result);
            break;
        case Code::GetDailyRewardItemSuccess:
            replaceStash();
            // No balance moves in this case, so the change has to be announced by hand.
            UpdatePlayerData();
            ShowDailyReward(result);
            break;
        case Code::GetLiveDataSuccess:
            UpdateLiveData(TextOf(result["liveDataValue"]), TextOf(result["allItemPricesValue"]),
                           TextOf(result["marketablesValue"]));
            break;
        case Code::UpdateStatsSuccess: UpdatePlayerExperience(StatisticsOf(result)); break;
        case Code::UploadNewLootSuccess:
            Log::Info("New loot upload Success");
            replaceStash();
            break;
        case Code::SubstractEquipedLootSuccess:
            Log::Info("Substract Equiped Loot Success");
            replaceStash();
            break;
        // The event comes last, so a listener finds the stash and the balance already changed.
        // With a `currencyValue` of 120, `SubstractCoins` moves the balance by -120; a sale of the
        // same amount moves it by 120.
        case Code::BuyItemSuccess:
            replaceStash();
            UpdateShelterStashUI();
            Log::Info("Total spent {}", currency);
            SubstractCoins(currency, BackendData::COINS);
            OnTradeAction.Raise(*code);
            break;
        case Code::SellItemSuccess:
            replaceStash();
            UpdateShelterStashUI();
            Log::Info("Total earned {}", currency);
            AddCoins(currency, BackendData::COINS);
            OnTradeAction.Raise(*code);
            break;
        // A refused trade changes nothing in the mirror; listeners only learn the reason.
        case Code::BuyItemFailedNoMoney:
        case Code::SellItemFailedNoItems: OnTradeAction.Raise(*code); break;
        case Code::BuyCalalogItemSuccess:
            // The currency comes with the result, since a catalogue item need not be paid in
            // coins.
            SubstractCoins(currency, TextOf(result["currencyTypeValue"]));
            OnTradeAction.Raise(Code::BuyItemSuccess);
            AddToLocalInventory(TextOf(result["itemIdValue"]));
            break;
        case Code::GrantRewardCoinsSuccess:
            AddCoins(currency, BackendData::COINS);
            AnnounceReward(BackendData::KELMAR_COINS_REWARD);
            break;
        // Fuel is part of the stash and not a balance, so the whole stash is replaced and the
        // event raised by hand, before the reward is announced.
        case Code::GrantRewardFuelSuccess:
            replaceStash();
            UpdateShelterStashUI();
            UpdatePlayerData();
            AnnounceReward(BackendData::FUEL_REWARD);
            break;
        case Code::AccountDeletedSuccess: OnAccountDeleted(); break;
        case Code::AccountDeletedFailed:
            Log::Warning("Account Deleted Failed");
            ReportFailedDeletion();
            break;
        case Code::Cheating: Log::Warning("Cheating"); break;
        // Nothing in the mirror depends on these two. They are listed so that every member of the
        // enum has its case.
        case Code::Success:
        case Code::ConsumeFuelSuccess: break;
    }
}

} // namespace kelmar

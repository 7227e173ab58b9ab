/*
 * Shows which items the reached level unlocks, and which the two levels after it will. Init asks
 * SetupUnlocks to fill one card per level; this gathers the level's items, turns them into names
 * and icons, and hides a card that would be empty. Each card starts out locked, and only the one
 * for the reached level is then unlocked, with its sound and animation. The window opens if at
 * least one card has content.
 */
#include "zone/summary/unlocks.h"

#include <algorithm>

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/widgets/colors.h"
#include "common/widgets/ui_helper.h"
#include "online/backend/backend_manager.h"
#include "online/levels/level.h"
#include "platform/animation/animator.h"
#include "platform/core/record.h"
#include "platform/core/strings.h"
#include "shelter/stash/resources_helper.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

constexpr int MOST_PICTURES_IN_A_ROW = 3;

} // namespace

void ItemUnlocksCard::Init(const std::vector<std::string>& names, const std::vector<Asset<ui::Sprite>>& sprites,
                           const std::string& levelText) {
    SetSprites(sprites);
    SetNames(names);
    itemLevelText->SetText("LV " + levelText);
    // A filled card is locked at first, so Unlock has to be called after Init, or the lock would
    // cover the card again.
    lockImage->GetObject().SetActive(true);
}

void ItemUnlocksCard::SetSprites(const std::vector<Asset<ui::Sprite>>& sprites) {
    for (Object* const old : itemImagesGridParent->Children()) old->Destroy();
    for (const Asset<ui::Sprite>& sprite : sprites) {
        ui::Image& picture = itemImagesGridParent->AddChild("ItemImage").Add<ui::Image>();
        picture.sprite = sprite;
        picture.keepsAspect = true;
    }
    ui::Grid& grid = *itemImagesGridParent->Get<ui::Grid>();
    // The lower bound of 1 keeps the division below from dividing by zero when there are no
    // sprites. A parent 300 wide gives one sprite a cell of 300, two sprites cells of 150, and
    // five sprites cells of 100 in rows of three.
    grid.columns = std::clamp(static_cast<int>(sprites.size()), 1, MOST_PICTURES_IN_A_ROW);
    const float width = ui::Rectangle::Of(*itemImagesGridParent->Parent()).ActualSize().x;
    grid.cellSize = Vec2{width / static_cast<float>(grid.columns)};
}

void ItemUnlocksCard::SetNames(const std::vector<std::string>& names) {
    itemNameText->SetText(Join(names, ", "));
}

void ItemUnlocksCard::Unlock() {
    lockImage->GetObject().SetActive(false);
    frameImage->color = Colors::GetColor32(Colors::buttonYellow);
    GetObject().Get<Animator>()->SetEnabled(true);
    AudioManager::instance->PlaySfxUI(AudioManager::ITEMS_UNLOCKED);
}

// The backend's record supplies the order, its dictionary the level, and the catalogue the item
// itself. An id missing from either of the last two is skipped.
std::vector<Asset<Item>> Unlocks::GetItemFromLevel(int level) {
    const BackendManager& backend = *BackendManager::instance;
    const std::vector<Asset<Item>> catalogue = ResourcesHelper::GetAllItems().InOrder();
    std::vector<Asset<Item>> items;
    // In the order in which the unlock levels are listed, not the catalogue's.
    ForEachField(backend.marketables, [&](std::string_view id, int /*level*/) {
        const auto entry = backend.dicMarketables.find(id);
        // The sign of a stored level is ignored: for level 4, entries of both 4 and -4 match.
        if (entry == backend.dicMarketables.end() || (entry->second != level && entry->second != -level)) return;
        const auto item = std::ranges::find_if(catalogue, [&](const Asset<Item>& each) { return each->id == id; });
        if (item != catalogue.end()) items.push_back(*item);
    });
    return items;
}

void Unlocks::OnCreate() {
    closeButton->onClick.Subscribe(this, &Unlocks::OnCloseButtonClicked);
    ShowHide(false);
}

void Unlocks::ShowHide(bool state) {
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), state);
}

void Unlocks::Init() {
    // The stored level number is one below the level as it is shown. A stored 4 gives cards for
    // levels 5, 6 and 7.
    const int shownLevel = GameManager::Level->GetLevelNumber() + 1;
    // The three results are kept in variables because calling SetupUnlocks inside the condition
    // would stop at the first true one and leave the other cards unfilled.
    const bool now = SetupUnlocks(shownLevel, *unlockItemCard, true);
    const bool next = SetupUnlocks(shownLevel + 1, *nextUnlockItemCard_01, false);
    const bool later = SetupUnlocks(shownLevel + 2, *nextUnlockItemCard_02, false);
    if (now || next || later) ShowHide(true);
}

bool Unlocks::SetupUnlocks(int level, ItemUnlocksCard& card, bool isUnlock) {
    std::vector<std::string> names;
    std::vector<Asset<ui::Sprite>> sprites;
    // Names and icons are added in the same pass, so both lists follow the same order.
    for (const Asset<Item>& item : GetItemFromLevel(level)) {
        names.push_back(Languages::Language->GetString(item->id));
        sprites.push_back(item->icon);
    }
    card.GetObject().SetActive(!names.empty());
    // An empty card is already inactive here, and returning false lets Init leave the window
    // closed if the other two are empty as well.
    if (names.empty()) return false;
    card.Init(names, sprites, std::to_string(level));
    if (isUnlock) card.Unlock();
    return true;
}

} // namespace kelmar

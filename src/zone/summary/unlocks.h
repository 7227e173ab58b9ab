#pragma once

#include <string>
#include <vector>

#include "common/widgets/show_hide.h"
#include "platform/ui/widgets.h"
#include "survivor/items/item.h"

namespace kelmar {

/// The items that one level unlocks. Its object has an animator, which is disabled until the card is unlocked.
class ItemUnlocksCard final : public Component {
public:
    void Init(const std::vector<std::string>& names, const std::vector<Asset<ui::Sprite>>& sprites,
              const std::string& levelText);
    void Unlock();

    Ref<ui::Text> itemNameText, itemLevelText;
    /// Has a grid, whose square cells share the width of its own parent.
    Ref<Object> itemImagesGridParent;
    Ref<ui::Image> lockImage, frameImage;

private:
    void SetSprites(const std::vector<Asset<ui::Sprite>>& sprites);
    void SetNames(const std::vector<std::string>& names);
};

/// What the level just reached has unlocked at the trader, and what the next two will. Its object has a canvas group.
class Unlocks final : public Component, public IShowHide {
public:
    /// For a level as it is shown, from 1.
    static std::vector<Asset<Item>> GetItemFromLevel(int level);

    void OnCreate() override;
    void ShowHide(bool state) override;

    /// Stays hidden when none of the three levels unlocks anything.
    void Init();
    void OnCloseButtonClicked() { ShowHide(false); }

    Ref<ItemUnlocksCard> unlockItemCard, nextUnlockItemCard_01, nextUnlockItemCard_02;
    Ref<ui::Button> closeButton;

private:
    /// Returns whether the card has anything to show.
    static bool SetupUnlocks(int level, ItemUnlocksCard& card, bool isUnlock);
};

} // namespace kelmar

#pragma once

#include <optional>

#include "common/widgets/selectors.h"
#include "platform/ui/widgets.h"
#include "survivor/clothes/cloth.h"

namespace kelmar {

class CosmeticsPanel;

/// One cloth in the cosmetics tab, with arrows through its variants. A cloth without variants or without a name
/// stands for the bare part.
class ItemCard final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Makes it the panel's current card, and so puts its cloth on the figure.
    void Select();
    void UnSelect();

    Asset<kelmar::Cloth> Cloth;
    int VariantIndex = 0;

    Ref<ui::Text> nameText, orderText;
    /// Its parent is hidden with it.
    Ref<ui::Image> colorImage;
    Ref<ui::Button> nextButton, backButton;
    Color selectedColor;

private:
    void Display();
    void OnNextClick() { ShowVariant(selector->OnNextClick()); }
    void OnBackClick() { ShowVariant(selector->OnBackClick()); }
    void ShowVariant(int index);
    void OnCardClick();
    void SetColor(Color color);

    Ref<kelmar::CosmeticsPanel> CosmeticsPanel;
    Ref<ui::Button> button;
    Color unSelectedColor;
    std::optional<ArrowSelectorBase> selector;
};

} // namespace kelmar

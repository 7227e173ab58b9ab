#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"

namespace kelmar {

/// Pages with a forward and a back arrow. The page is not clamped: the arrows are hidden at the ends.
class ArrowSelectorBase {
public:
    ArrowSelectorBase(Ref<Object> rightButton, Ref<Object> leftButton, int pageCount);

    /// Both return the new page.
    int OnNextClick();
    int OnBackClick();
    void OnForceClick(int index);
    /// Leaves the arrows as they are.
    int Select(int index) { return indexOnView = index; }
    void Reset() { OnForceClick(0); }

    void CheckButtonRangeState() const;
    bool IsNextButtonOutOfRange() const { return indexOnView + 1 >= arrayLength; }
    bool IsBackButtonOutOfRange() const { return indexOnView - 1 < 0; }

    Ref<Object> nextBtn;
    Ref<Object> backBtn;
    int arrayLength;
    int indexOnView = 0;
};

/// A quantity from 1 to a maximum that moves in whole steps.
class QuantitySelectorBase {
public:
    QuantitySelectorBase(Ref<ui::Button> increment, Ref<ui::Button> decrement)
        : incrementButton(increment), decrementButton(decrement) {}

    /// `step` is at least 1.
    void Init(int max, int step);
    /// Both move to the next multiple of the step, up or down, and return the new quantity: with step 10,
    /// 95 goes down to 90 and 1 goes up to 10.
    int OnIncrementClick() { return MoveTo((quantityIndex + quantityStep) / quantityStep * quantityStep); }
    int OnDecrementClick() { return MoveTo((quantityIndex - 1) / quantityStep * quantityStep); }
    void CheckRange();

    Ref<ui::Button> incrementButton;
    Ref<ui::Button> decrementButton;
    int quantityIndex = 1;
    int maxQuantity = 1;
    int quantityStep = 1;

private:
    int MoveTo(int quantity);
};

/// Tabs of which the selected one cannot be pressed.
class TabSelectorBase {
public:
    /// Selects the first.
    TabSelectorBase(std::vector<Ref<ui::Button>> tabs, bool animated, bool framed);

    void Select(Ref<ui::Button> button);
    void Deselect(Ref<ui::Button> button) const;
    void SetAnimationState(Ref<ui::Button> button, bool state) const;
    void Reset() { Select(buttons.at(0)); }
    /// The selected button's object name.
    const std::string& GetButtonOnView() const { return buttonOnView->GetObject().Name(); }

    std::vector<Ref<ui::Button>> buttons;
    Ref<ui::Button> buttonOnView;
    /// Each tab has an animator on or inside it.
    bool animatedSelection;
    /// That animator's object is a frame, with a canvas group, shown over the selected tab.
    bool hasSelectionFrame;
};

} // namespace kelmar

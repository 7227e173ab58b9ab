/*
 * Keeps the state of three kinds of selector and makes their buttons match it. Arrows and
 * quantities store the new position and then refresh their buttons from it, while tabs release the
 * old button before taking the new one. Arrows at an end are hidden; quantity buttons and the
 * selected tab only stop reacting.
 */
#include "common/widgets/selectors.h"

#include "common/widgets/ui_helper.h"
#include "platform/animation/animator.h"

namespace kelmar {

ArrowSelectorBase::ArrowSelectorBase(Ref<Object> rightButton, Ref<Object> leftButton, int pageCount)
    : nextBtn(rightButton), backBtn(leftButton), arrayLength(pageCount) {
    CheckButtonRangeState();
}

int ArrowSelectorBase::OnNextClick() {
    OnForceClick(indexOnView + 1);
    return indexOnView;
}

int ArrowSelectorBase::OnBackClick() {
    OnForceClick(indexOnView - 1);
    return indexOnView;
}

void ArrowSelectorBase::OnForceClick(int index) {
    indexOnView = index;
    CheckButtonRangeState();
}

// Of 3 pages, page 0 shows only the next arrow and page 2 only the back arrow; a single page hides
// both.
void ArrowSelectorBase::CheckButtonRangeState() const {
    nextBtn->SetActive(!IsNextButtonOutOfRange());
    backBtn->SetActive(!IsBackButtonOutOfRange());
}

void QuantitySelectorBase::Init(int max, int step) {
    quantityIndex = 1;
    maxQuantity = max;
    quantityStep = step;
    CheckRange();
}

int QuantitySelectorBase::MoveTo(int quantity) {
    quantityIndex = quantity;
    CheckRange();
    return quantityIndex;
}

void QuantitySelectorBase::CheckRange() {
    incrementButton->interactable = quantityIndex < maxQuantity;
    // The lower bound is applied last, so even a maximum of 0 gives 1. With step 10 and maximum
    // 25, going up from 20 asks for 30 and gets 25; going down from 10 asks for 0 and gets 1.
    quantityIndex = std::max(std::min(quantityIndex, maxQuantity), 1);
    decrementButton->interactable = quantityIndex > 1;
}

TabSelectorBase::TabSelectorBase(std::vector<Ref<ui::Button>> tabs, bool animated, bool framed)
    : buttons(std::move(tabs)), animatedSelection(animated), hasSelectionFrame(framed) {
    // Brings the tabs to one common state before the first is selected. The list must not be
    // empty, as Reset uses at(0), which throws.
    for (const Ref<ui::Button>& button : buttons) Deselect(button);
    Reset();
}

void TabSelectorBase::Select(Ref<ui::Button> button) {
    // Comes first, so that selecting the tab already on view leaves it selected. On the first call
    // there is none, and Deselect returns.
    Deselect(buttonOnView);
    buttonOnView = button;
    button->interactable = false;
    SetAnimationState(button, true);
}

void TabSelectorBase::Deselect(Ref<ui::Button> button) const {
    if (!button) return;
    button->interactable = true;
    SetAnimationState(button, false);
}

void TabSelectorBase::SetAnimationState(Ref<ui::Button> button, bool state) const {
    if (!animatedSelection) return;
    const Ref<Animator> animator = button->GetObject().GetInChildren<Animator>();
    // With a frame, the selected tab's frame is shown; without one, the selected tab's animator is
    // switched off and the others run.
    if (hasSelectionFrame)
        UIHelper::ShowHide(animator->GetObject().Get<ui::CanvasGroup>(), state);
    else
        animator->SetEnabled(!state);
}

} // namespace kelmar

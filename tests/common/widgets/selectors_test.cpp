/*
 * Tests the logic behind three kinds of selector: arrows through pages, a quantity with plus and
 * minus, and tabs. They are plain objects that act on the buttons handed to them, so the tests
 * call the click methods directly and look at which buttons are active or interactable.
 */
#include "common/widgets/selectors.h"

#include <gtest/gtest.h>

#include "support/ui_player.h"

namespace kelmar {
namespace {

class Selectors : public testing::Test, protected TestWorld {
protected:
    Selectors() { ProvideUi(world); }

    Ref<ui::Button> NewButton(const char* name = "button") { return world.Create(name).Add<ui::Button>(); }
};

TEST_F(Selectors, HideTheArrowsAtTheEnds) {
    Object& next = world.Create("next");
    Object& back = world.Create("back");
    const auto shown = [&] { return std::pair(back.IsActive(), next.IsActive()); };
    // A single page is the first and the last at once, so both arrows go.
    const ArrowSelectorBase single(next, back, 1);
    EXPECT_EQ(shown(), std::pair(false, false));

    ArrowSelectorBase pages(next, back, 3);
    EXPECT_EQ(shown(), std::pair(false, true));
    // Pages count from 0: two clicks lead from 0 to 2, the last of three.
    pages.OnNextClick();
    EXPECT_EQ(pages.OnNextClick(), 2);
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(Selectors, StepAQuantityInWholeStepsWithinItsRange) {
    QuantitySelectorBase quantity(NewButton(), NewButton());
    // The maximum is 25 and the step 10. The quantity starts at 1, but the first step goes to 10
    // and not 11, because steps land on multiples.
    quantity.Init(25, 10);
    for (const int expected : {10, 20, 25}) EXPECT_EQ(quantity.OnIncrementClick(), expected);
    EXPECT_FALSE(quantity.incrementButton->interactable);
    // From a maximum between two steps, down goes to the step below it, not one further.
    for (const int expected : {20, 10, 1}) EXPECT_EQ(quantity.OnDecrementClick(), expected);
    EXPECT_FALSE(quantity.decrementButton->interactable);

    // A maximum of 0 still leaves the quantity at 1, its lowest value.
    quantity.Init(0, 1);
    EXPECT_EQ(quantity.quantityIndex, 1);
    EXPECT_FALSE(quantity.incrementButton->interactable);
}

TEST_F(Selectors, LetEveryTabBePressedButTheSelectedOne) {
    TabSelectorBase tabs({NewButton("a"), NewButton("b")}, false, false);
    EXPECT_EQ(tabs.GetButtonOnView(), "a");
    tabs.Select(tabs.buttons[1]);
    EXPECT_TRUE(tabs.buttons[0]->interactable);
    EXPECT_FALSE(tabs.buttons[1]->interactable);
}

} // namespace
} // namespace kelmar

/*
 * Builds small interfaces on a canvas and checks where rectangles land, what the pointer hits and
 * what is drawn. Layout tests compare the places that stacks, grids and scaling give; drawing
 * tests read a snapshot or the triangles of a draw list. Heights count upwards from the bottom, so
 * a first row has the larger y.
 */
#include "platform/render/draw_list.h"
#include "ui_fixture.h"

namespace kelmar::ui {
namespace {

using UiLayout = UiFixture;

TEST_F(UiLayout, TheReferenceFitsEveryWindowAndCornersStayInTheCorners) {
    Object& corner = canvas.AddChild("Corner");
    Rectangle::Of(corner).Place(Align::TopRight, {-20, -20}, {100, 50});
    // The scale is the smaller of width / 1280 and height / 720: 1024 by 768 gives 0.8 rather than
    // 1.07, and 2520 by 1080 gives 1.5 rather than 1.97.
    for (const auto& [window, scale] :
         {std::pair{PixelSize{800, 450}, 0.625f}, {{1024, 768}, 0.8f}, {{2520, 1080}, 1.5f}}) {
        world.Use<Screen>().SetNativeSize(window);
        ExpectRect(PlaceOf(corner), window.ToVec2() - Vec2{120, 70} * scale, window.ToVec2() - 20 * scale);
    }
}

TEST_F(UiLayout, ScaleAndTurnApplyAboutThePivotAlsoToThePointer) {
    Object& bar = AddButton(canvas, "bar", {200, 200}, {100, 20}).GetObject();
    bar.SetLocalScale(Vec3{2}).SetLocalRotation(Euler(0, 0, 90));
    // Doubled, the bar is 200 by 40. A quarter turn about its lower left corner at (200, 200)
    // sends its length upwards and its height to the left.
    ExpectRect(PlaceOf(bar), {160, 200}, {200, 400});
    // Inside the bar as it was before scaling and turning, so it must miss.
    player.Tap({250, 210});
    EXPECT_EQ(clicks, "");
    player.Tap({180, 390});
    EXPECT_EQ(clicks, "bar");
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndPassesOverWhatIsGone) {
    Object& row = AddBox(canvas, "Row", {}, {440, 100});
    row.Add<Stack>(Stack::Direction::Row, 10).padding = 10;
    Object& fixed = AddBox(row, "Fixed", {}, {100, 40});
    Object& inactive = AddBox(row, "Inactive").SetActive(false);
    AddBox(row, "Doomed").Destroy();
    Object& third = row.AddChild("Third");
    Object& rest = row.AddChild("Rest");
    Rectangle::Of(rest).share = 2;

    // Of 440, the padding takes 20, the fixed box 100 and the two gaps 20. The 300 left are shared
    // 1 to 2, which gives 100 and 200; the inactive and destroyed boxes take neither room nor gap.
    ExpectRect(PlaceOf(fixed), {10, 50}, {110, 90});
    ExpectRect(PlaceOf(third), {120, 10}, {220, 90});
    ExpectRect(PlaceOf(rest), {230, 10}, {430, 90});
    EXPECT_EQ(Rectangle::Of(inactive).ActualSize(), Vec2(100, 100));
}

TEST_F(UiLayout, AColumnGrowsWithItsWrappedTextEvenWhenThatIsScaled) {
    Object& column = AddBox(canvas, "Column", {}, {200, 0});
    column.Add<Stack>(Stack::Direction::Column);
    Rectangle::Of(column).fitHeight = true;
    Text& text = column.AddChild("Text").Add<Text>();
    text.GetRectangle().fitHeight = true;
    const float line = text.style.size * Fonts::LINE_HEIGHT;

    text.SetText("shelter valley");
    EXPECT_NEAR(PlaceOf(column).Size().y, line, 0.01f);
    text.GetObject().SetLocalScale(Vec3{2});
    text.GetRectangle().reservesScaledSize = true;
    // At double scale the text has only 100 of its own units for the width of 200, so it wraps
    // into two lines, each twice as high.
    ExpectRect(PlaceOf(column), {0, 0}, {200, 4 * line});
    ExpectRect(PlaceOf(text.GetObject()), {0, 0}, {200, 4 * line});
}

TEST_F(UiLayout, AGridTakesAsManyColumnsAsFit) {
    Object& area = AddBox(canvas, "Grid", {}, {350, 0});
    Rectangle::Of(area).fitHeight = true;
    Grid& grid = area.Add<Grid>(Vec2{100, 50}, Vec2{10});
    for (int i = 0; i < 5; ++i) area.AddChild("Cell");
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 350, and a fourth would need 430. Five
    // cells make two rows, so the area grows to 110 high.
    ExpectRect(PlaceOf(*area.Child(2)), {220, 60}, {320, 110});
    ExpectRect(PlaceOf(*area.Child(4)), {110, 0}, {210, 50});
    grid.fillsWidth = true;
    // The cells now share (350 - 20) / 3 = 110 each, and the third starts at 2 * 120 = 240.
    ExpectRect(PlaceOf(*area.Child(2)), {240, 60}, {350, 110});
}

using UiDrawing = UiFixture;

TEST_F(UiDrawing, GroupsFadeTheirTreesUnlessAGroupStandsAlone) {
    CanvasGroup& outer = canvas.AddChild("Outer").Add<CanvasGroup>();
    CanvasGroup& inner = AddBox(outer.GetObject().AddChild("Between"), "Inner").Add<CanvasGroup>();
    outer.alpha = inner.alpha = 0.5f;
    // Both groups multiply, 0.5 * 0.5, even though the object between them has none.
    EXPECT_EQ(system.TakeSnapshot().Graphics().at(0).alpha, 0.25f);
    outer.alpha = 0;
    EXPECT_TRUE(system.TakeSnapshot().Graphics().empty());
    inner.SetIgnoresParentGroups(true);
    // The outer group is still at 0, so only the inner alpha counts.
    EXPECT_EQ(system.TakeSnapshot().Graphics().at(0).alpha, 0.5f);
}

TEST_F(UiDrawing, ASpriteIsMadeOnceAndOnlyWhenItIsDrawn) {
    int made = 0;
    Object& icon = AddButton(canvas, "Icon").GetObject();
    icon.Get<Image>()->keepsAspect = true;
    icon.Get<Image>()->sprite = MakeSprite([&made] { return ++made, Picture(20, 10); });
    // The press must find the button by its rectangle, without having the picture made.
    player.Press("Icon");
    EXPECT_EQ(made, 0);

    DrawList list;
    system.Draw(list);
    system.Draw(list);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(list.Vertices().at(0).position, Vec2(100, 75));
}

TEST_F(UiDrawing, AFillCoversItsPartOfTheImage) {
    Image& image = *AddBox(canvas, "Gauge").Get<Image>();
    for (const float amount : {0.0f, 0.125f, 0.5f, 0.625f, 1.0f}) {
        image.fillAmount = amount;
        DrawList list;
        system.Draw(list);
        float covered = 0;
        const auto corner = [&](size_t i) { return Vec3(list.Vertices()[list.Indices()[i]].position, 0); };
        // Adds up the area of the triangles whatever their winding. Overlapping ones would count
        // twice, so they must meet without overlap: 0.125 of the image is 1250 of 10000.
        for (size_t i = 0; i < list.Indices().size(); i += 3)
            covered += Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        EXPECT_NEAR(covered, amount * 100 * 100, 1) << amount;
    }
}

} // namespace
} // namespace kelmar::ui

#include "content/ui/builders.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "content/ui/level_icons.h"
#include "support/ui_player.h"

namespace kelmar::content {
namespace {

class Widgets : public testing::Test, public TestWorld {
protected:
    void Send(std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes) input.ReportTyping(keystroke);
        RunFrames(1);
    }

    ui::UiSystem& system = ProvideUi(world);
    Input& input = world.Use<Input>();
    Widget<ui::Canvas> canvas = MakeCanvas(world.Create("Canvas"), 0);
    WindowParts window = AddWindow(canvas, "Window", "Title", {500, 0});
    UiPlayer player{*this};
};

TEST_F(Widgets, AFieldEditsByCharacterAndShowsWordsLiterally) {
    const auto field = AddField(window.body, "Name", "Your name");
    field->maxCharacters = 8;
    player.Press("Your name");
    Send({"Ёжx", Key::Backspace, Key::Home, "<b>\n", Key::Right, Key::Delete, Key::End, Key::Delete, "éèêëē"});
    EXPECT_EQ(field->GetText(), "<b>Ёéèêë");
    EXPECT_EQ(player.ShownTexts(), (std::vector<std::string>{"Title", "<b>Ёéèêë"}));
}

TEST_F(Widgets, TabWalksTheFieldsInReachAndTypingMutesTheKeys) {
    AddField(canvas, "Covered", "").GetObject().SetSiblingIndex(0);
    const auto mail = AddField(window.body, "Mail", "");
    AddField(window.body, "Inactive", "").Inactive();
    const auto password = AddPasswordField(window.body, "Password", "");
    player.Press("Mail");
    input.ReportKey(Key::W, true);
    Send({"a", Key::Tab, "secret", Key::Tab, "b"});
    EXPECT_EQ(mail->GetText(), "ab");
    EXPECT_EQ(password->GetText(), "secret");
    EXPECT_TRUE(player.IsShown("••••••"));
    EXPECT_FALSE(input.IsDown(Key::W));

    window.root.Hidden();
    RunFrames(1);
    Send({"c"});
    EXPECT_EQ(mail->GetText(), "ab");
    EXPECT_TRUE(input.IsDown(Key::W));
}

TEST_F(Widgets, TheCaretOfALongTextStaysInItsField) {
    const auto field = AddField(window.body, "Name", "");
    player.Press("Name");
    for (const Keystroke& keystroke : {Keystroke(std::string(90, 'W')), Keystroke(Key::Home)}) {
        Send({keystroke});
        EXPECT_TRUE(field.GetRectangle().ScreenRect().Contains(field->caret->ScreenRect().Center()));
    }
}

TEST_F(Widgets, ASliderReportsWhileDraggedAndOnceOnRelease) {
    const auto slider = AddSlider(window.body, "View", 100, 300);
    int releases = 0;
    slider->onReleased.Subscribe(&*slider, [&] { ++releases; });
    player.Hold("View");
    EXPECT_NEAR(slider->Value(), 200, 1);
    player.Move({2000, 100});
    EXPECT_EQ(slider->Value(), 300);
    EXPECT_EQ(releases, 0);
    player.Lift();
    EXPECT_EQ(releases, 1);
    player.Slide("View", 0.25f);
    EXPECT_NEAR(slider->Value(), 150, 1);
}

TEST_F(Widgets, ADropdownOpensOverLaterWidgetsAndInsideTheWindow) {
    const auto region = AddDropdown(window.body, "Region", {"South", "North", "East"});
    const auto toggle = AddToggle(window.body, "Counter", "Show FPS");
    std::vector<int> changes;
    region->onValueChanged.Subscribe(&*region, [&](int index) { changes.push_back(index); });

    player.Choose("Region", "North");
    player.Press("Region");
    EXPECT_FALSE(player.CanPress("Title"));
    player.Tap({10, 10});
    EXPECT_FALSE(player.IsShown("East"));
    EXPECT_FALSE(toggle->IsOn());
    player.Press("Show FPS");
    EXPECT_TRUE(toggle->IsOn());

    window.panel.At(Align::Bottom);
    player.Choose("Region", "East");
    EXPECT_EQ(changes, (std::vector{1, 2}));
}

TEST_F(Widgets, APlayerReachesWhatIsScrolledAwayButNotWhatIsCovered) {
    const ScrollParts list = AddScrollList(window.body, "List");
    list.view.Height(200);
    int pressed = -1;
    for (int i = 0; i < 20; ++i)
        AddButton(list.content, "Entry", fmt::format("Item {}", i))->onClick.Subscribe(&*list.view, [&pressed, i] {
            pressed = i;
        });
    player.Press("Item 17");
    EXPECT_EQ(pressed, 17);

    AddShade(canvas, "Dialog");
    EXPECT_NONFATAL_FAILURE(player.Press("Item 3"), "lands on Canvas/Dialog");
    EXPECT_NONFATAL_FAILURE(player.Press("Item 99"), "is not shown");
}

TEST_F(Widgets, LabelFaultsAreFoundInEveryLanguageAndInHiddenPanels) {
    const char* ok = "Quit";
    AddButton(window.body, "Fine", {ok, ok, ok, ok, ok, ok, "Spiel verlassen", "Выйти"}).Width(140);
    EXPECT_EQ(LabelFaults(world), std::vector<std::string>{});

    AddButton(window.body, "Tight", {ok, ok, ok, ok, ok, ok, "Spielverlassensbestätigung", ok}).Width(140).Inactive();
    AddLabel(window.body, "Next →");
    const std::vector<std::string> faults = LabelFaults(world);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("U+2192"), std::string::npos);
    EXPECT_NE(faults[1].find("Spielverlassens"), std::string::npos);
}

TEST(Pictograms, EachIsDrawnWholeAndUnlikeTheOthers) {
    std::vector<Asset<ui::Sprite>> sprites;
    for (int i = 0; i < static_cast<int>(Pictogram::Count); ++i) sprites.push_back(SpriteOf(static_cast<Pictogram>(i)));
    Resources resources;
    AddLevelIcons(resources);
    for (const int level : {1, 5, 10, 20, 30, 40, 50, 100})
        sprites.push_back(resources.Load<ui::Sprite>(fmt::format("LevelSprites/{}_level_icon", level)));

    for (size_t i = 0; i < sprites.size(); ++i) {
        ASSERT_TRUE(sprites[i]) << i;
        const Picture& picture = *sprites[i]->GetPicture();
        const int last = picture.width - 1;
        int rim = 0;
        for (int k = 0; k <= last; ++k)
            rim += picture.At(k, 0).a + picture.At(k, last).a + picture.At(0, k).a + picture.At(last, k).a;
        EXPECT_EQ(rim, 0) << "picture " << i << " is cut at its edge";
        for (size_t other = 0; other < i; ++other)
            EXPECT_FALSE(picture.pixels == sprites[other]->GetPicture()->pixels) << i << " and " << other;
    }
}

} // namespace
} // namespace kelmar::content

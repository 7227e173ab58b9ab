/*
 * Draws the game's interface widgets over a misty wood and saves the result. SetStage prepares the
 * interface, icons, backdrop and canvas, and the Build functions then fill that canvas with a
 * settings window, a stash panel and touch controls in assorted states. One test shows them all
 * together and checks the labels, another squeezes two of the groups into a small window, and the
 * last lays out the pictograms and some rank icons.
 */
#include "content/kit/model.h"
#include "content/ui/backgrounds.h"
#include "content/ui/builders.h"
#include "content/ui/level_icons.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "support/screenshot.h"
#include "support/studio.h"
#include "support/ui_player.h"

namespace kelmar::content {
namespace {

/// A misty wood to stand behind the widgets.
void BuildWood(Studio& studio) {
    Model wood;
    // The grass box is 1 thick and centred at -0.5, so its top is at 0. The soil box is centred at
    // 0 and rises 0.05 above that, which keeps the two surfaces from flickering through each
    // other.
    wood.Add(Box({400, 1, 400}).At(0, -0.5f, 0), palette::GRASS);
    wood.Add(Box({5, 0.1f, 400}), palette::SOIL);
    // The fixed seed gives the same wood on each run, so pictures can be compared. Adding or
    // reordering draws below changes the trees that follow.
    RandomGenerator random(7);
    for (int i = 0; i < 260; ++i) {
        // Even trees go to the right and odd ones to the left, at least 5 from the centre line.
        // The path reaches only 2.5 to each side, so the trunks leave it free.
        const float x = random.Range(5.0f, 70.0f) * (i % 2 == 0 ? 1.0f : -1.0f);
        const float z = random.Range(4.0f, 130.0f);
        const float height = random.Range(6.0f, 11.0f);
        wood.Add(Cylinder(0.25f, 2, 6).At(x, 0, z), palette::BARK);
        // The three cones shrink and climb while overlapping. For a height of 10 they sit at 1.5,
        // 3.7 and 5.9 and are each 4.5 tall, so no gap opens between them.
        for (const float tier : {0.0f, 1.0f, 2.0f})
            wood.Add(Cone(2.4f - 0.6f * tier, height * 0.45f, 7).At(x, 1.5f + tier * height * 0.22f, z), palette::PINE);
    }
    studio.world.Create("Wood").Add<MeshRenderer>(MakeAsset(wood.Bake()));
    studio.world.Create("Sun", {.rotation = Euler(35, 40, 0)}).Add<Light>();
    studio.world.Create("Camera", {.position = {0, 2, -6}}).Add<Camera>();
    // The camera is at z -6 and trees stand as far as z 130, so the furthest lie past the fog's
    // end and the wood has no visible edge.
    studio.renderer.atmosphere = {.fog = true, .fogStart = 10, .fogEnd = 120};
}

Widget<ui::Canvas> SetStage(Studio& studio) {
    ProvideUi(studio.world);
    // The icons must be among the resources before BuildStash or the rank row loads a level sprite
    // by name.
    AddLevelIcons(studio.world.GetResources());
    BuildWood(studio);
    return MakeCanvas(studio.world.Create("Canvas"), 0);
}

void BuildSettings(Object& parent) {
    const WindowParts window = AddWindow(parent, "Settings", "Réglages · Настройки", {600, 672});
    // A clear root keeps the wood and the other panels visible around the window.
    window.root.Tint(theme::CLEAR);
    window.panel.At(Align::Left, {24, 0});
    window.body.Column(10, theme::MARGIN);

    const auto tabs = AddTabs(window.body, "Tabs");
    AddTab(tabs, "Controls", "Contrôles")->interactable = false;
    for (const char* name : {"Gráficos", "Größe", "Язык"}) AddTab(tabs, name, name);
    AddLabel(window.body, "Cámara y puntería", TextRole::Heading);
    AddSlider(AddSettingRow(window.body, "Sensitivity", "Чувствительность"), "Slider")->SetValue(0.62f);
    const auto toggles = AddRow(window.body, "Toggles");
    AddToggle(toggles, "On", "Mostrar FPS")->SetOn(true);
    AddToggle(toggles, "Off", "Invertire l'asse Y");
    AddDropdown(AddSettingRow(window.body, "RegionRow", "Região"), "Region", {"América do Sul", "Europe", "Азия"});
    AddField(window.body, "Mail", "E-mail")->SetText("zoë.müller@example.org");
    const auto secrets = AddRow(window.body, "Secrets");
    AddPasswordField(secrets, "Password", "Password")->SetText("swordfish");
    AddField(secrets, "Nickname", "Придумайте имя");
    AddArea(window.body);
    const auto buttons = AddRow(window.body, "Buttons");
    AddButton(buttons, "Delete", Pictogram::Trash, "Löschen", ButtonKind::Danger);
    AddButton(buttons, "Cancel", "Annuler");
    AddButton(buttons, "Locked", "Закрыто")->interactable = false;
    AddButton(window.body, "Start", "Начать вылазку", ButtonKind::Primary);
}

void BuildStash(Object& parent) {
    // On a canvas of 1280 by 720 the groups just fit. The settings end at x 624 and this panel
    // starts at 656. It ends 434 below the top, and the touch controls start at 456.
    const auto panel = AddPanel(parent, "Stash").At(Align::TopRight, {-24, -24}).Size(600, 410).Column(12, 20);
    const auto top = AddRow(panel, "Top").Height(44);
    AddPicture(top, "Level", Load<ui::Sprite>("LevelSprites/30_level_icon")).Size(48, 48);
    const auto name = AddColumn(top, "Name", 2);
    AddLabel(name, Literal("<b>Ёжик</b>"), TextRole::Value);
    AddBar(name, "Experience").Height(8)->SetValue(0.4f);
    AddIcon(top, Pictogram::Coins, 26, theme::ACCENT);
    AddLabel(top, "12450", TextRole::Value).FitWidth();
    AddIconButton(top, "Advert", Pictogram::Advert, ButtonKind::Primary, 44);
    AddIconButton(top, "Friends", Pictogram::Friends, ButtonKind::Secondary, 44);

    const ScrollParts grid = AddScrollGrid(panel, "Items", {100, 84});
    const std::pair<Pictogram, Color> items[] = {{Pictogram::Rifle, Color::Hex(0xc3531c)},
                                                 {Pictogram::BurstFire, Color::Hex(0xc0ad23)},
                                                 {Pictogram::Heart, Color::Hex(0x87d615)},
                                                 {Pictogram::Fuel, Color::Hex(0x5b86d9)}};
    // The first eight slots go twice through the four items, with amounts from 1 to 50 in steps of
    // 7. The other twelve stay empty, with a default colour and neither icon nor amount.
    for (int i = 0; i < 20; ++i) {
        const auto slot = AddBox(grid.content, "Slot", i < 8 ? items[i % 4].second : Color{});
        slot->sprite = ItemSlotBackground({100, 84}, i == 1);
        if (i >= 8) continue;
        AddIcon(slot, items[i % 4].first, 46);
        AddLabel(slot, std::to_string(i * 7 + 1), TextRole::Note).At(Align::Bottom, {-8, 3}).Aligned(Align::Right);
    }
    AddDivider(panel);
    AddParagraph(panel,
                 "<size=26><b>Große Überraschung!</b></size> L'expédition a rapporté <color=#5BFF00>+12</color> "
                 "vendas, и потеряно <color=red>-3</color> патрона.");
}

void BuildTouchControls(Object& parent) {
    const auto area = AddArea(parent, "Hud").At(Align::BottomRight, {-24, 24}).Size(600, 240);
    AddTouchStick(area, "Stick", PadStick::Left, {90, 90}).At(Align::Left).Width(200);
    AddTouchButton(area, "Fire", Pictogram::Fire, PadButton::RightTrigger, 116).At(Align::BottomRight, {-90, 60});
    AddTouchButton(area, "Aim", Pictogram::Aim, PadButton::LeftTrigger).At(Align::TopRight, {-10, -10});
    AddTouchButton(area, "Jump", Pictogram::Jump, PadButton::South).At(Align::BottomRight, {0, 20});
    // The alpha is set on the group, so the disc and its icon fade together.
    AddTouchDisc(area, "Dimmed", Pictogram::Reload, 64).At(Align::BottomRight, {-215, 70}).Group().alpha = 0.2f;
    AddBar(area, "Health", theme::HEALTH).At(Align::Bottom, {10, 22}).Width(220)->SetValue(0.8f);
    AddBar(area, "Stamina", theme::STAMINA).At(Align::Bottom, {10, 8}).Size(220, 8)->SetValue(0.55f);
    AddLabel(area, "<b>Орда:</b> 7", TextRole::Hud).At(Align::TopLeft).Width(180);

    const auto slot = AddPicture(area, "Weapon", WeaponSlotBackground({130, 64}, true)).At(Align::Top, {-30, 0});
    AddIcon(slot.Size(130, 64), Pictogram::Knife, 44);
    // Corners of 30 on a box 60 across make a circle. The clear fill leaves only the outline, so
    // the fill amount of 0.7 shows as a ring that is seven tenths complete.
    const auto progress = AddBox(area, "Progress", theme::CLEAR, 30).At(Align::Center, {-40, -10}).Size(60, 60);
    progress->outlineWidth = 7;
    progress->outlineColor = theme::ACCENT;
    progress->fillAmount = 0.7f;
}

TEST(Screenshots, Widgets) {
    Studio studio;
    const auto canvas = SetStage(studio);
    BuildSettings(canvas);
    BuildStash(canvas);
    BuildTouchControls(canvas);
    UiPlayer player(studio);
    // Fire stays held through the capture, so one button is drawn pressed, and the press on Mail
    // comes last so that the field is the one in use.
    player.Hold("Fire");
    player.Press("Mail");
    SaveScreenshot("widgets", studio.renderer.CaptureFrame());
    // Comparing with an empty list, rather than checking the size, makes a failure print the
    // faults themselves.
    EXPECT_EQ(LabelFaults(canvas.GetObject()), std::vector<std::string>{});
}

TEST(Screenshots, WidgetsInTheSmallestWindow) {
    Studio studio({800, 450});
    const auto canvas = SetStage(studio);
    BuildSettings(canvas);
    BuildStash(canvas);
    // The overlay is added last, so it is moved to the front of the child list to lie beneath the
    // panels instead of covering them.
    AddScopeOverlay(canvas, "Scope").GetObject().SetSiblingIndex(0);
    // Opens the dropdown, so its list has to find room in the small window as well.
    UiPlayer(studio).Press("Region");
    SaveScreenshot("widgets-small", studio.renderer.CaptureFrame());
}

TEST(Screenshots, WidgetPictograms) {
    Studio studio;
    const auto sheet = AddPanel(SetStage(studio), "Sheet").Fill(12).Column(4, 14);
    const auto grid = AddGrid(sheet, "Pictograms", {90, 98}, 13);
    // Count bounds the loop, so a pictogram added before it in the enumeration appears here
    // without a change. Each card shows the same drawing large and small.
    for (int i = 0; i < static_cast<int>(Pictogram::Count); ++i) {
        const auto card = AddCard(grid, "Card");
        AddIcon(card, static_cast<Pictogram>(i), 64).At(Align::Top, {0, -5});
        AddIcon(card, static_cast<Pictogram>(i), 22, theme::ACCENT).At(Align::Bottom, {0, 3});
    }
    const auto ranks = AddRow(sheet, "Ranks", 24).FillHeight();
    for (const int level : {1, 5, 10, 20, 30, 40, 50, 100})
        AddPicture(ranks, "Rank", Load<ui::Sprite>(fmt::format("LevelSprites/{}_level_icon", level))).Size(120, 120);
    SaveScreenshot("widgets-pictograms", studio.renderer.CaptureFrame());
}

} // namespace
} // namespace kelmar::content

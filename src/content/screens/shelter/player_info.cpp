/*
 * Builds the bar that shows the player's name, level and balances, and the progress line that the
 * summary's level card uses too. The helpers make the widgets, and the references to them go into
 * the `UserInfo` and `LevelWindow` components, through which the values are shown. The value texts
 * are therefore created empty.
 */
#include <fmt/format.h>

#include "content/screens/hud/hud_parts.h"
#include "content/screens/shelter/shelter_parts.h"
#include "online/levels/level.h"
#include "online/levels/level_window.h"
#include "online/levels/user_info.h"

namespace kelmar::content {
namespace {

constexpr Vec2 BAR_SIZE{566, 60};
constexpr float BADGE_SIZE = 48;
constexpr float NAME_LEFT = BADGE_SIZE + 10;

// clang-format off
const Caption COINS{"Coins", "Monedas", "Monete", "Moedas", "Moedas", "Pièces", "Münzen", "Монеты"};
const Caption POINTS{"Points", "Puntos", "Punti", "Pontos", "Pontos", "Points", "Punkte", "Очки"};
const Caption FUEL{"Fuel", "Combustible", "Carburante", "Combustível", "Combustível", "Carburant", "Treibstoff", "Топливо"};
// clang-format on

Widget<ui::Text> AddBalance(Object& bar, std::string name, Pictogram icon, Color color, const Caption& caption,
                            float width) {
    AddBox(bar, "Divider", theme::LINE).Size(1, 36);
    const auto cell = AddArea(bar, "Balance").Width(width);
    AddIcon(cell, icon, 28, color).At(Align::Left);
    // The icon takes 28 units and 8 stay free beside it: a cell 102 wide leaves 66 for the texts.
    // The caption sits above the middle and the value below it.
    const auto note =
        AddLabel(cell, caption, TextRole::Note).FontSize(14).Size(width - 36, 18).At(Align::Right, {0, -14});
    note->style.wrap = false;
    const auto value = AddLabel(cell, {}, TextRole::Value).FontSize(22).Size(width - 36, 28).At(Align::Right, {0, 7});
    value->style.wrap = false;
    return value.Named(std::move(name));
}

Widget<ui::Text> AddPlayer(Object& bar) {
    const auto cell = AddArea(bar, "Player");
    const auto level = AddArea(cell, "Level");
    level.Group();
    LevelWindow& window = level.Add<LevelWindow>();
    window.levelImage =
        AddPicture(level, "Badge", LevelWindow::GetLevelSprite(1)).Size(BADGE_SIZE, BADGE_SIZE).At(Align::Left);
    // In a bar 60 high, the insets of 32 and 8 leave just the 20 units that the line is given as
    // its height.
    AddLevelProgress(AddArea(level, "Place").Fill({NAME_LEFT, 32, 0, 8}), window, 20);

    // Lies in the same place as "Level" and starts inactive. It is a sibling and not a child, so
    // it can be shown while the other is switched off.
    const auto last = AddArea(cell, "MaxLevel").Inactive();
    AddPicture(last, "Badge", LevelWindow::GetLevelSprite(Level::maxLevel + 1))
        .Size(BADGE_SIZE, BADGE_SIZE)
        .At(Align::Left);
    AddLabel(last, fmt::format("LV {}", Level::maxLevel + 1), TextRole::Heading)
        .FontSize(16)
        .Fill({NAME_LEFT, 32, 0, 6});
    window.maxLevelContent = last;

    // Beside the badge and above the progress line, outside both level areas, so the name stays
    // whichever of them is shown.
    const auto name = AddLabel(cell, {}, TextRole::Value).Named("Nickname").FontSize(20).Fill({NAME_LEFT, 6, 0, 28});
    name->style.wrap = false;
    // A long name shrinks down to this size, since it may not wrap.
    name->style.minSize = 8;
    return name;
}

} // namespace

Widget<> AddLevelProgress(Object& parent, LevelWindow& window, float height) {
    // Gaps, letters and bars are shares of `height`, so the line keeps its proportions: at 20 the
    // letters are 16 and the bars 8.4 high, at 36 they are 28.8 and 15.1.
    const auto row = AddRow(parent, "Progress", height * 0.35f).Height(height);
    const auto number = [&](std::string name, Color color) {
        return AddLabel(row, {}, TextRole::Value)
            .Named(std::move(name))
            .FontSize(height * 0.8f)
            .FillHeight()
            .FitWidth()
            .Tint(color);
    };
    window.currentLevelText = number("CurrentLevel", theme::ACCENT);
    const auto bars = AddArea(row, "Bars").Height(height * 0.42f);
    window.newProgressSlider = AddBar(bars, "Gained", theme::SUCCESS).FillHeight();
    // Lies over the "Gained" bar, so it must be added after it. Its own image is switched off, or
    // it would hide the gained part that reaches beyond the held one.
    const auto held = AddBar(bars, "Held").FillHeight();
    held.Get<ui::Image>()->SetEnabled(false);
    window.progressSlider = held;
    window.nextLevelText = number("NextLevel", theme::TEXT_MUTED);
    return row;
}

void AddUserInfo(Object& canvas) {
    const auto bar = AddPanel(canvas, "UserInfo").Size(BAR_SIZE.x, BAR_SIZE.y).Row(8, {6, 0, 8, 0});
    // The vertical offset centres the bar within the menu's top bar: (84 - 60) / 2 = 12 units from
    // the edge.
    bar.At(Align::TopRight, {CornerButtonPlace(3).x, -(TOP_BAR_HEIGHT - BAR_SIZE.y) / 2})
        .Tint(Color::Hex(0x0f1317, 0.82f));
    bar->shadowSize = 0;
    // A display only, so it does not catch the pointer.
    bar->isPointerTarget = false;
    UserInfo& info = bar.Add<UserInfo>();
    info.playerNicknameText = AddPlayer(bar);
    info.kelmarCoinsText = AddBalance(bar, "CoinsBalance", Pictogram::Coins, COINS_COLOR, COINS, 102);
    info.kelmarPointsText = AddBalance(bar, "PointsBalance", Pictogram::Points, POINTS_COLOR, POINTS, 80);
    info.fuelText = AddBalance(bar, "FuelBalance", Pictogram::Fuel, FUEL_COLOR, FUEL, 94);
}

} // namespace kelmar::content

/*
 * Paints the badges of rank and registers each as a sprite. A table gives every rank its metal
 * colours, emblem and number of feathers. PaintBadge joins shield and feathers into one shape,
 * then lays outline, metal, field, shading and emblem on a Sheet, where each layer covers the
 * last, so their order matters.
 */
#include "content/ui/level_icons.h"

#include <fmt/format.h>

#include "content/ui/pictogram_figures.h"

namespace kelmar::content {
namespace {

using namespace flat;

struct Finish {
    Color light;
    Color dark;
    Color field;
};

constexpr Finish BRONZE{Color::Hex(0xe6ad78), Color::Hex(0x8f5528), Color::Hex(0x3c4430)};
constexpr Finish SILVER{Color::Hex(0xf4f7fa), Color::Hex(0x84909c), Color::Hex(0x2c3d52)};
constexpr Finish GOLD{Color::Hex(0xffe38a), Color::Hex(0xc9801a), Color::Hex(0x5c211d)};

struct Rank {
    int level = 0;
    Finish finish;
    // A function rather than a Figure, because a Figure holds a std::function and could not stand
    // in a constexpr table.
    Figure (*emblem)() = nullptr;
    /// On each side of the shield.
    int feathers = 0;
};

Figure Chevrons(int count, float middle) {
    constexpr float STEP = 14;
    const Figure one = Patch({{50, -9}, {69, 1}, {69, 10}, {50, 0}, {31, 10}, {31, 1}});
    // Centres the stack on middle: three chevrons around 45 land at 31, 45 and 59.
    const float top = middle - STEP * static_cast<float>(count - 1) / 2;
    Figure all = one.Moved({0, top});
    for (int i = 1; i < count; ++i) all = all | one.Moved({0, top + STEP * static_cast<float>(i)});
    return all;
}

constexpr Rank RANKS[] = {
    {1, BRONZE, [] { return Chevrons(1, 47); }},
    {5, BRONZE, [] { return Chevrons(2, 46); }},
    {10, BRONZE, [] { return Chevrons(3, 45); }},
    {20, SILVER,
     [] {
         return Star({50, 48}, 21);
     }},
    {30, SILVER,
     [] {
         return Star({50, 36}, 15) | Chevrons(1, 60);
     },
     1},
    {40, SILVER,
     [] {
         return Star({50, 61}, 13) | Star({38, 37}, 12).Mirrored();
     },
     2},
    {50, GOLD,
     [] {
         return FigureOf(Pictogram::Crown).Scaled(0.5f).Moved({0, -4});
     },
     2},
    {100, GOLD,
     [] {
         return FigureOf(Pictogram::Skull).Scaled(0.52f).Moved({0, -3});
     },
     4},
};

Picture PaintBadge(const Rank& rank) {
    const Finish& finish = rank.finish;
    const Figure shield =
        Patch({{50, 10}, {76, 18}, {76, 58}, {68, 75}, {50, 90}, {32, 75}, {24, 58}, {24, 18}}).Grown(4);
    Figure metal = shield;
    for (int i = 0; i < rank.feathers; ++i) {
        const auto step = static_cast<float>(i);
        const Figure feather =
            Patch({{26, 30}, {3 + 3 * step, 16 + 3 * step}, {6 + 3 * step, 28 + 2 * step}, {26, 39}});
        // Each further pair sits 12 units lower, and its tips are 3 units nearer the shield.
        metal = metal | feather.Grown(0.5f).Moved({0, 12 * step}).Mirrored();
    }

    Sheet sheet(192);
    sheet.Paint(metal.Grown(1.8f), Color::Hex(0x0c0e10, 0.85f)).Paint(metal, finish.light, finish.dark);
    // Shrinking the shield by 4.5 leaves a rim of metal that wide.
    sheet.Paint(shield.Grown(-4.5f), finish.field.Shaded(1.25f), finish.field.Shaded(0.5f));
    sheet.Paint(shield.Grown(-4.5f) & Slab({50, 0}, {100, 100}), Color::Hex(0x000000, 0.2f));
    // The emblem's shadow, 1.8 units lower, has to be painted before the emblem itself.
    sheet.Paint(rank.emblem().Moved({0, 1.8f}), Color::Hex(0x000000, 0.5f));
    return sheet.Paint(rank.emblem(), finish.light.Shaded(1.1f), finish.dark).Finished();
}

} // namespace

void AddLevelIcons(Resources& resources) {
    // The painters keep references to the table's entries, which have static storage and so
    // outlast this call; a copy made in the loop would not.
    for (const Rank& rank : RANKS)
        resources.Add<ui::Sprite>(fmt::format("LevelSprites/{}_level_icon", rank.level),
                                  [&rank] { return ui::MakeSprite([&rank] { return PaintBadge(rank); }); });
}

} // namespace kelmar::content

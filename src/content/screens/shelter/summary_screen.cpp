/*
 * Builds the summary shown after a game: result, experience, loot, a banner for a new level and a
 * window of newly unlocked items. The functions create the widgets, mostly empty or inactive, and
 * store references to them in `GameSummary`, `LevelWindow`, `LootSummaryWindow` and `Unlocks`.
 * `AddSummary` ties these together: it makes the main window first, because the loot panel and the
 * banner are added to its root.
 */
#include <fmt/format.h>

#include "content/kit/clip_keys.h"
#include "content/screens/items/item_widgets.h"
#include "content/screens/shelter/shelter_parts.h"
#include "online/levels/level.h"
#include "online/levels/level_window.h"
#include "platform/animation/animator.h"
#include "zone/summary/game_summary.h"
#include "zone/summary/loot_summary_window.h"
#include "zone/summary/unlocks.h"

namespace kelmar::content {
namespace {

constexpr Vec2 PANEL_SIZE{520, 540};
constexpr float BADGE_SIZE = 120;
constexpr float CARD_PICTURE_SIZE = 228;

// clang-format off
const Caption SUMMARY{"Game summary", "Resumen de la partida", "Riepilogo della partita", "Resumo do jogo", "Resumo da partida", "Bilan de la partie", "Spielbilanz", "Итоги игры"};
const Caption CONTINUE{"Continue", "Continuar", "Continua", "Continuar", "Continuar", "Continuer", "Weiter", "Продолжить"};
const Caption LEVEL_UP{"Level up!", "¡Nuevo nivel!", "Nuovo livello!", "Novo nível!", "Novo nível!", "Niveau supérieur !", "Stufenaufstieg!", "Новый уровень!"};
const Caption UNLOCKS{"New at the trader", "Novedades del comerciante", "Novità dal mercante", "Novidades no comerciante", "Novidades no comerciante", "Nouveautés du marchand", "Neu beim Händler", "Новое у торговца"};
// clang-format on

/// Springs from small, overshoots and settles.
AnimationClip Pop(float from, float peak) {
    AnimationClip clip{.length = 0.6f};
    // With 0.2 and 1.35 the scale goes from 0.2 to 1.35 in 0.3 seconds and back to 1 by 0.6. It
    // has to end at 1, because the clip does not loop and the last key is the size that remains.
    AddKeys<Vec3>(clip, "", Channel::Scale, {{0, Vec3{from}}, {0.3f, Vec3{peak}, Ease::Out}, {0.6f, Vec3{1}}});
    return clip;
}

Widget<ui::Image> AddBadge(Object& parent, int level) {
    return AddPicture(parent, "Badge", LevelWindow::GetLevelSprite(level)).Size(BADGE_SIZE, BADGE_SIZE);
}

LevelWindow& AddLevelCard(Object& parent) {
    const auto card = AddCard(parent, "Experience").Height(BADGE_SIZE + 20);
    const auto level = AddArea(card, "Level").Row(16, {12, 0, 20, 0});
    level.Group();
    LevelWindow& window = level.Add<LevelWindow>();
    window.levelImage = AddBadge(level, 1);
    const auto column = AddColumn(level, "Gain", 4).Column(4, {}, Align::Center);
    const auto gain = AddLabel(column, {}, TextRole::Value).FontSize(36).Height(48).Tint(theme::SUCCESS);
    gain.Named("ExperienceGained").Group();
    window.experienceObtainedText = gain;
    // Fills in the window's two level numbers and its two bars, so the window has to exist by now.
    AddLevelProgress(column, window, 36);

    // A sibling of "Level" that starts inactive, so that either can be shown without the other.
    // Badge and number both stand for one above `Level::maxLevel`.
    const auto last = AddArea(card, "MaxLevel").Row(16).Inactive();
    AddBadge(last, Level::maxLevel + 1);
    AddLabel(last, fmt::format("LV {}", Level::maxLevel + 1), TextRole::Title).FontSize(44).Height(60).FitWidth();
    window.maxLevelContent = last;
    return window;
}

/// It takes no room until there is loot to show.
LootSummaryWindow& AddLootWindow(Object& parent) {
    // As large as the summary's own panel, since the two stand side by side.
    const auto panel =
        AddPanel(parent, "LootSummary").Size(PANEL_SIZE.x, PANEL_SIZE.y).Column(6, {20, 12, 8, 16}).Hidden().Inactive();
    LootSummaryWindow& loot = panel.Add<LootSummaryWindow>();
    // The header is made without a title. Its only text is then looked up among its children and
    // handed over, so that the window can write the title itself.
    loot.lootText = AddPanelHeader(panel, Pictogram::Crate, {}).GetObject().GetInChildren<ui::Text>();
    // Weapons get a slot with a count, other loot the plain item slot. Both are templates for
    // slots still to be made, as the number of items is not known here.
    loot.weaponSlotPrefab = MakeAsset(Template{"SummaryWeaponSlot", MakeCountedWeaponSlot});
    loot.slotPrefab = MakeAsset(Template{"SummarySlot", MakeItemSlot});

    const Widget<> list = AddScrollList(panel, "Categories").content;
    // Sets the window's title and slot references for one kind of loot. The column starts
    // inactive, so a kind with nothing in it leaves no empty heading. The order of the calls is
    // the order in the list.
    const auto add = [&](Ref<ui::Text>& title, Ref<Object>& slots, Vec2 cell) {
        const auto category = AddColumn(list, "Category", 2).FitHeight().Inactive();
        title = AddLabel(category, {}, TextRole::Heading).FontSize(16).Height(22);
        slots = AddGrid(category, "Slots", cell);
    };
    constexpr Vec2 SUPPLY_CELL{74, 78};
    add(loot.weaponText, loot.weaponContentParent, {150, 92});
    add(loot.ammoText, loot.ammoContentParent, SUPPLY_CELL);
    add(loot.consumablesText, loot.consumablesContentParent, SUPPLY_CELL);
    add(loot.resourcesText, loot.resourcesContentParent, SUPPLY_CELL);
    return loot;
}

void AddLevelUpBanner(Object& parent, GameSummary& summary) {
    // The root arranges its children in a row; the banner is loose so that it keeps its own place
    // at the top instead of taking a column there.
    const auto banner = AddPanel(parent, "LevelUpBanner").Size(440, 84).At(Align::Top, {0, -16}).Loose().Inactive();
    banner.Row(16).Tint(Color::Hex(0x2a2110));
    banner->outlineColor = theme::ACCENT;
    banner->outlineWidth = 2;
    banner->shadowColor = theme::ACCENT.WithAlpha(0.45f);
    summary.levelUpContainer = banner;
    const auto badge = AddBadge(banner, 1).Size(72, 72);
    // This animator stays enabled, unlike those of the unlock cards: the pop starts as soon as the
    // inactive banner is switched on.
    Animate(badge, Pop(0.2f, 1.35f));
    summary.levelUpImage = badge;
    AddLabel(banner, LEVEL_UP, TextRole::Title).Size(200, 60).Tint(theme::ACCENT).Aligned(Align::Center);
    summary.levelUpText = AddLabel(banner, {}, TextRole::Title).FontSize(36).Height(50).FitWidth();
}

ItemUnlocksCard& AddUnlocksCard(Object& row, std::string name) {
    // The 32 units beside the picture are the paddings: 4 on each side here and 12 on each side of
    // the face. Three cards of 260 with two gaps of 20 take 820 of the window's 880.
    const auto frame = AddBox(row, std::move(name), theme::BUTTON, theme::PANEL_RADIUS).Width(CARD_PICTURE_SIZE + 32);
    frame.Column(4, {4, 6, 4, 4});
    ItemUnlocksCard& card = frame.Add<ItemUnlocksCard>();
    card.frameImage = frame;
    // Off at first, so a card does not pop merely because its window appears.
    Animate(frame, Pop(0.7f, 1.08f)).SetEnabled(false);
    card.itemLevelText = AddLabel(frame, {}, TextRole::Title).Aligned(Align::Center);

    const auto face = AddBox(frame, "Face", Color::Hex(0x232a32), theme::RADIUS).Column(0, {12, 0, 12, 6});
    face->bottomShade = Color{}.Shaded(0.6f);
    // The outer area holds a fixed square in the column, and the inner one carries the grid, so
    // the number of pictures does not change the card's layout.
    const auto pictures = AddArea(AddArea(face, "PicturePlace").Size(CARD_PICTURE_SIZE, CARD_PICTURE_SIZE), "Pictures");
    pictures.Add<ui::Grid>(Vec2{CARD_PICTURE_SIZE}).align = Align::Center;
    card.itemImagesGridParent = pictures;
    card.itemNameText = AddLabel(face, {}, TextRole::Value).FontSize(21).FillHeight().Aligned(Align::Center);

    // Added after the picture and the name so that it lies over both, and loose so that it covers
    // the face instead of taking a line in its column.
    const auto veil = AddBox(face, "Lock", Color::Hex(0x0b0e11, 0.5f), theme::RADIUS).Loose();
    AddIcon(veil, Pictogram::Lock, 36).At(Align::Top, {0, -14});
    card.lockImage = veil;
    return card;
}

Unlocks& AddUnlocks(Object& canvas) {
    const WindowParts window = AddWindow(canvas, "Unlocks", UNLOCKS, {880, 0});
    window.panel.Tint(theme::PANEL.WithAlpha(1));
    // The wide button at the bottom takes the place of the window's own close button.
    window.close.Inactive();
    Unlocks& unlocks = window.root.Hidden().Add<Unlocks>();
    const auto row = AddRow(window.body, "Cards", 20).Height(350);
    // The first card is for the item just unlocked, the other two for the next ones.
    unlocks.unlockItemCard = AddUnlocksCard(row, "UnlockedCard");
    unlocks.nextUnlockItemCard_01 = AddUnlocksCard(row, "NextCard");
    unlocks.nextUnlockItemCard_02 = AddUnlocksCard(row, "LaterCard");
    unlocks.closeButton = AddButton(window.body, "CloseUnlocksButton", CONTINUE, ButtonKind::Primary).Width(320);
    return unlocks;
}

} // namespace

void AddSummary(Object& canvas) {
    const WindowParts window = AddWindow(canvas, "GameSummary", SUMMARY, PANEL_SIZE);
    window.close.Inactive();
    // The row sets the loot panel beside the summary; while that is inactive, the summary stands
    // alone. The 40 units at the top leave room for the banner.
    window.root.Tint(theme::SHADE.WithAlpha(0.8f)).Row(16, {0, 40, 0, 0});
    GameSummary& summary = window.root.Hidden().Add<GameSummary>();

    const auto status = AddLabel(window.body, {}, TextRole::Title).Named("ArrivalStatus").FontSize(56).FillHeight();
    summary.arrivalStatusText = status.Aligned(Align::Center);
    // Shares the free height with the status above it once it is switched on; until then the
    // status has all of it.
    const auto result =
        AddLabel(window.body, {}, TextRole::Value).Named("HordeResult").FontSize(22).FillHeight().Inactive();
    summary.hordeResultText = result.Aligned(Align::Center);
    summary.levelWindow = AddLevelCard(window.body);
    summary.CloseButton = AddButton(window.body, "CloseSummaryButton", CONTINUE, ButtonKind::Primary);

    summary.lootSummaryWindow = AddLootWindow(window.root);
    AddLevelUpBanner(window.root, summary);
    // On the canvas and not in the summary's root, so it is a window of its own that lies over the
    // summary and does not depend on whether that is shown.
    summary.unlocks = AddUnlocks(canvas);
}

} // namespace kelmar::content

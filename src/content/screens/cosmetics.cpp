/*
 * Builds the cosmetics tab: a list of body parts, a list of item cards with the offer below it,
 * and a clear area for turning the figure. AddCosmeticsPanel adds the CosmeticsPanel component
 * first, because the helpers write the widgets they make straight into its fields. Both lists get
 * the same place and size and the card list starts inactive, so one can stand in for the other.
 * Body part buttons and cards are only registered here as templates, for the panel to hold as
 * assets.
 */
#include "content/screens/cosmetics.h"

#include "content/people/clothes/wardrobe.h"
#include "content/people/fitting_room.h"
#include "content/screens/shelter/shelter_parts.h"
#include "shelter/cosmetics/body_part_button.h"
#include "shelter/cosmetics/cosmetics_panel.h"
#include "shelter/cosmetics/item_card.h"

namespace kelmar::content {
namespace {

constexpr float MARGIN = 16;
constexpr float LIST_WIDTH = 440;
/// The lists reach further to the right than the rest, for their scroll bars.
constexpr ui::Padding LIST_PADDING{MARGIN, 12, 6, 12};
// Added to the list's right padding of 6, this keeps the offer 18 from the panel's edge, clear of
// the strip left for the scroll bar.
constexpr float BESIDE_SCROLL_BAR = 12;

// clang-format off
const Caption OUTFIT{"Outfit", "Atuendo", "Abbigliamento", "Vestuário", "Traje", "Tenue", "Kleidung", "Одежда"};
const Caption WEAR{"Wear", "Equipar", "Indossa", "Equipar", "Equipar", "Porter", "Anziehen", "Надеть"};
const Caption WORN{"Equipped", "Equipado", "Indossato", "Equipado", "Equipado", "Équipé", "Angezogen", "Надето"};
const Caption BUY{"Buy", "Comprar", "Compra", "Comprar", "Comprar", "Acheter", "Kaufen", "Купить"};
const Caption DRAG_TO_TURN{"Drag to turn", "Arrastra para girar", "Trascina per ruotare", "Arrasta para rodar", "Arraste para girar", "Glisser pour tourner", "Zum Drehen ziehen", "Потяните, чтобы повернуть"};
// clang-format on

void BuildBodyPartButton(Object& root) {
    // The two labels split the width the arrow leaves in the ratio 2 to 3.4, so the muted one gets
    // about 63 percent.
    const auto line = MakeCardButton(root).Height(50).Row(8, {MARGIN, 0, 10, 0});
    AddLabel(line, {}, TextRole::Value).FontSize(20).FillWidth(2);
    AddLabel(line, {}).FontSize(18).FillWidth(3.4f).Aligned(Align::Right).Tint(theme::TEXT_MUTED);
    AddIcon(line, Pictogram::ArrowRight, 20, theme::ACCENT);
    // No field is set on this component, unlike ItemCard below, so check how it finds its labels
    // before changing or reordering the children.
    root.Add<BodyPartButton>();
}

void BuildItemCard(Object& root) {
    constexpr float ARROW = 48;
    constexpr float SWATCH = 34;
    constexpr float STEPPER = 160;
    const auto line = MakeCardButton(root).Height(76);
    ItemCard& card = root.Add<ItemCard>();
    card.selectedColor = Lerp(theme::CARD, theme::ACCENT, 0.38f);
    // The right inset of 176 keeps long names off the stepper, which is 160 wide and stands 12
    // from the edge; 4 units remain between them.
    card.nameText = AddLabel(line, {}, TextRole::Value).FontSize(22).Fill({MARGIN, 6, STEPPER + MARGIN, 6});

    const auto stepper = AddArea(line, "Variants").Width(STEPPER).At(Align::Right, {-12, 0});
    card.backButton =
        AddIconButton(stepper, "PreviousVariant", Pictogram::ArrowLeft, ButtonKind::Secondary, ARROW).At(Align::Left);
    card.nextButton =
        AddIconButton(stepper, "NextVariant", Pictogram::ArrowRight, ButtonKind::Secondary, ARROW).At(Align::Right);
    // The arrows take 48 on each side of the 160 wide stepper, leaving 64 for the swatch and the
    // order text. The swatch is raised by 11 and the text lowered by 20, which leaves 3 units
    // between them.
    const auto ring =
        AddBox(stepper, "Swatch", theme::TEXT, SWATCH / 2).Size(SWATCH, SWATCH).At(Align::Center, {0, 11});
    // An inset of 2 and a radius smaller by 2 (15 instead of 17) leave an even ring of the outer
    // box around the colour.
    card.colorImage = AddBox(ring, "Color", Color{}, SWATCH / 2 - 2).Fill(2);
    card.orderText = AddLabel(stepper, {}).FontSize(16).Size(56, 22).Aligned(Align::Center).At(Align::Center, {0, -20});
}

Widget<ui::Image> AddList(Object& tab, std::string name) {
    // Fill sets the margins on all sides first; Width and At then fix the horizontal extent, so
    // their order matters.
    const auto list = AddPanel(tab, std::move(name)).Fill(MARGIN).Width(LIST_WIDTH).At(Align::Left, {MARGIN, 0});
    return list.Column(8, LIST_PADDING);
}

void AddBodyPartList(Object& tab, CosmeticsPanel& panel) {
    const auto list = AddList(tab, "PartPanel");
    panel.PartPanel = list;
    AddPanelHeader(list, Pictogram::Shirt, OUTFIT);
    panel.partsPanelTransform = AddScrollList(list, "BodyParts").content;
    panel.partsPanelTransform->Get<ui::Stack>()->spacing = 8;
    panel.bodyPartButton = MakeAsset(Template{"BodyPartButton", BuildBodyPartButton});
}

/// One at a time: that it is worn, the button to wear it, or the button to buy it.
void AddOffers(Object& list, CosmeticsPanel& panel) {
    // The column lays out the outer area, so the inset needs an area of its own inside it. The
    // offers overlap there, each 56 high, and none is hidden here: the panel has to choose the one
    // that shows.
    const auto place = AddArea(AddArea(list, "Offer").Height(60), "Place").Fill({0, 0, BESIDE_SCROLL_BAR, 4});
    panel.equipButton = AddButton(place, "EquipButton", WEAR, ButtonKind::Primary).FillHeight();

    const auto worn = AddWell(place, "EquippedLabel").Row(8);
    AddIcon(worn, Pictogram::Check, 26, theme::SUCCESS);
    AddLabel(worn, WORN, TextRole::Value).FontSize(22).FitWidth().Tint(theme::SUCCESS);
    panel.equipedText = worn;

    // The button and the price take the same colour, so the price stands on a dark plate.
    const auto buy = AddButton(place, "PurchaseButton", BUY, ButtonKind::Primary).FillHeight();
    // The label is looked up by type, so this must run before the price adds a second Text under
    // the button. The right inset of 160 clears the price plate, which takes 150 plus a gap of 4.
    Widget(*buy.GetObject().GetInChildren<ui::Text>()).Fill({MARGIN, 3, 160, 3});
    const auto price =
        AddBox(buy, "Price", theme::PANEL, theme::RADIUS - 2).Fill(4).Width(150).At(Align::Right, {-4, 0}).Row(8);
    panel.currencyImage = AddIcon(price, Pictogram::Coins, 26);
    panel.priceText = AddLabel(price, {}, TextRole::Value).FontSize(24).FillHeight().FitWidth();
    panel.PurchaseButton = buy;
    // The price icon starts as coins; holding both sprites lets the panel match it to an item's
    // currency.
    panel.coinsSprite = SpriteOf(Pictogram::Coins);
    panel.pointsSprite = SpriteOf(Pictogram::Points);
}

void AddCardList(Object& tab, CosmeticsPanel& panel) {
    const auto list = AddList(tab, "SelectionPanel").Inactive();
    panel.SelectionPanel = list;
    const auto header = AddRow(list, "Header");
    AddIconButton(header, "BackToBodyParts", Pictogram::ArrowLeft)
        ->onClick.Subscribe(&panel, &CosmeticsPanel::BackToBodyPartPanel);
    panel.selectionTypeText = AddLabel(header, {}, TextRole::Title).FontSize(28).FillHeight();

    panel.scrollViewContent = AddScrollList(list, "Cards").content;
    panel.scrollViewContent->Get<ui::Stack>()->spacing = 8;
    panel.itemCard = MakeAsset(Template{"ItemCard", BuildItemCard});
    panel.clothsOf = LoadCloths;
    AddOffers(list, panel);
}

} // namespace

CosmeticsPanel& AddCosmeticsPanel(Object& tab) {
    CosmeticsPanel& panel = tab.Add<CosmeticsPanel>();
    SetUpFittingRoom(panel);

    // Starts at 456, exactly where the lists end (16 + 440), so a drag on a list does not reach
    // it. The box is clear and serves only to catch the pointer.
    const auto stage = AddBox(tab, "FigureArea", theme::CLEAR).Fill({LIST_WIDTH + MARGIN, 0, 0, 0});
    stage->isPointerTarget = true;
    panel.touchPanel = stage;
    AddLabel(stage, DRAG_TO_TURN, TextRole::Note)
        .Width(230)
        .Aligned(Align::Right)
        .At(Align::TopRight, {-MARGIN, -MARGIN});

    AddBodyPartList(tab, panel);
    AddCardList(tab, panel);
    return panel;
}

} // namespace kelmar::content

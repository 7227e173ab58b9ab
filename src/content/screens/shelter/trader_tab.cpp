/*
 * Builds the trader's tab in the shelter: a market panel with buy and sell tabs, a scrolling grid
 * for the products, and a hidden dialog where a quantity is chosen and confirmed. The code lays
 * out widgets and hands them over by filling the fields of TraderPanel, TraderDialog and the two
 * item slots. No product card is placed in the grid here; the panel receives two card templates,
 * which both go through BuildCard. AddTraderTab adds the panel component first, since the later
 * steps write into it.
 */
#include "content/kit/clip_keys.h"
#include "content/screens/shelter/shelter_parts.h"
#include "shelter/trader/marketable.h"
#include "shelter/trader/trader_dialog.h"
#include "shelter/trader/trader_panel.h"

namespace kelmar::content {
namespace {

constexpr Vec2 CARD_SIZE{200, 196};
// The 40 clears the heading, which is 40 high, and the 62 clears the price button, whose height of
// 44 and offset of 8 reach up to 52. On a card of 200 by 196 the picture is left with 172 by 94.
constexpr ui::Padding PICTURE_MARGIN{14, 40, 14, 62};

// clang-format off
const Caption BUY{"Buy", "Comprar", "Compra", "Comprar", "Comprar", "Acheter", "Kaufen", "Купить"};
// The eight texts stand in a fixed order: English, Spanish, Italian, European Portuguese,
// Brazilian Portuguese, French, German, Russian.
const Caption SELL{"Sell", "Vender", "Vendi", "Vender", "Vender", "Vendre", "Verkaufen", "Продать"};
const Caption EXTRA_COINS{"Extra coins", "Monedas extra", "Monete extra", "Moedas extra", "Moedas extras", "Pièces bonus", "Extra-Münzen", "Ещё монеты"};
const Caption QUANTITY{"Quantity", "Cantidad", "Quantità", "Quantidade", "Quantidade", "Quantité", "Menge", "Количество"};
const Caption TOTAL{"Total", "Total", "Totale", "Total", "Total", "Total", "Gesamt", "Итого"};
const Caption CONFIRM{"Confirm", "Confirmar", "Conferma", "Confirmar", "Confirmar", "Confirmer", "Bestätigen", "Подтвердить"};
// clang-format on

/// Its image takes the game's grey when the trade cannot be made.
void AddPriceButton(Object& card, Marketable& product, const Caption& action, Color color) {
    const auto button =
        AddButton(card, "TradeButton", action).Tint(color).Fill({8, 0}).Height(44).At(Align::Bottom, {0, 8});
    // The caption was made by AddButton, so it is looked up among the button's children. The 92 on
    // its right keeps it off the price and the coin.
    Widget(*button.GetObject().GetInChildren<ui::Text>()).FontSize(16).Fill({12, 3, 92, 3}).Aligned(Align::Left);
    const auto price = AddArea(button, "Price").Row(5, {8, 0}, Align::Right);
    product.priceText = AddLabel(price, {}, TextRole::Value).FontSize(21).FitWidth();
    AddIcon(price, Pictogram::Coins, 22, COINS_COLOR);
    product.actionButton = button;
}

void AddLock(Object& card, Marketable& product) {
    const auto lock = AddBox(card, "Lock", Color::Hex(0x14181d), theme::RADIUS).Hidden();
    // The lock takes the pointer itself, so that a press on a locked card does not reach the trade
    // button beneath it.
    lock->isPointerTarget = true;
    lock->outlineWidth = 1;
    product.lockImage = lock.Group();
    // A darkened copy of the item's picture with the same margins as the first, so the two lie in
    // the same place.
    product.itemLockImage = AddPicture(lock, "Picture").Fill(PICTURE_MARGIN).Tint(Color{}.Shaded(0.5f).WithAlpha(0.8f));
    // Margin, height and offset equal those of the price button, so the level needed appears
    // exactly where the price would be.
    const auto line = AddWell(lock, "Level").Fill({8, 0}).Height(44).At(Align::Bottom, {0, 8}).Row(8);
    AddIcon(line, Pictogram::Lock, 22, theme::TEXT_MUTED);
    product.levelToUnlockText = AddLabel(line, {}, TextRole::Value).FontSize(21).FitWidth().Tint(theme::TEXT_MUTED);
}

// Shared by both kinds of card, which differ in slot, caption and colour. The product's widget
// fields are filled here and in the two helpers.
void BuildCard(Object& root, Marketable& product, const Caption& action, Color color) {
    root.Add<ui::CanvasGroup>();
    const auto card = AddCard(root, "Card").Tint(Color::Hex(0x38424d));
    card->bottomShade = Color{}.Shaded(0.6f);
    product.itemImage = AddPicture(card, "Picture").Fill(PICTURE_MARGIN);
    AddPriceButton(card, product, action, color);
    AddLock(card, product);

    // Added after the lock, so that the name and the units stay above it on a locked card.
    const auto heading = AddRow(card, "Heading", 4).Height(40).At(Align::Top).Row(4, {12, 2});
    product.itemNameText = AddLabel(heading, {}, TextRole::Value).FontSize(19).FillHeight();
    product.unitsText = AddLabel(heading, {}, TextRole::Value).FontSize(17).FitWidth().Tint(theme::ACCENT);
}

void BuildPurchaseCard(Object& root) {
    // The slot is created while the arguments are evaluated, so it is already on the root when
    // BuildCard starts to fill its fields.
    BuildCard(root, root.Add<PurchaseItemSlot>(), BUY, Color::Hex(0x8a5a14));
}

void BuildSaleCard(Object& root) {
    BuildCard(root, root.Add<SaleItemSlot>(), SELL, Color::Hex(0x356b43));
}

/// The tab that is not open beckons.
Widget<ui::Button> AddMarketTab(Object& tabs, std::string name, Pictogram icon, const Caption& caption) {
    constexpr float INSET = 16;
    const auto tab = AddButton(tabs, std::move(name), icon, caption, ButtonKind::Choice).FillHeight();
    AnimationClip clip{.length = 2.4f, .loops = true};
    // The channel drives the whole position, so each key repeats INSET for x; a 0 there would pull
    // the icon to the edge. The icon moves by 3 until 0.2 s, is back at 0.45 s, and rests for the
    // other 1.95 s of the loop.
    AddKeys<Vec2>(clip, "Icon", Channel::RectPosition, {{0, {INSET, 0}}, {0.2f, {INSET, 3}}, {0.45f, {INSET, 0}}});
    Animate(tab, std::move(clip));
    return tab;
}

TraderDialog& AddTraderDialog(Object& tab) {
    const WindowParts window = AddTabWindow(tab, "TraderDialog", {}, 480);
    window.root.Hidden();
    TraderDialog& dialog = window.root.Add<TraderDialog>();
    // The window was made with an empty title, because its title line shows the item's name. Its
    // close button doubles as cancel.
    dialog.itemNameText = window.title;
    dialog.cancelButton = window.close;
    dialog.itemImage = AddPicture(AddCard(window.body, "Product").Height(160), "Picture").Fill(10);

    // Children are laid out in the order they are added, so fewer, quantity and more must be made
    // in this sequence.
    const auto stepper = AddWell(AddSettingRow(window.body, "QuantityRow", QUANTITY), "Stepper").Row(0);
    dialog.decreaseButton = AddIconButton(stepper, "FewerButton", Pictogram::Minus);
    dialog.itemQuantyText = AddLabel(stepper, {}, TextRole::Value).Named("TradeQuantity").Aligned(Align::Center);
    dialog.increaseButton = AddIconButton(stepper, "MoreButton", Pictogram::Plus);

    // Operator, number and coin form one group at the right. Both labels fit their text, so the
    // group stays closed up for short and long totals.
    const auto total = AddArea(AddSettingRow(window.body, "TotalRow", TOTAL), "Total").Row(6, {}, Align::Right);
    dialog.operatorText = AddLabel(total, {}, TextRole::Value).FontSize(30).FillHeight().FitWidth();
    dialog.totalPriceValueText =
        AddLabel(total, {}, TextRole::Value).Named("TradeTotal").FontSize(30).FillHeight().FitWidth();
    AddIcon(total, Pictogram::Coins, 32, COINS_COLOR);

    dialog.acceptButton = AddButton(window.body, "AcceptTradeButton", CONFIRM, ButtonKind::Primary);
    return dialog;
}

} // namespace

void AddTraderTab(Object& tab) {
    TraderPanel& trader = tab.Add<TraderPanel>();
    // The builder is passed, not called: the template needs it to make a card.
    trader.purchaseItemPrefab = MakeAsset(Template{"PurchaseItemSlot", BuildPurchaseCard});
    trader.saleItemPrefab = MakeAsset(Template{"SaleItemSlot", BuildSaleCard});

    const auto panel = AddPanel(AddTabBackdrop(tab), "Market").Column(theme::GAP, {16, 16, 6, 16});
    const auto header = AddRow(panel, "Header").Row(theme::GAP, {0, 0, 12, 0});
    const auto tabs = AddTabs(header, "MarketTabs").Width(428);
    trader.buyTabButton = AddMarketTab(tabs, "BuyTab", Pictogram::Backpack, BUY);
    trader.sellTabButton = AddMarketTab(tabs, "SellTab", Pictogram::Coins, SELL);
    // An empty area between the tabs and the button takes the free width and so pushes the button
    // to the right edge.
    AddArea(header);
    trader.extraCoinsButton = AddButton(header, "ExtraCoinsButton", Pictogram::Advert, EXTRA_COINS).Width(250);

    // The panel gets the grid's content, the object that cards belong under, and not the scroll
    // view around it.
    trader.productsContentTransform = AddScrollGrid(panel, "Products", CARD_SIZE).content;
    // The dialog hangs on the tab, outside the market's column, and comes last so that it lies
    // over the market.
    trader.traderDialog = AddTraderDialog(tab);
}

} // namespace kelmar::content

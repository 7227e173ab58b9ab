/*
 * Builds the inventory and loot windows, the item panel between them, and the slots that fill
 * them. `AddItemWindows` makes the inventory first, because the loot window connects its `Take` to
 * a button in the inventory's item panel. Both kinds of slot start in `MakeSlot` and then get
 * their own texts. The inventory's slots are made at once, while the loot window gets templates to
 * make its slots from. The sizes below are shared by the windows and by `PlaceUnderItemPanel`.
 */
#include "content/screens/items/item_widgets.h"

#include "content/ui/backgrounds.h"
#include "shelter/windows/inventory_slot.h"
#include "shelter/windows/inventory_ui.h"
#include "shelter/windows/item_info_panel.h"
#include "shelter/windows/loot.h"
#include "zone/hud/ui_manager.h"

namespace kelmar::content {
namespace {

// Five slots of 76 take 380 of the 412 left between the paddings, which leaves 32 for the four
// gaps. A wider slot or another column needs a wider window.
constexpr Vec2 WINDOW_SIZE{448, 500};
constexpr Vec2 INFO_SIZE{312, 330};
constexpr float WINDOW_PADDING = 18;
// How far above the middle of the screen the windows stand. `PlaceUnderItemPanel` adds it too, so
// that what it places moves with them.
constexpr float WINDOW_LIFT = 6;
constexpr float HEADER_HEIGHT = 44;
constexpr int INVENTORY_COLUMNS = 5;
// Five full rows of `INVENTORY_COLUMNS`; change the two together, or the last row is left uneven.
constexpr int INVENTORY_PLACES = 25;

// clang-format off
const Caption BACKPACK{"Backpack", "Mochila", "Zaino", "Mochila", "Mochila", "Sac à dos", "Rucksack", "Рюкзак"};
const Caption LOOT{"Loot", "Botín", "Bottino", "Saque", "Saque", "Butin", "Beute", "Добыча"};
const Caption USE{"Use", "Usar", "Usa", "Usar", "Usar", "Utiliser", "Benutzen", "Применить"};
const Caption DESTROY{"Destroy", "Destruir", "Distruggi", "Destruir", "Destruir", "Détruire", "Zerstören", "Уничтожить"};
const Caption TAKE{"Take", "Coger", "Prendi", "Apanhar", "Pegar", "Prendre", "Nehmen", "Взять"};
const Caption TAKE_ALL{"Take all", "Coger todo", "Prendi tutto", "Apanhar tudo", "Pegar tudo", "Tout prendre", "Alles nehmen", "Взять всё"};
const Caption SEND_BACK{"Send back", "Devolver", "Riponi", "Devolver", "Devolver", "Ranger", "Zurücklegen", "Вернуть"};
// clang-format on

InventorySlot& MakeSlot(Object& object, Vec2 size, ui::Padding iconMargin) {
    const auto background = Widget(object.Add<ui::Image>()).Size(size.x, size.y);
    // The same look as the inventory's `itemDeselected`, so a new slot appears unselected.
    background->sprite = ItemSlotBackground(ITEM_SLOT_SIZE, false);
    background->looks.hovered = {Color{}, 0.3f};
    background.Add<ui::Button>();

    InventorySlot& slot = background.Add<InventorySlot>();
    slot.button = background;
    slot.icon = AddPicture(object, "Icon").Fill(iconMargin);
    // There is no item yet, so the icon's picture stays switched off.
    slot.icon->SetEnabled(false);
    return slot;
}

Widget<ui::Text> AddCornerText(Object& slot, Align corner, float fontSize) {
    // The label fills the whole slot and the alignment alone moves its text into the corner, so
    // several such labels can lie over one slot.
    return AddLabel(slot, {}, TextRole::Hud).FontSize(fontSize).Fill({8, 4}).Aligned(corner);
}

Widget<ui::Image> AddItemWindow(Object& parent, std::string name, Align side) {
    // Offsets count to the right, so a window at the right edge needs a negative one to keep its
    // margin.
    const float inwards = side == Align::Left ? theme::MARGIN : -theme::MARGIN;
    return AddPanel(parent, std::move(name))
        .Size(WINDOW_SIZE.x, WINDOW_SIZE.y)
        .At(side, {inwards, WINDOW_LIFT})
        .Column(8, {WINDOW_PADDING, 12, WINDOW_PADDING, WINDOW_PADDING});
}

Widget<> AddHeader(Object& window, Pictogram icon, const Caption& title) {
    const auto header = AddRow(window, "Header").Height(HEADER_HEIGHT);
    AddIcon(header, icon, 28, theme::ACCENT);
    AddLabel(header, title, TextRole::Title).FontSize(24);
    return header;
}

ItemInfoPanel& AddItemInfoPanel(Object& window) {
    const auto panel = AddPanel(window, "ItemInfoPanel").Size(INFO_SIZE.x, INFO_SIZE.y).Loose().Hidden();
    // Moved left by its own width and a gap, so the panel stands outside the window with its right
    // edge one `GAP` from the window's left.
    panel.At(Align::TopLeft, {-INFO_SIZE.x - theme::GAP, 0}).Column(4, WINDOW_PADDING);
    ItemInfoPanel& info = panel.Add<ItemInfoPanel>();
    info.itemNameText = AddLabel(panel, {}, TextRole::Value).FontSize(26).Height(34);
    info.itemTypeText = AddLabel(panel, {}, TextRole::Note);
    AddDivider(panel);
    info.itemDescriptionText = AddLabel(panel, {}).FontSize(19).FillHeight().Aligned(Align::Left);

    // The buttons that are never shown together share their place.
    const auto actions = AddArea(panel, "Actions").Height(theme::CONTROL_HEIGHT);
    // Each action starts hidden. One that gets no width or place of its own takes the whole of the
    // shared area.
    const auto add = [&](std::string name, const Caption& caption, ButtonKind kind) {
        return AddButton(actions, std::move(name), caption, kind).Hidden();
    };
    // Half the panel's inner width, less a gap of 8: (312 - 36 - 8) / 2 = 134. Use and Destroy can
    // thus be shown side by side.
    constexpr float HALF = (INFO_SIZE.x - 2 * WINDOW_PADDING - 8) / 2;
    const auto use = add("UseButton", USE, ButtonKind::Primary).Width(HALF).At(Align::Right);
    const auto destroy = add("DestroyButton", DESTROY, ButtonKind::Danger).Width(HALF).At(Align::Left);
    use->onClick.Subscribe(&info, &ItemInfoPanel::Use);
    destroy->onClick.Subscribe(&info, &ItemInfoPanel::Remove);
    info.useButton = use.Group();
    info.destroyButton = destroy.Group();
    info.takeButton = add("TakeButton", TAKE, ButtonKind::Primary).Group();
    // Has the same caption as `takeButton` but is a separate button, since that one is connected
    // to the loot window.
    info.stashTakeButton = add("StashTakeButton", TAKE, ButtonKind::Primary).Group();
    info.stashSendBackButton = add("StashSendBackButton", SEND_BACK, ButtonKind::Secondary).Group();
    return info;
}

InventoryUI& AddInventoryWindow(Object& canvas, UIManager& hud) {
    const auto area = AddArea(canvas, "PlayerInventory").Hidden();
    area.Add<ui::NeedsPointer>();
    hud.playerInventoryCanvas = area.Group();

    const auto window = AddItemWindow(area, "Inventory", Align::Right);
    InventoryUI& inventory = window.Add<InventoryUI>();
    inventory.itemDeselected = ItemSlotBackground(ITEM_SLOT_SIZE, false);
    inventory.itemSelected = ItemSlotBackground(ITEM_SLOT_SIZE, true);
    AddHeader(window, Pictogram::Backpack, BACKPACK);
    inventory.itemsParent = AddGrid(window, "Slots", ITEM_SLOT_SIZE, INVENTORY_COLUMNS);
    for (int place = 0; place < INVENTORY_PLACES; ++place) MakeItemSlot(inventory.itemsParent->AddChild("Slot"));
    // A child of the window, so its place follows the inventory's. `AddLootWindow` needs this
    // reference to be set.
    inventory.ItemInfoPanel = AddItemInfoPanel(window);
    return inventory;
}

Loot& AddLootWindow(Object& canvas, InventoryUI& inventory) {
    const auto window = AddItemWindow(canvas, "LootWindow", Align::Left).Hidden();
    window.Add<ui::NeedsPointer>();
    Loot& loot = window.Add<Loot>();
    loot.InventoryUI = inventory;
    // Loot varies in number, so the window gets a template for each kind of slot instead of a
    // fixed set.
    loot.slotPrefab = MakeAsset(Template{"LootSlot", MakeItemSlot});
    loot.weaponSlotPrefab = MakeAsset(Template{"LootWeaponSlot", MakeWeaponSlot});

    const auto takeAll =
        AddButton(AddHeader(window, Pictogram::Crate, LOOT), "TakeAllButton", TAKE_ALL, ButtonKind::Primary);
    takeAll.Size(170, HEADER_HEIGHT)->onClick.Subscribe(&loot, &Loot::TakeAll);
    loot.takeAllButton = takeAll;
    // The button stands in the inventory's item panel, but what it takes lies in the loot, so the
    // click goes to `loot`.
    inventory.ItemInfoPanel->takeButton->GetObject().Get<ui::Button>()->onClick.Subscribe(&loot, &Loot::Take);

    const Widget<> lists = AddScrollList(window, "Contents").content;
    // Both grids lie in one scrolling list, weapons above the rest, and so move together.
    loot.weaponItemsParent = AddGrid(lists, "Weapons", WEAPON_SLOT_SIZE, 2);
    loot.itemsParent = AddGrid(lists, "Items", ITEM_SLOT_SIZE, INVENTORY_COLUMNS);
    return loot;
}

} // namespace

InventorySlot& MakeItemSlot(Object& object) {
    InventorySlot& slot = MakeSlot(object, ITEM_SLOT_SIZE, 7);
    // Square slots get a count but no name or ammunition text; `MakeWeaponSlot` does the reverse.
    slot.stackText = AddCornerText(object, Align::BottomRight, 19);
    return slot;
}

InventorySlot& MakeWeaponSlot(Object& object) {
    InventorySlot& slot = MakeSlot(object, WEAPON_SLOT_SIZE, {12, 20, 12, 14});
    slot.nameText = AddCornerText(object, Align::TopLeft, 17);
    slot.ammoText = AddCornerText(object, Align::BottomRight, 14).Tint(theme::TEXT_MUTED);
    return slot;
}

void PlaceUnderItemPanel(ui::Rectangle& box, float gap) {
    // The windows stand in the middle of the screen's height, so the room under the panel keeps to it too.
    box.anchorMin = box.anchorMax = {1, 0.5f};
    // The pivot makes `position` the box's top right corner, so the box grows downwards and to the
    // left.
    box.pivot = {1, 1};
    // The window's top is 6 + 250 = 256 above the middle, and the panel, hanging from there, ends
    // at 256 - 330 = -74. A gap of 8 puts the box's top at -82. Across, its right edge is in line
    // with the panel's.
    box.position = {-(theme::MARGIN + WINDOW_SIZE.x + theme::GAP), WINDOW_LIFT + WINDOW_SIZE.y / 2 - INFO_SIZE.y - gap};
    box.size.x = INFO_SIZE.x;
}

void AddItemWindows(Object& canvas, UIManager& hud) {
    InventoryUI& inventory = AddInventoryWindow(canvas, hud);
    hud.playerLoot = AddLootWindow(canvas, inventory).GetObject().Get<ui::CanvasGroup>();
}

} // namespace kelmar::content

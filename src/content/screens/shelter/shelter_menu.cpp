/*
 * Puts the shelter's screens together on one canvas: the button that opens the menu, the menu with
 * its top bar, rail and four tabs, the player's bar and the summary. Each tab gets a button on the
 * rail and a panel, both handed to the tab's state, and then a builder of its own fills the panel.
 * What must outlast the closed menu hangs on the canvas, the rest on the menu's root. The selector
 * receives the opening and closing buttons, so both have to be made before it is filled in.
 */
#include "common/hints/tutorial.h"
#include "content/kit/clip_keys.h"
#include "content/screens/cosmetics.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/shelter/shelter_parts.h"
#include "content/screens/shelter/shelter_screens.h"
#include "platform/animation/animator.h"
#include "shelter/menu/shelter_menu_selector.h"
#include "shelter/menu/shelter_menu_state_manager.h"
#include "zone/hud/ui_manager.h"

namespace kelmar::content {
namespace {

constexpr Color FRAME_COLOR = Color::Hex(0x1c2228);
constexpr float TAB_SIZE = 80;
// From one disc's centre to the next: 80 for the disc and 48 for its name and the gap.
constexpr float TAB_PITCH = 128;

// clang-format off
const Caption SHELTER{"Shelter", "Refugio", "Rifugio", "Abrigo", "Abrigo", "Abri", "Unterschlupf", "Убежище"};
const Caption SHELTER_MENU{"Shelter menu", "Menú del refugio", "Menu del rifugio", "Menu do abrigo", "Menu do abrigo", "Menu de l'abri", "Unterschlupf-Menü", "Меню убежища"};
const Caption FREE_THE_MOUSE{"Press <b>Esc</b>, then click here", "Pulsa <b>Esc</b> y haz clic aquí", "Premi <b>Esc</b> e clicca qui", "Prime <b>Esc</b> e clica aqui", "Aperte <b>Esc</b> e clique aqui", "<b>Échap</b>, puis cliquez ici", "<b>Esc</b> drücken, dann hier klicken", "Нажмите <b>Esc</b> и щёлкните здесь"};
const Caption CLOSE{"Close", "Cerrar", "Chiudi", "Fechar", "Fechar", "Fermer", "Schließen", "Закрыть"};
const Caption PLAY{"Play", "Jugar", "Gioca", "Jogar", "Jogar", "Jouer", "Spielen", "Играть"};
const Caption EQUIPMENT{"Equipment", "Equipo", "Equipaggiamento", "Equipamento", "Equipamento", "Équipement", "Ausrüstung", "Снаряжение"};
const Caption COSMETICS{"Cosmetics", "Aspecto", "Aspetto", "Cosméticos", "Cosméticos", "Apparence", "Aussehen", "Внешность"};
const Caption TRADER{"Trader", "Comerciante", "Mercante", "Comerciante", "Comerciante", "Marchand", "Händler", "Торговец"};
// clang-format on

Widget<ui::Image> AddFrame(Object& menu, std::string name) {
    const auto frame = AddBox(menu, std::move(name), FRAME_COLOR);
    // The frame catches the pointer itself, so that a click between its buttons does not reach
    // what lies behind.
    frame->isPointerTarget = true;
    frame->shadowSize = 10;
    return frame;
}

/// The game blackens and shrinks the button, so its name stands beside it. The open tab's is not interactable.
Widget<ui::Button> AddTabButton(Object& rail, int place, const char* name, Pictogram icon, const Caption& caption) {
    // The disc's centre, downwards from the top of the rail: -64, -192, -320 and -448 for places 0
    // to 3.
    const float middle = -64 - TAB_PITCH * static_cast<float>(place);
    const auto disc = AddBox(rail, name, Color{}, TAB_SIZE / 2).Size(TAB_SIZE, TAB_SIZE).At(Align::Top, {0, middle});
    // The pivot is the centre, so `middle` is where the centre lies and the disc shrinks towards
    // it instead of towards its upper edge.
    disc.GetRectangle().pivot = Vec2{0.5f};
    disc->looks = {.hovered = {Color{}, 0.18f}};

    const auto ring = AddBox(disc, "Ring", theme::CLEAR, TAB_SIZE / 2);
    // The disabled look marks the open tab: the ring fills with the accent colour, and the icon
    // changes along with it to stay readable on it.
    ring->looks.disabled = {theme::ACCENT, 1};
    ring->bottomShade = Color{0.9f, 0.8f, 0.75f};
    ring->outlineWidth = 2;
    ring->outlineColor = theme::LINE.WithAlpha(0.22f);
    AddIcon(disc, icon, 48)->looks.disabled = {theme::TEXT_ON_ACCENT, 1};
    // An invisible child that widens the area for the pointer. It reaches from 60 units above the
    // disc's centre to 100 below it, and so takes in the name underneath.
    AddBox(disc, "Reach", theme::CLEAR).Size(150, 160).At(Align::Center, {0, -20})->isPointerTarget = true;

    const auto label = AddLabel(rail, caption, TextRole::Value).FontSize(18).Size(RAIL_WIDTH - 8, 24);
    // Starts 2 units under the disc. It belongs to the rail and not to the disc, or it would
    // shrink with it.
    label.Aligned(Align::Center).At(Align::Top, {0, middle - TAB_SIZE / 2 - 2})->style.wrap = false;

    const Widget button(disc.Add<ui::Button>());
    button.Add<MenuSelection>();
    return button;
}

ui::Button& AddTopBar(Object& menu) {
    const auto bar = AddFrame(menu, "TopBar").Height(TOP_BAR_HEIGHT).At(Align::Top);
    // Centred above the rail: 120 / 2 - 22 puts the left edge of the 44 wide icon at 38.
    AddIcon(bar, Pictogram::Shelter, 44, theme::ACCENT).At(Align::Left, {RAIL_WIDTH / 2 - 22, 0});
    AddLabel(bar, SHELTER, TextRole::Title).FontSize(32).Size(300, 44).At(Align::Left, {RAIL_WIDTH + 16, 0});
    AddBox(bar, "Rule", theme::ACCENT.WithAlpha(0.55f)).Height(1).At(Align::Bottom)->rightShade =
        Color{}.WithAlpha(0.1f);
    return *AddButton(bar, "ExitMenuButton", Pictogram::Close, CLOSE).Width(194).At(Align::Right, {-HUD_MARGIN, 0});
}

AnimationClip Pulse() {
    AnimationClip clip{.length = 1.1f, .loops = true};
    // The first and last keys are equal, so the loop closes without a jump.
    AddKeys<Vec3>(clip, "", Channel::Scale, {{0, Vec3{1}}, {0.55f, Vec3{1.07f}}, {1.1f, Vec3{1}}});
    return clip;
}

/// A square under the player's balances, with a plate at its side that says how to reach it with a captured mouse.
Widget<ui::Button> AddShelterButton(Object& canvas) {
    constexpr float SIZE = 50;
    constexpr float ZOOM = 1.4f;
    // The zoom belongs to this outer area because the pulse writes the button's own scale and
    // would overwrite it there. Together they reach 1.4 * 1.07, about 1.5.
    const auto place =
        AddArea(canvas, "ShelterButtonPlace").Size(SIZE, SIZE).At(Align::TopRight, {-HUD_MARGIN - 4, -104});
    place.GetObject().SetLocalScale(Vec3{ZOOM});
    const auto button = AddIconButton(place, "ShelterButton", Pictogram::Shelter, ButtonKind::Primary, SIZE);

    // A child of the button, so it pulses along with it. Its right edge ends 4 units to the left
    // of the button.
    const auto plate = AddPanel(button, "Caption").Size(172, SIZE).At(Align::Right, {-SIZE - 4, 0});
    plate.Column(0, {10, 0}, Align::Center);
    plate->cornerRadius = theme::RADIUS;
    plate->shadowSize = 5;
    plate->outlineColor = theme::ACCENT.WithAlpha(0.6f);
    plate->looks = {.hovered = {Color{}, 0.08f}};
    AddLabel(plate, SHELTER_MENU, TextRole::Heading).FontSize(16).Height(21);
    AddLabel(plate, FREE_THE_MOUSE).FontSize(13).Height(18);
    return button;
}

} // namespace

void AddShelterScreens(SceneBuild& scene, UIManager& hud) {
    const auto canvas = MakeCanvas(scene.Add("ShelterScreens"), theme::MENU_ORDER);
    // On the canvas and not under the menu's root, since it has to be there while the menu is
    // closed.
    const auto shelterButton = AddShelterButton(canvas);
    Tutorial& hints = canvas.Add<Tutorial>();
    hints.shelterButtonAnimator = Animate(shelterButton, Pulse());
    // Off at first, so the button rests until the hint switches its animator on.
    hints.shelterButtonAnimator->SetEnabled(false);

    const auto root = AddArea(canvas, "ShelterMenu");
    root.Add<ui::NeedsPointer>();
    ShelterMenuStateManager& menu = root.Add<ShelterMenuStateManager>();
    const auto rail = AddFrame(root, "Tabs").Fill({0, TOP_BAR_HEIGHT, 0, 0}).Width(RAIL_WIDTH);
    // The rail is 84 units shorter than the screen. Moved down by half of that, 42, it touches the
    // bottom edge and ends right under the top bar.
    rail.At(Align::Left, {0, -TOP_BAR_HEIGHT / 2});
    ShelterMenuSelector& selector = rail.Add<ShelterMenuSelector>();
    selector.shelterButton = shelterButton;
    selector.exitButton = AddTopBar(root);
    selector.hud = Widget(hud).Group();

    int place = 0;
    // Makes a tab's button and panel, stores both in its state and returns the panel for the tab's
    // builder. `place` goes up with each call, so the order of the calls below is the order of the
    // buttons from top to bottom.
    const auto addTab = [&](ShelterBaseState& state, const char* name, Pictogram icon,
                            const Caption& caption) -> Object& {
        state.button = AddTabButton(rail, place++, name, icon, caption);
        // Leaves out the rail and the top bar. The selector's constant names the button, and with
        // "Panel" added also this area.
        state.panel = AddArea(root, std::string(name) + "Panel").Fill({RAIL_WIDTH, TOP_BAR_HEIGHT, 0, 0});
        return *state.panel;
    };
    using Names = ShelterMenuSelector;
    AddExpeditionTab(addTab(menu.EncounterPanelState, Names::ENCOUNTER_SELECTION, Pictogram::Compass, PLAY));
    AddEquipmentTab(addTab(menu.EquipmentPanelState, Names::EQUIPMENT_SELECTION, Pictogram::Rifle, EQUIPMENT), canvas,
                    hud);
    AddCosmeticsPanel(addTab(menu.CosmeticsPanelState, Names::COSMETIC_SELECTION, Pictogram::Shirt, COSMETICS));
    AddTraderTab(addTab(menu.TraderPanelState, Names::TRADER_SELECTION, Pictogram::Scales, TRADER));

    // Added to the canvas after the menu's root, so that it lies over the top bar and also shows
    // without the menu.
    AddUserInfo(canvas);
    AddSummary(canvas);
}

} // namespace kelmar::content

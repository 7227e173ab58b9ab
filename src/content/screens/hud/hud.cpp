/*
 * Builds what a scene with a player shows on screen, and registers the name tag that hangs in the
 * world. AddHud makes two canvases: one at HUD order for play, and one at window order for the
 * item windows, the match search and the countdown. The UIManager is added early because each
 * helper stores its widgets in it. Parts that depend on the state of play start inactive or
 * hidden, and are shown through those fields.
 */
#include "content/screens/hud/hud.h"

#include "content/screens/hud/hud_parts.h"
#include "content/screens/items/item_widgets.h"
#include "content/screens/settings.h"
#include "content/ui/backgrounds.h"
#include "platform/render/world_text.h"
#include "shelter/settings/frame_counter.h"
#include "shelter/settings/settings_menu_state_manager.h"
#include "survivor/camera/reticle.h"
#include "survivor/items/inventory.h"
#include "zone/hud/control_state_manager.h"
#include "zone/hud/player_name_tag.h"
#include "zone/hud/ui_manager.h"

namespace kelmar::content {
namespace {

// Comes to 196: the map's right edge is at 184 (16 + 168), which leaves a gap of 12.
constexpr float BESIDE_MAP = 2 * HUD_MARGIN + SMALL_MAP_SIZE - 4;
// The alpha is zero, so making the overlay active is not enough to show it; its colour must be
// raised as well.
constexpr Color RADIATION = Color::Hex(0xa6d13a, 0);

// clang-format off
const Caption CANCEL{"Cancel", "Cancelar", "Annulla", "Cancelar", "Cancelar", "Annuler", "Abbrechen", "Отмена"};
const Caption YOU_DIED{"You died", "Has muerto", "Sei morto", "Morreste", "Você morreu", "Vous êtes mort", "Du bist tot", "Вы погибли"};
const Caption TO_SHELTER{"Back to the shelter", "Volver al refugio", "Torna al rifugio", "Voltar ao abrigo", "Voltar ao abrigo", "Retour à l'abri", "Zurück zum Unterschlupf", "Вернуться в убежище"};
// clang-format on

void AddStats(Object& parent, UIManager& hud) {
    constexpr float BAR_WIDTH = 200;
    // The plate is 252 wide: 40 for the icons, 200 for the bars and 12 at the end.
    const auto stats =
        AddPlate(parent, "PlayerStats").Size(BAR_WIDTH + 52, 56).At(Align::TopLeft, {BESIDE_MAP, -HUD_MARGIN});
    hud.playerStats = stats.Group();
    const auto icons = AddArea(stats, "Icons");
    AddIcon(icons, Pictogram::Heart, 20, theme::HEALTH).At(Align::Left, {10, 11});
    AddIcon(icons, Pictogram::Stamina, 18, theme::STAMINA).At(Align::Left, {11, -12});
    AddBar(stats, "HealthBar", theme::HEALTH).Size(BAR_WIDTH, 14).At(Align::Left, {40, 11});
    AddBar(stats, "StaminaBar", theme::STAMINA).Size(BAR_WIDTH, 8).At(Align::Left, {40, -12});
    // Stands outside the plate: its right edge is 34 past the plate's, so with a width of 26 it
    // begins 8 beyond it.
    hud.sprintImage = AddIcon(stats, Pictogram::Sprint, 26).At(Align::Right, {34, 0}).Inactive();
}

void AddMark(Object& parent, Vec2 size, Align side) {
    AddBox(parent, "Mark", theme::TEXT.WithAlpha(0.9f), 1).Size(size.x, size.y).At(side)->shadowSize = 2;
}

void AddCrosshair(Object& parent, UIManager& hud) {
    // Has no size, so that both crosshairs centre on one point.
    const auto crosshair = AddArea(parent, "Crosshair").Size(0, 0);
    hud.crosshair = crosshair.Group();
    AddMark(AddArea(crosshair, "Static"), {4, 4}, Align::Center);

    // The outer marks hang on this area's edges, so resizing the area spreads them. Their inner
    // ends are 7 from the centre at a size of 30 (15 less the length of 8), and 24 at 64.
    const auto dynamic = AddArea(crosshair, "Dynamic").Size(30, 30).Inactive();
    AddMark(dynamic, {2, 2}, Align::Center);
    for (const Align side : {Align::Top, Align::Bottom}) AddMark(dynamic, {2, 8}, side);
    for (const Align side : {Align::Left, Align::Right}) AddMark(dynamic, {8, 2}, side);
    Reticle& reticle = dynamic.Add<Reticle>();
    // Must match the size given to the area above, or the marks would jump when the reticle first
    // sets it.
    reticle.restingSize = 30;
    reticle.maxSize = 64;

    hud.forbiddenImage = AddIcon(parent, Pictogram::Forbidden, 30, theme::HEALTH).Inactive();
    const auto progress = AddBar(parent, "ProgressBar").Size(180, 10).At(Align::Center, {0, -64}).Hidden();
    hud.loadingSlider = progress;
}

void AddHordeCounters(Object& parent, UIManager& hud) {
    const auto horde = AddArea(parent, "HordeMode");
    hud.hordeModeContainer = horde;
    // Takes the distance from the top as a positive number and negates it, as y grows upward. The
    // stats plate ends at 72, so the first line at 80 clears it by 8, and the second follows 28
    // lower.
    const auto line = [&](float down) {
        const auto label = AddLabel(horde, {}, TextRole::Hud).FontSize(22).Width(330).Aligned(Align::Left).Inactive();
        label->style.weight = FontWeight::Regular;
        return label.At(Align::TopLeft, {BESIDE_MAP + 4, -down});
    };
    hud.hordeNumberText = line(80);
    hud.remainingInfectedText = line(108);
    const auto announcement = AddLabel(horde, {}, TextRole::Hud).FontSize(72).Height(100).Tint(theme::HEALTH);
    hud.hordeNumberAnnouncementText = announcement.At(Align::Center, {0, 150}).Inactive();
}

void AddSearchBox(Object& parent, UIManager& hud) {
    const auto box = AddPanel(parent, "SearchingMatch").Size(400, 64).Row(theme::GAP, {18, 0, 10, 0});
    hud.searchingMatchContainer = box.At(Align::Top, {0, -88}).Inactive();
    AddIcon(box, Pictogram::Compass, 30, theme::ACCENT);
    hud.searchingMatchText = AddLabel(box, {}, TextRole::Value);
    hud.cancelSearchingMatchButton = AddButton(box, "CancelSearchButton", CANCEL).Size(140, 44);
}

void AddGameOver(Object& parent, UIManager& hud) {
    const auto spectator = AddArea(parent, "SpectatorMode").Inactive();
    // Sits on the spectator area and not on the canvas, so it is active only together with that
    // area.
    spectator.Add<ui::NeedsPointer>();
    hud.spectatorMode = spectator;
    AddPicture(spectator, "Vignette", Vignette()).Tint(Color::Hex(0x200404, 0.75f))->keepsAspect = false;
    const auto title = AddLabel(spectator, YOU_DIED, TextRole::Hud).FontSize(56).Height(76).Tint(theme::HEALTH);
    // Below the top pop-up, which may announce an air drop while the player lies dead.
    title.At(Align::Top, {0, -96})->style.upperCase = true;
    // The title ends at 172 (96 + 76), so the name starts 4 below it.
    hud.viewerName = AddLabel(spectator, {}, TextRole::Hud).At(Align::Top, {0, -176}).Inactive();
    // A child of the parent and not of the spectator area, so it has to be shown separately and
    // can also appear without the death screen.
    const auto exit = AddButton(parent, "ExitButton", Pictogram::Shelter, TO_SHELTER, ButtonKind::Primary);
    hud.exitButton = exit.Width(340).At(Align::Bottom, {0, 48}).Inactive();
}

void AddFrameCounter(Object& parent) {
    const auto label = AddLabel(parent, {}, TextRole::Hud).Named("FrameCounter").FontSize(16).Size(80, 22).Inactive();
    // The counter shares an object with the label it writes to, so both are switched on and off
    // together.
    label.At(Align::BottomLeft, {4, 2}).Aligned(Align::Left).Add<FrameCounter>().label = label;
}

void BuildNameTag(Object& root) {
    // The tag is scaled from a twentieth to three tenths, which makes letters of 14 to 84 cm.
    WorldText& label = root.Add<WorldText>(TextStyle{.size = 280, .weight = FontWeight::Bold, .align = Align::Bottom});
    label.color = theme::SUCCESS;
    label.shadowed = true;
    // Begins at the smallest of these scales, where the text size of 280 gives 14.
    root.SetLocalScale(Vec3{0.05f}).Add<PlayerNameTag>();
}

} // namespace

void AddHudResources(Resources& resources) {
    resources.AddTemplate(PlayerNameTag::PATH, BuildNameTag);
}

UIManager& AddHud(SceneBuild& scene, Vec2 mapSize) {
    scene.Add("Inventory").Add<Inventory>();

    const auto canvas = MakeCanvas(scene.Add("HUD"), theme::HUD_ORDER);
    canvas.Add<ui::PlayedWithMouse>();
    UIManager& hud = canvas.Add<UIManager>();
    // The two overlays are added before the controls and the stats, so they lie beneath them and
    // do not cover what the player needs to read.
    hud.scopeOverlay = AddScopeOverlay(canvas, "ScopeOverlay").Hidden().Group();
    hud.radiationOverlay = AddPicture(canvas, "RadiationOverlay", Vignette()).Tint(RADIATION).Inactive();
    hud.radiationOverlay->keepsAspect = false;

    AddTouchControls(canvas, hud);
    // Stats, crosshair and weapon bar hang under this area and can be hidden at once. The horde
    // counters, the minimap and the death screen hang on the canvas and stay.
    hud.playerUI = AddArea(canvas, "PlayerUI");
    AddStats(*hud.playerUI, hud);
    AddCrosshair(*hud.playerUI, hud);
    AddWeaponBar(*hud.playerUI, hud);
    AddHordeCounters(canvas, hud);
    AddMinimap(canvas, mapSize);
    AddGameOver(canvas, hud);
    AddFrameCounter(canvas);
    // Added once the helpers above have filled the canvas's fields of the manager it refers to.
    canvas.Add<ControlStateManager>().UIManager = hud;

    // Over the shelter's menu, which stays open during a search.
    const auto windows = MakeCanvas(scene.Add("HudWindows"), theme::WINDOW_ORDER);
    AddItemWindows(windows, hud);
    AddSearchBox(windows, hud);
    hud.countDownText =
        AddLabel(windows, {}, TextRole::Hud).FontSize(44).Height(170).At(Align::Center, {0, 110}).Inactive();
    hud.countDownText->style.lineSpacing = 0.6f;

    const auto gear = AddTouchDisc(canvas, "SettingsButton", Pictogram::Settings, CORNER_BUTTON_SIZE);
    // This only prints the key on the button; no key is bound here. Index 0 is the corner itself,
    // 16 from both edges, and index 1 would be 70 further left.
    AddKeyCap(gear.At(Align::TopRight, CornerButtonPlace(0)), "P");
    // The settings window is built right here, as an argument of the call, and the button then
    // opens that very window.
    gear.Add<ui::Button>().onClick.Subscribe(&AddSettingsWindow(scene),
                                             &SettingsMenuStateManager::OnOpenSettingsButtonClicked);
    return hud;
}

} // namespace kelmar::content

/*
 * Builds the settings window and, for the sign-in scene, a separate panel for language and region.
 * The builders create widgets and store references to them in components such as
 * `SettingsMenuStateManager`, `ControlsPanel` and `GraphicsPanel`; no click or slider handler is
 * attached here. Pages are made of rows: `AddSetting` makes the captioned row, `AddChoices` and
 * `AddRange` put a control in it, and `AddReading` appends a label behind a slider. The window has
 * to be built first, because `AddLanguageAndRegionPanel` writes into the manager that
 * `AddSettingsWindow` returns.
 */
#include "content/screens/settings.h"

#include "common/tools/social_media.h"
#include "content/screens/account.h"
#include "content/screens/sign_in.h"
#include "content/ui/builders.h"
#include "online/lobby/region_picker.h"
#include "shelter/settings/controls_panel.h"
#include "shelter/settings/graphics_panel.h"
#include "shelter/settings/language_panel.h"
#include "shelter/settings/settings_menu_state_manager.h"

namespace kelmar::content {
namespace {

constexpr Vec2 WINDOW_SIZE{960, 680};
// With `ROW_GAP` this sets how much fits on a page. The graphics page stacks eight rows, so it
// needs 8 * 46 + 7 * 8 = 424 of the window's 680, beside the title, tabs and footer.
constexpr float ROW_HEIGHT = 46;
constexpr float ROW_GAP = 8;
constexpr float CAPTION_WIDTH = 340;

// clang-format off
const Caption SETTINGS{"Settings", "Ajustes", "Impostazioni", "Definições", "Configurações", "Paramètres", "Einstellungen", "Настройки"};
// The eight texts of a caption stand in the order of `LANGUAGE_NAMES` below, with European
// Portuguese before Brazilian. Two swapped texts would still compile and would show up under the
// wrong language.
const Caption CONTROLS{"Controls", "Controles", "Comandi", "Controlos", "Controles", "Commandes", "Steuerung", "Управление"};
const Caption GRAPHICS{"Graphics", "Gráficos", "Grafica", "Gráficos", "Gráficos", "Graphismes", "Grafik", "Графика"};
const Caption ACCOUNT{"Account", "Cuenta", "Account", "Conta", "Conta", "Compte", "Konto", "Аккаунт"};
const Caption LANGUAGE{"Language", "Idioma", "Lingua", "Idioma", "Idioma", "Langue", "Sprache", "Язык"};
const Caption REGION{"Region", "Región", "Regione", "Região", "Região", "Région", "Region", "Регион"};
const Caption LANGUAGE_AND_REGION{"Language and region", "Idioma y región", "Lingua e regione", "Idioma e região", "Idioma e região", "Langue et région", "Sprache und Region", "Язык и регион"};
const Caption CONTINUE{"Continue", "Continuar", "Continua", "Continuar", "Continuar", "Continuer", "Weiter", "Продолжить"};
const Caption ON{"On", "Sí", "Sì", "Sim", "Sim", "Oui", "An", "Вкл."};
const Caption OFF{"Off", "No", "No", "Não", "Não", "Non", "Aus", "Выкл."};
// Shared with `HIGH` by the quality and frame rate rows. The adjectives are feminine in the
// Romance languages, to agree with both of those captions, so check the grammar before using them
// for another setting.
const Caption LOW{"Low", "Baja", "Bassa", "Baixa", "Baixa", "Faible", "Niedrig", "Низко"};
const Caption MEDIUM{"Medium", "Media", "Media", "Média", "Média", "Moyenne", "Mittel", "Средне"};
const Caption NORMAL{"Normal", "Normal", "Normale", "Normal", "Normal", "Normale", "Normal", "Обычно"};
const Caption HIGH{"High", "Alta", "Alta", "Alta", "Alta", "Élevée", "Hoch", "Высоко"};
const Caption INVERT{"Invert vertical look", "Invertir eje vertical", "Inverti asse verticale", "Inverter eixo vertical", "Inverter eixo vertical", "Inverser l'axe vertical", "Vertikale Achse umkehren", "Инверсия по вертикали"};
const Caption SENSITIVITY{"Look sensitivity", "Sensibilidad de la cámara", "Sensibilità della visuale", "Sensibilidade da câmara", "Sensibilidade da câmera", "Sensibilité de la vue", "Blickempfindlichkeit", "Чувствительность обзора"};
const Caption AIM_SENSITIVITY{"Sensitivity down the sights", "Sensibilidad con la mira", "Sensibilità con il mirino", "Sensibilidade com a mira", "Sensibilidade com a mira", "Sensibilité en visée", "Empfindlichkeit im Visier", "Чувствительность в прицеле"};
const Caption PERSPECTIVE{"Perspective", "Perspectiva", "Prospettiva", "Perspetiva", "Perspectiva", "Perspective", "Perspektive", "Вид"};
const Caption FIRST_PERSON{"First person", "Primera persona", "Prima persona", "Primeira pessoa", "Primeira pessoa", "Première personne", "Ich-Perspektive", "От первого лица"};
const Caption THIRD_PERSON{"Third person", "Tercera persona", "Terza persona", "Terceira pessoa", "Terceira pessoa", "Troisième personne", "Schulterblick", "От третьего лица"};
// Worded as closeness although it labels `cameraDistanceSlider`: the player is told that a higher
// value brings the camera nearer.
const Caption CAMERA_DISTANCE{"Camera closeness", "Cercanía de la cámara", "Vicinanza della telecamera", "Proximidade da câmara", "Proximidade da câmera", "Proximité de la caméra", "Kameranähe", "Близость камеры"};
const Caption CAMERA_HEIGHT{"Camera height", "Altura de la cámara", "Altezza della telecamera", "Altura da câmara", "Altura da câmera", "Hauteur de la caméra", "Kamerahöhe", "Высота камеры"};
const Caption CAMERA_DAMPING{"Camera smoothing", "Suavizado de la cámara", "Morbidezza della telecamera", "Suavização da câmara", "Suavização da câmera", "Lissage de la caméra", "Kameradämpfung", "Плавность камеры"};
const Caption QUALITY{"Quality", "Calidad", "Qualità", "Qualidade", "Qualidade", "Qualité", "Qualität", "Качество"};
const Caption FRAME_RATE{"Frame rate", "Tasa de fotogramas", "Frequenza dei fotogrammi", "Taxa de fotogramas", "Taxa de quadros", "Fréquence d'images", "Bildrate", "Частота кадров"};
const Caption SHOW_FRAME_RATE{"Show frame rate", "Mostrar FPS", "Mostra FPS", "Mostrar FPS", "Mostrar FPS", "Afficher les IPS", "Bildrate anzeigen", "Показывать FPS"};
const Caption LIGHT{"Real-time light", "Luz en tiempo real", "Luce in tempo reale", "Luz em tempo real", "Luz em tempo real", "Lumière en temps réel", "Echtzeitlicht", "Динамический свет"};
const Caption RESOLUTION{"Resolution", "Resolución", "Risoluzione", "Resolução", "Resolução", "Résolution", "Auflösung", "Разрешение"};
const Caption FIELD_OF_VIEW{"Field of view", "Campo de visión", "Campo visivo", "Campo de visão", "Campo de visão", "Champ de vision", "Sichtfeld", "Угол обзора"};
const Caption VIEW_DISTANCE{"View distance", "Distancia de visión", "Distanza visiva", "Distância de visão", "Distância de visão", "Distance d'affichage", "Sichtweite", "Дальность видимости"};
const Caption GRASS{"Grass density", "Densidad de la hierba", "Densità dell'erba", "Densidade da relva", "Densidade da grama", "Densité de l'herbe", "Grasdichte", "Плотность травы"};

/// By language index, each in its own language.
constexpr const char* LANGUAGE_NAMES[] = {"English", "Español", "Italiano", "Português", "Português (Brasil)", "Français", "Deutsch", "Русский"};
// clang-format on

Widget<> AddSetting(Object& page, std::string name, const Caption& caption) {
    // The caption has to be child 0 of the row, because the fixed width below is given to that
    // child by position. Callers add their control to the returned row, so it lands after the
    // caption.
    const auto row = AddSettingRow(page, std::move(name), caption).Height(ROW_HEIGHT);
    // Fixed, so that the widgets line up whether or not a reading follows them.
    Widget(ui::Rectangle::Of(*row.GetObject().Child(0))).Width(CAPTION_WIDTH);
    return row;
}

// Returns the empty tab strip and not the row, so that the caller can fill it with `AddTab`. For
// the name "Invert" the row is called "InvertRow" and the strip inside it "Invert".
Widget<ui::Image> AddChoices(Object& page, const std::string& name, const Caption& caption) {
    return AddTabs(AddSetting(page, name + "Row", caption), name).Height(ROW_HEIGHT);
}

/// Its row has a canvas group.
Widget<ui::Slider> AddRange(Object& page, const std::string& name, const Caption& caption, float min, float max) {
    const auto row = AddSetting(page, name + "Row", caption);
    // The group sits on the row and not on the slider, so it also takes in the caption and a
    // reading that is added later.
    row.Group();
    return AddSlider(row, name, min, max).Height(ROW_HEIGHT);
}

// Finds the row as the slider's parent, so it works for a slider that `AddRange` has put directly
// into its row. The label starts without text and comes last in the row, after caption and slider.
Widget<ui::Text> AddReading(const Component& slider) {
    return AddLabel(*slider.GetObject().Parent(), {}, TextRole::Value).FontSize(21).Width(70).Aligned(Align::Right);
}

// The pages share one area without a row or column to separate them, so they lie on top of each
// other. They therefore start hidden, and which one to show is left to the manager.
Widget<> AddPage(Object& pages, std::string name) {
    return AddColumn(pages, std::move(name), ROW_GAP).Hidden();
}

// The panel component sits on the page object itself, and its fields are filled as the widgets are
// made. The order of the calls is the order of the rows on screen.
Widget<> AddControlsPage(Object& pages) {
    const auto page = AddPage(pages, "ControlsPanel");
    ControlsPanel& panel = page.Add<ControlsPanel>();
    panel.standardSensitivitySlider = AddRange(page, "Sensitivity", SENSITIVITY, 1, 8);
    // Despite its name, `firstPersonSensitivitySlider` gets the row captioned for looking down the
    // sights, not one for the first-person perspective. Both sensitivities run from 1 to 8.
    panel.firstPersonSensitivitySlider = AddRange(page, "AimSensitivity", AIM_SENSITIVITY, 1, 8);
    const auto invert = AddChoices(page, "Invert", INVERT);
    panel.invertYAxisDisableButton = AddTab(invert, "InvertOff", OFF);
    panel.invertYAxisEnableButton = AddTab(invert, "InvertOn", ON);
    AddDivider(page);
    const auto perspective = AddChoices(page, "Perspective", PERSPECTIVE);
    panel.firstPersonButton = AddTab(perspective, "FirstPerson", FIRST_PERSON);
    panel.thirdPersonButton = AddTab(perspective, "ThirdPerson", THIRD_PERSON);
    // Zero is inside this range and the next but not in the middle. Here it lies 2 / 2.2, about 91
    // percent, of the way up; for the height it lies 0.7 / 1, or 70 percent, of the way up.
    panel.cameraDistanceSlider = AddRange(page, "CameraDistance", CAMERA_DISTANCE, -2, 0.2f);
    panel.cameraHeightSlider = AddRange(page, "CameraHeight", CAMERA_HEIGHT, -0.7f, 0.3f);
    panel.cameraDampingSlider = AddRange(page, "CameraDamping", CAMERA_DAMPING, 0, 0.5f);
    return page;
}

// Built like the controls page, with a reading behind the sliders. A slider has to be stored in
// the panel before `AddReading` is called, since the call dereferences that field.
Widget<> AddGraphicsPage(Object& pages) {
    const auto page = AddPage(pages, "GraphicsPanel");
    GraphicsPanel& panel = page.Add<GraphicsPanel>();
    const auto quality = AddChoices(page, "Quality", QUALITY);
    panel.lowGraphicsButton = AddTab(quality, "LowQuality", LOW);
    panel.mediumGraphicsButton = AddTab(quality, "MediumQuality", MEDIUM);
    panel.highGraphicsButton = AddTab(quality, "HighQuality", HIGH);
    const auto rate = AddChoices(page, "FrameRate", FRAME_RATE);
    panel.FPS_LOWButton = AddTab(rate, "LowFrameRate", LOW);
    panel.FPS_NORMALButton = AddTab(rate, "NormalFrameRate", NORMAL);
    panel.FPS_HIGHButton = AddTab(rate, "HighFrameRate", HIGH);
    // Gives a canvas group to each frame rate tab separately, so that one choice can be treated
    // apart from its neighbours. It has to follow the three `AddTab` calls, because it walks the
    // children the strip has at that moment.
    for (Object* tab : rate.GetObject().Children()) tab->Add<ui::CanvasGroup>();
    const auto light = AddChoices(page, "Light", LIGHT);
    panel.realTimeLightDisableButton = AddTab(light, "LightOff", OFF);
    panel.realTimeLightEnableButton = AddTab(light, "LightOn", ON);

    panel.resolutionSlider = AddRange(page, "Resolution", RESOLUTION, 0.3f, 1);
    panel.resolutionText = AddReading(*panel.resolutionSlider);
    panel.FOVSlider = AddRange(page, "FieldOfView", FIELD_OF_VIEW, 40, 75);
    panel.FOVText = AddReading(*panel.FOVSlider);
    panel.viewDistanceSlider = AddRange(page, "ViewDistance", VIEW_DISTANCE, 80, 500);
    panel.viewDistanceText = AddReading(*panel.viewDistanceSlider);
    panel.detailDensitySlider = AddRange(page, "GrassDensity", GRASS, 0, 1);
    // The returned label is not stored in the panel. It takes up the same width of 70 as the
    // readings above, so this slider ends in line with theirs.
    AddReading(*panel.detailDensitySlider);
    panel.showFPSToggle =
        AddToggle(AddSetting(page, "ShowFrameRateRow", SHOW_FRAME_RATE), "ShowFrameRate").Height(ROW_HEIGHT);
    return page;
}

// The buttons are pushed in the order of `LANGUAGE_NAMES`, so a button's position is its language
// index: `languageButtons[0]` is English and `languageButtons[4]` is Brazilian Portuguese. The
// component goes on the grid, so the settings window and the sign-in panel each have a
// `LanguagePanel` of their own.
void AddLanguageButtons(Object& parent, float height) {
    const auto grid = AddGrid(parent, "Languages", {200, height}, 2);
    LanguagePanel& panel = grid.Add<LanguagePanel>();
    for (const char* name : LANGUAGE_NAMES)
        panel.languageButtons.push_back(AddButton(grid, name, name, ButtonKind::Choice));
}

// The version label is added without text and handed to the manager, while the four links go to a
// `SocialMedia` component on the footer.
void AddFooter(Object& body, SettingsMenuStateManager& window) {
    const auto footer = AddRow(body, "Footer", 4).Height(30);
    window.gameVersionText = AddLabel(footer, {}, TextRole::Note);
    // One string serves as both object name and label. These are brand names, which stay the same
    // in every language and need no `Caption`.
    const auto link = [&](const char* name) { return AddButton(footer, name, name, ButtonKind::Quiet).Size(140, 30); };
    SocialMedia& links = footer.Add<SocialMedia>();
    links.facebookButton = link("Facebook");
    links.instagramButton = link("Instagram");
    links.youtubeButton = link("YouTube");
    links.discordButton = link("Discord");
}

} // namespace

// The manager is added to the canvas before the window exists, so that its fields can be filled
// step by step. It sits outside the window's root, which starts hidden.
SettingsMenuStateManager& AddSettingsWindow(SceneBuild& scene) {
    const auto canvas = MakeCanvas(scene.Add("Settings"), theme::SETTINGS_ORDER);
    SettingsMenuStateManager& manager = canvas.Add<SettingsMenuStateManager>();
    const WindowParts window = AddWindow(canvas, "SettingsPanel", SETTINGS, WINDOW_SIZE);
    window.body.Column(theme::GAP, {theme::MARGIN, 16, theme::MARGIN, 12});
    manager.settingsPanel = window.root.Hidden();
    manager.closeSettingsButton = window.close;

    const auto tabs = AddTabs(window.body, "Tabs");
    manager.controlsButton = AddTab(tabs, "ControlsTab", CONTROLS);
    manager.graphicsButton = AddTab(tabs, "GraphicsTab", GRAPHICS);
    manager.accountButton = AddTab(tabs, "AccountTab", ACCOUNT);
    manager.languageButton = AddTab(tabs, "LanguageTab", LANGUAGE);

    // Two areas are nested because the body's column lays out the outer one. The inner one can
    // then fill it with a margin of 12 at the top, between tabs and page.
    const auto pages = AddArea(AddArea(window.body, "Pages"), "Inset").Fill({0, 12, 0, 0});
    manager.controlsPanel = AddControlsPage(pages);
    manager.graphicsPanel = AddGraphicsPage(pages);
    manager.accountPanel = AddPage(pages, "AccountPanel");
    manager.languagePanel = AddPage(pages, "LanguagePanel");
    // Dereferences `languagePanel`, so it has to come after the assignment above. The account
    // page, in contrast, is still empty here.
    AddLanguageButtons(*manager.languagePanel, 84);
    AddFooter(window.body, manager);
    // Gets nothing but the manager, so what it needs from the window must be reachable through the
    // fields set above. Keep it after them.
    AddAccountTab(manager);
    return manager;
}

// The position in this list is the value that counts: South America is 0 and Japan is 4. Add new
// regions at the end, as inserting one would shift the index of those after it. The names are
// plain strings, so they are not translated.
Widget<ui::Dropdown> AddRegionDropdown(Object& parent) {
    return AddDropdown(parent, "RegionDropdown", {"South America", "USA", "Europe", "Asia", "Japan"});
}

// The button and card live on a canvas of their own, apart from the one that carries the manager.
// The manager reaches them through the fields set here.
void AddLanguageAndRegionPanel(SceneBuild& scene, SettingsMenuStateManager& manager) {
    const auto canvas = MakeCanvas(scene.Add("LanguageAndRegion"), theme::SETTINGS_ORDER);
    manager.openLanguageAndRegionButton =
        AddIconButton(canvas, "LanguageAndRegionButton", Pictogram::Globe).At(Align::TopRight, Vec2{-theme::MARGIN});

    const auto card = AddCoveringCard(AddSignInColumn(canvas, "Cards"), "LanguageAndRegionPanel", LANGUAGE_AND_REGION);
    manager.LanguageAndRegionPanel = card;
    // The same eight buttons as in the settings window, with a height of 46 in place of 84, since
    // the card also has to hold the region row and the button below.
    AddLanguageButtons(card, ROW_HEIGHT);
    // The picker goes on the dropdown's own object, and it is added here because
    // `AddRegionDropdown` returns a bare list.
    AddRegionDropdown(AddSettingRow(card, "RegionRow", REGION)).Add<RegionPicker>();
    manager.closeLanguageAndRegionButton = AddButton(card, "ContinueButton", CONTINUE, ButtonKind::Primary);
}

} // namespace kelmar::content

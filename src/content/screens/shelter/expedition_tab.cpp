/*
 * Builds the expedition tab: map cards on one side, and on the other the choice of game mode,
 * squad size and the start button, with a dialog for missing fuel on top. `AddExpeditionTab` first
 * adds the `EncounterPanel`, and the other builders store their widgets in its fields. Expedition
 * and horde each have a row of maps and a column of facts, stacked in the same places. Both start
 * with expedition active and horde inactive, and the two halves have to be switched together.
 */
#include "content/kit/clip_keys.h"
#include "content/screens/shelter/shelter_parts.h"
#include "shelter/expedition/encounter_panel.h"

namespace kelmar::content {
namespace {

// The side panel pads 20 on the left and right, which leaves 360 for its contents.
constexpr float SIDE_WIDTH = 400;
// Height of the mode heading and also the size of the arrow buttons that lie over its ends. The
// heading's text is inset by this value plus 6, so the three stay matched when it changes.
constexpr float MODE_ROW_HEIGHT = 56;

// clang-format off
const Caption GAME_MODE{"Game mode", "Modo de juego", "Modalità di gioco", "Modo de jogo", "Modo de jogo", "Mode de jeu", "Spielmodus", "Режим игры"};
// The mode names are repeated inside other captions: `NEEDS_PLAYERS` sends a lone player to Horde
// by name, in inflected form in Russian. Renaming a mode means changing those texts too.
const Caption EXPEDITION{"Expedition", "Expedición", "Spedizione", "Expedição", "Expedição", "Expédition", "Expedition", "Экспедиция"};
const Caption HORDE{"Horde", "Horda", "Orda", "Horda", "Horda", "Horde", "Horde", "Орда"};
const Caption SQUAD{"Squad size", "Tamaño del grupo", "Membri della squadra", "Tamanho do grupo", "Tamanho do grupo", "Taille de l'escouade", "Gruppengröße", "Размер отряда"};
const Caption STARTING_ROUND{"Starting round", "Ronda inicial", "Round iniziale", "Ronda inicial", "Rodada inicial", "Manche de départ", "Startrunde", "Начальная волна"};
const Caption START{"Start", "Empezar", "Inizia", "Iniciar", "Começar", "Lancer", "Starten", "Начать"};
const Caption CANCEL{"Cancel", "Cancelar", "Annulla", "Cancelar", "Cancelar", "Annuler", "Abbrechen", "Отмена"};
const Caption LOOT_AND_LEAVE{
    "Search the zone for loot, and reach an exit before the cloud comes.",
    "Registra la zona en busca de botín y llega a una salida antes que la nube.",
    "Cerca bottino nella zona e raggiungi un'uscita prima che arrivi la nube.",
    "Vasculha a zona à procura de saque e chega a uma saída antes da nuvem.",
    "Vasculhe a zona em busca de saque e chegue a uma saída antes da nuvem.",
    "Fouillez la zone et gagnez une sortie avant l'arrivée du nuage.",
    "Durchsuche die Zone nach Beute und erreiche einen Ausgang, bevor die Wolke kommt.",
    "Соберите добычу и доберитесь до выхода, пока не пришло облако."};
const Caption DEATH_COSTS{
    "If you die, you lose all that you carry.",
    "Si mueres, pierdes todo lo que llevas.",
    "Se muori, perdi tutto ciò che porti.",
    "Se morreres, perdes tudo o que levas.",
    "Se morrer, você perde tudo o que carrega.",
    "Si vous mourez, vous perdez tout ce que vous portez.",
    "Wenn du stirbst, verlierst du alles, was du trägst.",
    "Погибнув, вы потеряете всё, что несёте."};
// The minimum of four players is written out in all eight texts, so a change of that number has to
// be made in each of them.
const Caption NEEDS_PLAYERS{
    "Starts when at least four players are searching. Alone? Play Horde.",
    "Empieza cuando buscan al menos cuatro jugadores. ¿A solas? Juega a Horda.",
    "Inizia quando cercano almeno quattro giocatori. Da solo? Gioca a Orda.",
    "Começa com pelo menos quatro jogadores à procura. Sozinho? Joga Horda.",
    "Começa com pelo menos quatro jogadores buscando. Sozinho? Jogue Horda.",
    "Il faut au moins quatre joueurs. Seul ? Jouez en mode Horde.",
    "Beginnt, sobald mindestens vier Spieler suchen. Allein? Spiele Horde.",
    "Нужно не меньше четырёх игроков. В одиночку играйте в «Орду»."};
const Caption HOLD_OUT{
    "Hold out against ever larger waves of infected, alone or with friends.",
    "Resiste oleadas de infectados cada vez mayores, a solas o con amigos.",
    "Resisti a ondate di infetti sempre più grandi, da solo o con gli amici.",
    "Resiste a vagas de infetados cada vez maiores, sozinho ou com amigos.",
    "Resista a ondas de infectados cada vez maiores, sozinho ou com amigos.",
    "Résistez à des vagues d'infectés toujours plus grandes, seul ou entre amis.",
    "Halte immer größeren Wellen von Infizierten stand, allein oder mit Freunden.",
    "Отбивайтесь от растущих волн заражённых в одиночку или с друзьями."};
// The counterpart of `DEATH_COSTS`: one mode puts the carried items at stake, the other does not.
const Caption AIR_DROPS{
    "You take nothing along and lose nothing: air drops bring your weapons.",
    "No llevas ni pierdes nada: las armas llegan por aire.",
    "Non porti e non perdi nulla: le armi arrivano con i lanci aerei.",
    "Não levas nem perdes nada: as armas chegam pelo ar.",
    "Você não leva nem perde nada: as armas chegam pelo ar.",
    "Vous n'emportez et ne perdez rien : les armes sont parachutées.",
    "Du nimmst nichts mit und verlierst nichts: Waffen kommen per Abwurf.",
    "Вы ничего не берёте и не теряете: оружие сбросят с воздуха."};
const Caption NO_FUEL{"Not enough fuel", "Falta combustible", "Carburante insufficiente", "Combustível insuficiente", "Combustível insuficiente", "Carburant insuffisant", "Zu wenig Treibstoff", "Не хватает топлива"};
// Offers two ways out, and the second, getting fuel at once, is the button that `AddNoFuelDialog`
// puts below this text.
const Caption FUEL_ADVICE{
    "Your stash holds too little fuel for this trip. Bring some back from an expedition, or get some now.",
    "No tienes combustible suficiente para este viaje. Tráelo de una expedición o consíguelo ahora.",
    "Non hai abbastanza carburante per questo viaggio. Riportane da una spedizione o ottienilo subito.",
    "Não tens combustível que chegue para esta viagem. Trá-lo de uma expedição ou obtém-no agora.",
    "Você não tem combustível suficiente para esta viagem. Traga de uma expedição ou consiga agora.",
    "Il vous manque du carburant pour ce trajet. Rapportez-en d'une expédition ou obtenez-en tout de suite.",
    "Dein Treibstoff reicht nicht für diese Fahrt. Bring welchen von einer Expedition mit oder hol dir jetzt Nachschub.",
    "Для этой поездки мало топлива. Принесите его из экспедиции или получите прямо сейчас."};
const Caption GET_FUEL{"Get fuel", "Conseguir combustible", "Ottieni carburante", "Obter combustível", "Obter combustível", "Obtenir du carburant", "Treibstoff holen", "Получить топливо"};
// clang-format on

struct MapCard {
    // The card as a whole is the button, so picture and strip are part of what the player presses.
    Ref<ui::Button> button;
    // Starts without text; the figure is filled in through the panel's field.
    Ref<ui::Text> fuelCost;
};

// Fades the outline from 0.9 to 0.45 in the first 1.5 seconds and back by the third. The first and
// last keys are equal, so the loop has no visible jump. "Line" is looked up by name below the
// animated object and must match the child made in `AddMapCard`.
AnimationClip Glimmer() {
    AnimationClip clip{.length = 3, .loops = true};
    AddKeys<float>(clip, "Line", Channel::Opacity, {{0, 0.9f}, {1.5f, 0.45f}, {3, 0.9f}});
    return clip;
}

// Layers a card from back to front: the clipped view with poster and strip, then the outline
// frame, which lies outside the view and so is not clipped by it.
MapCard AddMapCard(Object& maps, std::string name, Asset<ui::Sprite> poster) {
    const auto card = AddCardButton(maps, std::move(name));
    const auto view = AddArea(card, "View").Fill(4);
    // Needed because the poster's box is far larger than the card: it reaches 2000 past each side
    // and 60 above the top. In a view 600 high the box is 660 high, and without clipping the
    // picture would spill over the neighbouring card.
    view->clipsChildren = true;
    // Its height decides its size, so that it is cropped and never squeezed.
    AddPicture(view, "Poster", std::move(poster)).Fill({-2000, -60, -2000, 0});

    const auto strip = AddBox(view, "Strip", Color::Hex(0x07090b, 0.72f)).Height(88).At(Align::Bottom);
    strip.Row(theme::GAP, {theme::MARGIN, 0});
    // Neither named nor returned in `MapCard`, so code that sets the map's name has to find this
    // text below the button.
    AddLabel(strip, {}, TextRole::Title).FontSize(38).Height(52);
    AddIcon(strip, Pictogram::Fuel, 34, FUEL_COLOR);
    // Fits its width to the figure, so a longer cost takes its room from the title and not from
    // the icon.
    const auto cost = AddLabel(strip, {}, TextRole::Value).Named("FuelCost").FontSize(30).Height(40).FitWidth();

    // Hiding acts on the frame while the clip changes the opacity of its child. With both on one
    // object, the looping animation and the hidden state could get in each other's way.
    const auto frame = AddArea(card, "Frame").Hidden();
    const auto line = AddBox(frame, "Line", theme::CLEAR, theme::RADIUS);
    line->outlineWidth = 3;
    line->outlineColor = theme::ACCENT;
    // The canvas group is what gives the line an opacity for the clip to animate.
    line.Group();
    Animate(frame, Glimmer());
    return {card, cost};
}

// Both rows of maps fill the same area, so no more than one may be active. The horde row starts
// inactive, just like the horde container in `AddModes`.
void AddMaps(Object& parent, EncounterPanel& panel) {
    const auto place = AddArea(parent, "Maps");
    panel.expeditionMapPanel = AddArea(place, "ExpeditionMaps").Row();
    panel.hordeMapPanel = AddArea(place, "HordeMaps").Row().Inactive();
    // Takes the panel's fields by reference and writes the new card's parts straight into them, so
    // that a button and its cost cannot end up with different maps.
    const auto add = [](Object& maps, const char* name, Asset<ui::Sprite> poster, Ref<ui::Button>& button,
                        Ref<ui::Text>& cost) {
        const MapCard card = AddMapCard(maps, name, std::move(poster));
        button = card.button;
        cost = card.fuelCost;
    };
    add(*panel.expeditionMapPanel, "ExpeditionMap01", ValleyPoster(), panel.expeditionMapButton_01,
        panel.expeditionMapFuelCost_01);
    add(*panel.expeditionMapPanel, "ExpeditionMap02", ValleyPoster(), panel.expeditionMapButton_02,
        panel.expeditionMapFuelCost_02);
    add(*panel.hordeMapPanel, "HordeMap01", FactoryPoster(), panel.hordeMapButton_01, panel.hordeMapFuelCost_01);
    add(*panel.hordeMapPanel, "HordeMap02", FactoryPoster(), panel.hordeMapButton_02, panel.hordeMapFuelCost_02);
    // The second scenes have no name and cannot be played in a room.
    panel.expeditionMapButton_02->GetObject().SetActive(false);
    // The second cards are built and then switched off, not left out, so the panel's button and
    // cost fields for them still refer to real widgets.
    panel.hordeMapButton_02->GetObject().SetActive(false);
}

/// Its name goes between the arrows, with a dot for each mode.
Widget<> AddMode(Object& parent, std::string name, const Caption& title, int page) {
    // `page` is the mode's place in the order, 0 for expedition and 1 for horde, and decides which
    // dot is lit.
    const auto mode = AddColumn(parent, std::move(name), 10);
    const auto heading = AddWell(mode, "Heading").Height(MODE_ROW_HEIGHT);
    // Leaves 56 + 6 = 62 free at each end for the arrows. Of the 360 inside the side panel that
    // leaves 236 for the mode's name. The 8 at the bottom makes room for the dots.
    AddLabel(heading, title, TextRole::Title)
        .Fill({MODE_ROW_HEIGHT + 6, 0, MODE_ROW_HEIGHT + 6, 8})
        .Aligned(Align::Center);
    // Each mode draws its own pair of dots with the right one lit, so switching modes needs no
    // recolouring. The dots are 18 wide and centred at -12 and 12, which leaves a gap of 6 between
    // them. A third mode would need a longer list and new offsets.
    for (const int dot : {0, 1})
        AddBox(heading, "Dot", dot == page ? theme::ACCENT : theme::BUTTON, 3)
            .Size(18, 4)
            .At(Align::Bottom, {dot == 0 ? -12 : 12, 6});
    return mode;
}

// With an icon of 32 and a gap of 14, a row of 360 leaves 314 for the text. The height is fixed,
// so a longer translation does not push the rows below it down; keep new texts about as short as
// these.
void AddFact(Object& mode, Pictogram icon, const Caption& text) {
    const auto row = AddRow(mode, "Fact", 14).Height(72);
    AddIcon(row, icon, 32, theme::ACCENT);
    AddLabel(row, text).FontSize(19).FillHeight();
}

// Lays out minus, number and plus without gaps in one well. No limits are set here: the lowest and
// highest round are up to the code behind the two buttons.
void AddRoundChoice(Object& mode, EncounterPanel& panel) {
    AddLabel(mode, STARTING_ROUND, TextRole::Heading).FontSize(16).Height(20);
    const auto row = AddWell(mode, "StartingRound").Height(theme::CONTROL_HEIGHT).Row(0);
    panel.decreaseHordeLevelButton = AddIconButton(row, "EarlierRoundButton", Pictogram::Minus);
    panel.hordeLevelText = AddLabel(row, {}, TextRole::Value).Named("HordeLevel").Aligned(Align::Center);
    panel.increaseHordeLevelButton = AddIconButton(row, "LaterRoundButton", Pictogram::Plus);
}

// The containers have to be assigned before facts are added, since `AddFact` is given the
// dereferenced field. The round choice belongs to the horde container and so disappears together
// with it.
void AddModes(Object& side, EncounterPanel& panel) {
    const auto place = AddArea(side, "Modes");
    panel.expeditionContainer = AddMode(place, "ExpeditionMode", EXPEDITION, 0);
    AddFact(*panel.expeditionContainer, Pictogram::Exit, LOOT_AND_LEAVE);
    AddFact(*panel.expeditionContainer, Pictogram::Skull, DEATH_COSTS);
    AddFact(*panel.expeditionContainer, Pictogram::Globe, NEEDS_PLAYERS);

    panel.hordeContainer = AddMode(place, "HordeMode", HORDE, 1).Inactive();
    AddFact(*panel.hordeContainer, Pictogram::Skull, HOLD_OUT);
    AddFact(*panel.hordeContainer, Pictogram::AirDrop, AIR_DROPS);
    AddRoundChoice(*panel.hordeContainer, panel);

    // The arrows are children of the shared place and not of a mode, so they stay when one
    // container is switched off. They are made last, so that they lie above the headings.
    const auto arrow = [&](std::string name, Pictogram icon) {
        return AddIconButton(place, std::move(name), icon, ButtonKind::Secondary, MODE_ROW_HEIGHT);
    };
    panel.leftModeButton = arrow("PreviousModeButton", Pictogram::ArrowLeft).At(Align::TopLeft);
    panel.rightModeButton = arrow("NextModeButton", Pictogram::ArrowRight).At(Align::TopRight);
}

// Stacks the panel from top to bottom: header, modes, divider, squad size and the start button.
// `panel` is passed on to `AddModes`, so both functions fill the same component.
void AddChoice(Object& parent, EncounterPanel& panel) {
    const auto side = AddPanel(parent, "Choice").Width(SIDE_WIDTH).Column(10, {20, 12, 20, 20});
    AddPanelHeader(side, Pictogram::Compass, GAME_MODE);
    AddModes(side, panel);
    AddDivider(side);

    const auto squad = AddRow(side, "Squad", 14).Height(40);
    AddIcon(squad, Pictogram::Friends, 32, theme::TEXT_MUTED);
    AddLabel(squad, SQUAD, TextRole::Note).FontSize(19);
    panel.squadSizeText = AddLabel(squad, {}, TextRole::Value).FitWidth();

    // Shared by the start and cancel buttons, so that swapping one for the other does not move the
    // rest of the column.
    constexpr float HEIGHT = 68;
    const auto start = AddButton(side, "StartButton", START, ButtonKind::Primary).Height(HEIGHT);
    // The button keeps its label as a child, so the larger font has to be set on the text found
    // inside it.
    Widget(*start.GetObject().GetInChildren<ui::Text>()).FontSize(30);
    panel.startButton = start;
    // Inactive from the start, as there is no search to cancel yet.
    panel.cancelButton = AddButton(side, "CancelMatchButton", CANCEL, ButtonKind::Danger).Height(HEIGHT).Inactive();
}

// Hangs the dialog on the tab itself and not in the row of maps and choices, so it can cover them.
void AddNoFuelDialog(Object& tab, EncounterPanel& panel) {
    const WindowParts window = AddTabWindow(tab, "NoFuelDialog", NO_FUEL, 520);
    AddIcon(window.body, Pictogram::Fuel, 84, FUEL_COLOR);
    AddParagraph(window.body, FUEL_ADVICE).Aligned(Align::Center);
    panel.watchAdFuelButton =
        AddButton(window.body, "WatchAdFuelButton", Pictogram::Advert, GET_FUEL, ButtonKind::Primary);
    // The close button has no field in the panel, so it is wired up here. It goes through
    // `ShowHideNoFuelDialog` and does not switch the window off directly, which keeps showing and
    // hiding in one method. The lambda holds a reference to the panel, not a copy, and the panel
    // is a component of the tab that holds the dialog.
    window.close->onClick.Subscribe(&panel, [&panel] { panel.ShowHideNoFuelDialog(false); });
    panel.NoFuelDialogPanel = window.root.Inactive();
}

} // namespace

// The panel comes first because the three builders write into it. The dialog comes last, so that
// it lies above the contents.
void AddExpeditionTab(Object& tab) {
    EncounterPanel& panel = tab.Add<EncounterPanel>();
    const auto contents = AddTabBackdrop(tab).Row();
    AddMaps(contents, panel);
    AddChoice(contents, panel);
    AddNoFuelDialog(tab, panel);
}

} // namespace kelmar::content

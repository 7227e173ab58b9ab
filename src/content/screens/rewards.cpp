/*
 * Builds the reward screens on one canvas: the week of daily rewards, the offer of supplies for
 * watching an advert, and the notice of a reward received. Each panel starts inactive and is
 * handed to `RewardsManager`, together with the pictures and texts to fill in. Labels made with an
 * empty text here are such places to fill. `AddPrize` draws the picture on its glow for all three
 * panels.
 */
#include "content/screens/rewards.h"

#include "common/widgets/colors.h"
#include "content/ui/builders.h"
#include "online/rewards/daily_reward_button.h"
#include "online/rewards/rewards_manager.h"

namespace kelmar::content {
namespace {

constexpr int DAYS = 7;
// Seven cards take 7 * 152 = 1064 of the daily window's 1162, and the other 98 are for gaps and
// edges. Wider cards make the row scroll sooner.
constexpr Vec2 DAY_SIZE{152, 262};
constexpr float FOOT_HEIGHT = 44;

// clang-format off
const Caption DAILY_REWARD{"Daily reward", "Recompensa diaria", "Ricompensa giornaliera", "Recompensa diária", "Recompensa diária", "Récompense quotidienne", "Tägliche Belohnung", "Ежедневная награда"};
// Shown beside a separate label for the number, so the word can be translated while the number is
// set on its own.
const Caption DAY{"Day", "Día", "Giorno", "Dia", "Dia", "Jour", "Tag", "День"};
const Caption CLAIM{"Claim", "Recoger", "Ritira", "Receber", "Resgatar", "Récupérer", "Abholen", "Забрать"};
const Caption FREE_SUPPLIES{"Free supplies", "Suministros gratis", "Rifornimenti gratis", "Provisões grátis", "Suprimentos grátis", "Provisions offertes", "Gratis-Vorräte", "Бесплатные припасы"};
const Caption WATCH{"Watch an advert", "Ver un anuncio", "Guarda un annuncio", "Ver um anúncio", "Assistir a um anúncio", "Regarder une pub", "Werbung ansehen", "Смотреть рекламу"};
const Caption RECEIVED{"Reward received", "Recompensa recibida", "Ricompensa ricevuta", "Recompensa recebida", "Recompensa recebida", "Récompense reçue", "Belohnung erhalten", "Награда получена"};
const Caption COME_BACK{
    "Come back every day: the longer your streak, the richer the parcel.",
    "Vuelve cada día: cuanto más larga sea tu racha, mejor será el paquete.",
    "Torna ogni giorno: più lunga è la serie, più ricco è il pacco.",
    "Volta todos os dias: quanto maior a sequência, melhor a encomenda.",
    "Volte todo dia: quanto maior a sequência, melhor o pacote.",
    "Revenez chaque jour : plus la série est longue, plus le colis est riche.",
    "Komm jeden Tag wieder: Je länger die Serie, desto reicher das Paket.",
    "Заходите каждый день: чем длиннее серия, тем богаче посылка."};
// clang-format on

/// The game shows the coins untinted, so this picture carries their colour itself.
Asset<ui::Sprite> CoinIcon() {
    return ui::MakeSprite([] {
        const Color32 gold = Colors::GetColor32(Colors::kelmarCoinsColor);
        // A copy, so that recolouring it leaves the shared pictogram as it was for its other
        // users.
        Picture picture = *SpriteOf(Pictogram::Coins)->GetPicture();
        // The alpha holds the icon's shape and stays; the colour of each pixel is replaced by the
        // same gold.
        for (Color32& pixel : picture.pixels) pixel = {gold.r, gold.g, gold.b, pixel.a};
        return picture;
    });
}

/// A picture on a soft round glow.
Widget<ui::Image> AddPrize(Object& parent, float size) {
    // A corner radius as large as the box itself rounds it into a disc.
    const auto halo = AddBox(parent, "Halo", Color{}.WithAlpha(0.06f), size).Size(size, size);
    // Returns the picture and not the halo, so the caller's reference is the one whose sprite
    // changes. A size of 150 gives a picture of 117 across.
    return AddPicture(halo, "Icon").Size(size * 0.78f, size * 0.78f);
}

// Frames the card and puts the word for claiming on a bar at its foot. The bar is a label on a
// box, not a button: the click belongs to the card.
Widget<ui::Image> AddAvailableOverlay(Object& card) {
    const auto frame = AddBox(card, "Available", theme::ACCENT.WithAlpha(0.1f), theme::RADIUS);
    frame->outlineWidth = 3;
    frame->outlineColor = theme::ACCENT;
    const auto foot = AddBox(frame, "Foot", theme::ACCENT, theme::RADIUS).Height(FOOT_HEIGHT).At(Align::Bottom);
    AddLabel(foot, CLAIM, TextRole::Heading)
        .Fill({6, 0})
        .FontSize(21)
        .Aligned(Align::Center)
        .Tint(theme::TEXT_ON_ACCENT);
    return frame.Inactive();
}

// Darkens the whole card, with a tick at the bottom to show that the day is done.
Widget<ui::Image> AddClaimedOverlay(Object& card) {
    const auto veil = AddBox(card, "Claimed", theme::SHADE, theme::RADIUS);
    AddIcon(veil, Pictogram::Check, 34, theme::SUCCESS).At(Align::Bottom, {0, 8});
    return veil.Inactive();
}

DailyRewardButton& AddDay(Object& list, int day) {
    const auto card = AddCardButton(list, "Day" + std::to_string(day)).Size(DAY_SIZE.x, DAY_SIZE.y);
    DailyRewardButton& button = card.Add<DailyRewardButton>();
    // The card itself is the button, so a press anywhere on it counts.
    button.button = card;
    const auto face = AddArea(card, "Face").Column(4, {6, 12});
    const auto heading = AddRow(face, "Heading", 6).Height(28);
    AddLabel(heading, DAY, TextRole::Heading).FitWidth();
    button.dayNumberText = AddLabel(heading, {}, TextRole::Heading).FitWidth();
    button.rewardIcon = AddPrize(face, 104);
    button.rewardQuantityText = AddLabel(face, {}, TextRole::Value).FontSize(28).Height(34).Aligned(Align::Center);
    button.rewardText = AddLabel(face, {}, TextRole::Note).Aligned(Align::Center);
    // Both overlays are added after the face, so that they lie over it. They start inactive, and a
    // new card shows neither state.
    button.availableOverlay = AddAvailableOverlay(card);
    button.claimedOverlay = AddClaimedOverlay(card);
    return button;
}

void AddDailyPanel(Object& canvas, RewardsManager& manager) {
    const WindowParts window = AddWindow(canvas, "DailyRewardPanel", DAILY_REWARD, {1162, 0});
    manager.dailyRewardPanel = window.root.Inactive();
    // The window brings its own close button. It's switched off here and the manager gets no
    // reference to it, unlike in the offer.
    window.close.Inactive();
    const ScrollParts days = AddScrollList(window.body, "Days", ui::ScrollView::Direction::Horizontal);
    // A gap higher than the cards, so the row has some room to spare within the view.
    manager.scrollView = days.view.Height(DAY_SIZE.y + theme::GAP);
    // Days count from 1 but the list from 0, so day 3 is at index 2. The cards must be added in
    // order for that to hold.
    for (int day = 1; day <= DAYS; ++day) manager.dailyRewardsButtons.emplace_back(AddDay(days.content, day));
    AddLabel(window.body, COME_BACK, TextRole::Note).Aligned(Align::Center);
}

void AddOffer(Object& canvas, RewardsManager& manager) {
    const WindowParts window = AddWindow(canvas, "AdvertOfferPanel", FREE_SUPPLIES, {460, 0});
    manager.adsWatchRewardPanel = window.root.Inactive();
    // Gets a name of its own in place of the one that the window gave it.
    manager.closeAdWatchRewardButton = window.close.Named("CloseOfferButton");
    manager.rewardItemIcon = AddPrize(window.body, 150);
    manager.rewardQuantityText =
        AddLabel(window.body, {}, TextRole::Value).FontSize(40).Height(52).Aligned(Align::Center);
    manager.adWatchRewardButton =
        AddButton(window.body, "WatchAdvertButton", Pictogram::Advert, WATCH, ButtonKind::Primary);
}

/// It closes by itself, so it leaves the mouse as it is and takes no input.
void AddGrantedPanel(Object& canvas, RewardsManager& manager) {
    const auto panel = AddPanel(canvas, "RewardGrantedPanel").Width(320).FitHeight().Column(theme::GAP, theme::MARGIN);
    // Clicks on the panel's area go through to whatever lies beneath.
    panel->isPointerTarget = false;
    panel->outlineColor = theme::ACCENT.WithAlpha(0.7f);
    manager.grantRewardPanel = panel.Inactive();
    AddLabel(panel, RECEIVED, TextRole::Heading).Aligned(Align::Center);
    manager.grantRewardItemIcon = AddPrize(panel, 150);
    manager.grantRewardQuantityText =
        AddLabel(panel, {}, TextRole::Value).FontSize(44).Height(56).Aligned(Align::Center);
}

} // namespace

void AddRewards(SceneBuild& scene) {
    const auto canvas = MakeCanvas(scene.Add("Rewards"), theme::REWARD_ORDER);
    RewardsManager& manager = canvas.Add<RewardsManager>();
    // Set before the panels are built, though none of the builders reads these two icons: they are
    // for the manager to show as prizes.
    manager.kelmarCoinIcon = CoinIcon();
    manager.fuelIcon = SpriteOf(Pictogram::Fuel);
    AddOffer(canvas, manager);
    AddDailyPanel(canvas, manager);
    // Added last, so the notice lies over the other two panels when it's shown with them.
    AddGrantedPanel(canvas, manager);
}

} // namespace kelmar::content

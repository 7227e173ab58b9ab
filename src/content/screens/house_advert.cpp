/*
 * Registers the template of a full-screen advert card for the game itself. AddHouseAdvert stores
 * only the builder, and the card comes into being when the template is used. BuildCard stacks a
 * shaded background, a vignette, the centred poster and then the controls. The skip button,
 * progress ring and countdown get names but no handlers or values here, so the names must stay in
 * step with the code that drives them.
 */
#include "content/screens/rewards.h"
#include "content/ui/backgrounds.h"
#include "content/ui/builders.h"

namespace kelmar::content {
namespace {

// Also passed as the corner radius of the dial's layers. It is more than half the width of each,
// 28 for the ring and 23 for the face, so they come out round.
constexpr float DIAL_SIZE = 56;

// clang-format off
const Caption ADVERT{"Advert", "Anuncio", "Annuncio", "Anúncio", "Anúncio", "Publicité", "Werbung", "Реклама"};
const Caption SKIP{"Skip, no reward", "Saltar sin recompensa", "Salta senza premio", "Saltar sem recompensa", "Pular sem recompensa", "Passer sans gain", "Ohne Belohnung beenden", "Пропустить без награды"};
const Caption HEADLINE{"Nobody lasts long alone", "Nadie dura mucho a solas", "Nessuno resiste a lungo da solo", "Ninguém dura muito sozinho", "Ninguém dura muito sozinho", "Seul, on ne tient pas longtemps", "Allein hält keiner lange durch", "В одиночку долго не протянешь"};
const Caption PITCH{
    "Bring two friends to the Abandoned Factory, and see how many rounds your squad can take.",
    "Lleva a dos amigos a la Fábrica Abandonada y descubre cuántas rondas aguanta tu escuadrón.",
    "Porta due amici alla Fabbrica Abbandonata e scopri quanti round regge la tua squadra.",
    "Leva dois amigos à Fábrica Abandonada e vê quantas rondas a tua equipa aguenta.",
    "Leve dois amigos à Fábrica Abandonada e veja quantas rodadas seu esquadrão aguenta.",
    "Emmenez deux amis à l'Usine abandonnée et voyez combien de manches tiendra votre escouade.",
    "Nimm zwei Freunde mit in die Verlassene Fabrik und finde heraus, wie viele Runden dein Trupp übersteht.",
    "Позовите двух друзей на Заброшенный завод и узнайте, сколько раундов выдержит ваш отряд."};
// clang-format on

void AddControls(Object& card) {
    AddLabel(card, ADVERT, TextRole::Heading).Size(240, DIAL_SIZE).At(Align::TopLeft, {40, -32});
    const auto corner = AddRow(card, "Corner", 16).Size(340, DIAL_SIZE).At(Align::TopRight, {-40, -32});
    AddButton(corner, "SkipButton", SKIP);
    const auto dial = AddBox(corner, "Dial", theme::LINE, DIAL_SIZE).Size(DIAL_SIZE, DIAL_SIZE);
    AddBox(dial, "Progress", theme::ACCENT, DIAL_SIZE);
    // Covers the progress disc except for a rim 5 wide, which turns the disc into a ring. It must
    // be added after the disc and be fully opaque, or the accent colour would show behind the
    // number.
    const auto face = AddBox(dial, "Face", theme::PANEL.WithAlpha(1), DIAL_SIZE).Fill(5);
    AddLabel(face, {}, TextRole::Value).Named("Countdown").Aligned(Align::Center);
}

void BuildCard(Object& root) {
    const auto card = AddShade(MakeCanvas(root, theme::ADVERT_ORDER), "AdvertCard").Tint(Color::Hex(0x5a3a22));
    card->bottomShade = Color{0.22f, 0.3f, 0.45f};
    // Without keepsAspect turned off, the vignette would keep its own proportions and not reach
    // all edges of a wide screen.
    AddPicture(card, "Vignette", Vignette()).Tint(Color::Hex(0x000000, 0.6f))->keepsAspect = false;

    // The width is fixed and the height comes from the contents, so the poster stays centred when
    // a line is added or a size changes.
    const auto poster = AddArea(card, "Poster").Width(900).FitHeight().Column(16);
    AddIcon(poster, Pictogram::Friends, 190, theme::ACCENT);
    AddLabel(poster, HEADLINE, TextRole::Title).FontSize(58).Height(76).Aligned(Align::Center);
    AddParagraph(poster, PITCH).FontSize(26).Width(640).Aligned(Align::Center);
    AddLabel(card, "KELMAR", TextRole::Hud).FontSize(32).Height(44).At(Align::Bottom, {0, 44})->style.letterSpacing =
        0.2f;
    // Added last, so the controls lie over the vignette and the poster.
    AddControls(card);
}

} // namespace

void AddHouseAdvert(Resources& resources) {
    resources.AddTemplate(HOUSE_ADVERT_CARD, BuildCard);
}

} // namespace kelmar::content

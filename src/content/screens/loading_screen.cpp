/*
 * Builds the loading screen: a canvas that carries the `SceneLoader`, with a shaded backdrop, the
 * title and a spinner in the corner. Everything visible is a child of the backdrop.
 */
#include "common/scenes/scene_loader.h"
#include "content/screens/scene_screens.h"
#include "content/ui/backgrounds.h"
#include "content/ui/builders.h"

namespace kelmar::content {
namespace {

// clang-format off
const Caption LOADING{"Loading", "Cargando", "Caricamento", "A carregar", "Carregando", "Chargement", "Wird geladen", "Загрузка"};
// clang-format on

} // namespace

void AddLoadingScreen(SceneBuild& scene) {
    const auto canvas = MakeCanvas(scene.Add("LoadingScreen"), theme::LOADING_ORDER);
    canvas.Group();
    canvas.Add<SceneLoader>();

    const auto backdrop = AddShade(canvas, "Backdrop").Tint(Color::Hex(0x232b31));
    backdrop->bottomShade = Color{0.5f, 0.42f, 0.34f};
    // Stretched to the screen's shape, so the darkening reaches all four edges.
    AddPicture(backdrop, "Vignette", Vignette()).Tint(Color::Hex(0x000000, 0.6f))->keepsAspect = false;
    AddIcon(backdrop, Pictogram::Radiation, 420, Color{}.WithAlpha(0.035f)).At(Align::Center, {0, 20});

    const auto title = AddLabel(backdrop, "KELMAR", TextRole::Hud).FontSize(104).Height(140).At(Align::Center, {0, 30});
    title->style.letterSpacing = 0.2f;
    // The title, 140 high about 30, ends at -40. The rule, 4 high about -44, begins at -42, just
    // beneath it.
    AddBox(backdrop, "Rule", theme::ACCENT, 2).Size(120, 4).At(Align::Center, {0, -44});
    // In a row, as on the sign-in screen, so that the spinner turns about its own centre.
    const auto corner = AddRow(backdrop, "Loading", 16).Size(320, 36).At(Align::BottomRight, {-44, 40});
    // Aligned right, so the word stays next to the spinner whatever its length in the language
    // shown.
    AddLabel(corner, LOADING, TextRole::Heading).Aligned(Align::Right);
    AddSpinner(corner, 36);
}

} // namespace kelmar::content

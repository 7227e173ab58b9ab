/*
 * Builds an endlessly turning icon from a looping clip, an animator with a single state and an
 * icon widget.
 */
#include "content/kit/clip_keys.h"
#include "content/ui/builders.h"
#include "platform/animation/animator.h"

namespace kelmar::content {

Widget<ui::Image> AddSpinner(Object& parent, float size) {
    AnimationClip turn{.length = 1, .loops = true};
    // One whole turn over the clip's length of 1: the angle ends at -360, which looks the same as
    // 0, so the loop shows no jump.
    AddCurve(turn, "", Channel::Rotation, [](float seconds) { return ToSample(Euler(0, 0, -360 * seconds)); });
    const AnimatorLayer layer{.states = {{"Turn", MakeAsset(std::move(turn))}}};
    const auto spinner = AddIcon(parent, Pictogram::Spinner, size, theme::ACCENT).Named("Spinner");
    spinner.Add<Animator>(MakeAsset(AnimatorController({}, {layer})));
    return spinner;
}

} // namespace kelmar::content

/*
 * Turns a recipe into a finished waveform and registers clips that are recorded on demand.
 * `Record` builds a `Take` seeded from the recipe's name, lets the recipe lay its layers, then
 * filters, joins or fades the ends, trims and sets the level, in that order. All sides share one
 * gain, which keeps the stereo balance. Renaming a clip changes its random draws.
 */
#include "content/kit/sound_take.h"

#include <fmt/format.h>

namespace kelmar::content {
namespace {

constexpr float LOOP_BLEND_SECONDS = 1;
constexpr float FADE_IN_SECONDS = 0.0003f;
constexpr float FADE_OUT_SECONDS = 0.02f;
/// Below this there is nothing to hear, only headroom to lose.
constexpr float LOWEST_HERTZ = 28;
constexpr float CEILING = 0.95f;

uint64_t SeedOf(std::string_view name) {
    uint64_t seed = 0;
    // Letters are read as unsigned because the sign of `char` differs between platforms, which
    // would change the seed. "ab" gives 97 * 131 + 98 = 12805; overflow simply wraps.
    for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

/// Blends what lies beyond `count` samples into the start, at even power.
void BlendIntoStart(std::vector<float>& samples, size_t count) {
    // Needs `count` plus the blend in `samples`, which the constructor of `Take` allows for. At i
    // = 0 the result is exactly `samples[count]`, the natural successor of the clip's last sample,
    // so the loop joins without a step.
    const size_t blend = Signal::SampleCount(LOOP_BLEND_SECONDS);
    for (size_t i = 0; i < blend; ++i) {
        const float angle = PI / 2 * static_cast<float>(i) / static_cast<float>(blend);
        samples[i] = std::sin(angle) * samples[i] + std::cos(angle) * samples[count + i];
    }
}

void FadeEnds(std::vector<float>& samples, size_t count) {
    // Works back from `count`, not from the end of `samples`, since a layer may have made the side
    // longer than the clip. The first and last samples become 0. The clip must be at least as long
    // as the fade-out.
    const size_t in = Signal::SampleCount(FADE_IN_SECONDS), out = Signal::SampleCount(FADE_OUT_SECONDS);
    for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

/// The root mean square of the loudest stretch, without the bass that the ear makes little of.
float Loudness(Signal side) {
    constexpr float STRETCH_SECONDS = 0.1f;
    constexpr float BASS_HERTZ = 120;
    // `side` is a copy, so this filter affects the measurement and not the clip.
    const std::vector<float>& samples = side.HighPass(BASS_HERTZ).samples;
    const size_t stretch = Signal::SampleCount(STRETCH_SECONDS);
    double energy = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each new square enters as the one a stretch earlier leaves. A clip
        // shorter than the stretch is still divided by the full length, so it measures quieter.
        energy += samples[i] * samples[i] - (i < stretch ? 0 : samples[i - stretch] * samples[i - stretch]);
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(stretch)));
}

} // namespace

void AddSound(Resources& resources, std::string_view folder, SoundRecipe recipe) {
    // Built before the recipe is moved into the function below, which would leave the name
    // unusable.
    std::string path = fmt::format("{}/{}", folder, recipe.name);
    resources.Add<SoundClip>(std::move(path), [recipe = std::move(recipe)] {
        // The inner function holds its own copy of the recipe, and `Record` runs when that
        // function is called.
        return SoundClip{recipe.name, recipe.seconds, [recipe] { return Take::Record(recipe); }};
    });
}

void AddVariations(Resources& resources, std::string_view folder, int count, const SoundRecipe& recipe) {
    for (int number = 1; number <= count; ++number) {
        SoundRecipe variation = recipe;
        variation.name += std::to_string(number);
        AddSound(resources, folder, std::move(variation));
    }
}

// `sides` is sized from the member `seconds`, blend included, so `seconds` must stay declared
// before it.
Take::Take(const SoundRecipe& recipe)
    : Foley(SeedOf(recipe.name)),
      seconds(recipe.seconds + (recipe.form == SoundForm::StereoLoop ? LOOP_BLEND_SECONDS : 0)),
      sides(recipe.form == SoundForm::Mono ? 1 : 2, Signal(seconds)) {}

Waveform Take::Record(const SoundRecipe& recipe) {
    Take take(recipe);
    recipe.perform(take);

    const size_t count = Signal::SampleCount(recipe.seconds);
    // The sides share the loudness between them.
    const float wanted = std::pow(10.0f, recipe.loudness / 20) / std::sqrt(static_cast<float>(take.sides.size()));
    // The smallest gain asked for by any side wins, whether set by loudness or by the ceiling on
    // peaks. A nearly silent side asks for a huge one and so leaves the choice to the other.
    float gain = INFINITE;
    for (Signal& side : take.sides) {
        // Filtered before the ends are treated: the filter starts from rest, so running it
        // afterwards would spoil a loop's join and move faded ends off zero.
        side.HighPass(LOWEST_HERTZ);
        if (recipe.form == SoundForm::StereoLoop)
            BlendIntoStart(side.samples, count);
        else
            FadeEnds(side.samples, count);
        side.samples.resize(count);
        gain = std::min({gain, wanted / Loudness(side), CEILING / side.Peak()});
    }
    for (Signal& side : take.sides)
        for (float& sample : side.samples) sample *= gain;
    // A mono take gains an empty second side here; a stereo one is unchanged.
    take.sides.resize(2);
    return {std::move(take.sides[0].samples), std::move(take.sides[1].samples)};
}

void Take::Lay(float at, float level, const Signal& layer, float pan) {
    if (sides.size() == 1) {
        sides[0].Add(layer, level, at);
        return;
    }
    // The squares of the two gains add up to the square of `level`, so a layer keeps its power as
    // it pans: in the centre each side gets 0.71. A mono take ignores `pan`.
    if (pan < 1) sides[0].Add(layer, level * std::sqrt((1 - pan) / 2), at);
    if (pan > -1) sides[1].Add(layer, level * std::sqrt((1 + pan) / 2), at);
}

void Take::Room(float dieAway, float level, float size) {
    // Each ear gets its own reflections, which is what makes a space wide.
    constexpr float OTHER_EAR = 1.13f;
    for (Signal& side : sides) {
        side.Room(dieAway, level, size);
        size *= OTHER_EAR;
    }
}

} // namespace kelmar::content

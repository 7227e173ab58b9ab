#pragma once

#include <functional>
#include <string>

#include "content/kit/sound_foley.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/resources.h"

namespace kelmar::content {

class Take;

enum class SoundForm {
    Mono,
    Stereo,
    /// Its end runs into its beginning.
    StereoLoop,
};

/// How one clip is made.
struct SoundRecipe {
    std::string name;
    float seconds = 0;
    /// Of its loudest tenth of a second, in decibels below full scale; a clip too spiky to reach that stays quieter.
    float loudness = 0;
    std::function<void(Take&)> perform;
    SoundForm form = SoundForm::Mono;
};

/// Registers a clip at `folder` + "/" + its name. The name seeds the take, so one recipe gives many variations.
void AddSound(Resources& resources, std::string_view folder, SoundRecipe recipe);
/// As `count` clips whose names go on with 1, 2 and so on.
void AddVariations(Resources& resources, std::string_view folder, int count, const SoundRecipe& recipe);

/// One performance of a recipe, laid down layer by layer.
class Take : public Foley {
public:
    static Waveform Record(const SoundRecipe& recipe);

    /// The seconds to fill. A loop's take is longer than its clip, by the stretch that is blended into the start.
    float Seconds() const { return seconds; }
    /// `level` is the layer's peak among the others. In stereo, `pan` goes from -1, left, to 1, right.
    void Lay(float at, float level, const Signal& layer, float pan = 0);
    /// Puts all that has been laid so far in a room; see `Signal::Room`.
    void Room(float dieAway, float level, float size = 1);

private:
    explicit Take(const SoundRecipe& recipe);

    float seconds;
    /// One, or left and right.
    std::vector<Signal> sides;
};

} // namespace kelmar::content

/*
 * Names the shared colours as texts, which GetColor32 parses at the point of use. A slip in one
 * therefore shows up in the log at run time and not in the build, so a new entry needs four
 * numbers with single spaces between them.
 */
#pragma once

#include <string_view>

#include "platform/core/color.h"

namespace kelmar {

/// Colours as texts: red, green, blue and alpha, each 0..255.
struct Colors {
    static constexpr char white[] = "255 255 255 255";
    static constexpr char transparent[] = "0 0 0 0";

    static constexpr char weaponsColor[] = "195 83 28 255";
    static constexpr char AmmoColor[] = "192 173 35 255";
    static constexpr char consumableColor[] = "135 214 21 255";
    static constexpr char resourceColor[] = "91 134 217 255";

    static constexpr char mainButtonEnabled[] = "0 0 0 255";
    // Alpha 130 of 255 is black at about half strength.
    static constexpr char mainButtonDisabled[] = "0 0 0 130";
    static constexpr char disabledProductButton[] = "126 126 126 255";

    static constexpr char kelmarCoinsColor[] = "255 150 1 255";
    static constexpr char kelmarPointsColor[] = "220 1 255 255";
    static constexpr char fuelIconColor[] = "172 255 109 255";

    // Opaque and dark: red, green and blue stay at 120 or below in this group.
    static constexpr char buttonRed[] = "120 0 0 255";
    static constexpr char buttonOrange[] = "120 66 0 255";
    static constexpr char buttonYellow[] = "120 100 0 255";
    static constexpr char buttonBlue[] = "0 90 120 255";
    static constexpr char buttonGreen[] = "0 120 0 255";
    static constexpr char buttonPurple[] = "80 0 120 255";
    static constexpr char buttonPink[] = "120 0 100 255";
    static constexpr char buttonDarkGrey[] = "40 40 40 255";

    // The backgrounds let the scene through to different degrees, from alpha 50, about a fifth, to
    // 240, which covers nearly everything.
    static constexpr char neutralBackground[] = "0 0 0 50";
    static constexpr char successBackground[] = "120 160 130 175";
    static constexpr char failedBackground[] = "165 100 90 175";
    static constexpr char purpleBackground[] = "30 25 45 240";

    /// White, with an error in the log, for a text that is no colour.
    static Color32 GetColor32(std::string_view colorStr);
};

} // namespace kelmar

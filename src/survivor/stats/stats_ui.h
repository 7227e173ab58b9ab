/*
 * Groups the bars that `PlayerStats` fills with health and stamina.
 */
#pragma once

#include "platform/core/ref.h"

namespace kelmar {

namespace ui {
class Slider;
}

struct StatsUI {
    Ref<ui::Slider> HealthSlider;
    Ref<ui::Slider> StaminaSlider;
};

} // namespace kelmar

#pragma once

#include "content/kit/palette.h"
#include "platform/ui/graphic.h"

/// The one look of every screen: dark translucent panels and one amber accent. Lengths are canvas units, of which a
/// screen has at least 1280 x 720.
namespace kelmar::content::theme {

inline constexpr Color ACCENT = palette::AMBER;
inline constexpr Color DANGER = Color::Hex(0xb63a2f);
inline constexpr Color SUCCESS = palette::SIGNAL_GREEN;
inline constexpr Color HEALTH = Color::Hex(0xe0524a);
inline constexpr Color STAMINA = Color::Hex(0x6fb7dd);

inline constexpr Color TEXT = Color::Hex(0xece9e1);
inline constexpr Color TEXT_MUTED = Color::Hex(0x9da4a6);
inline constexpr Color TEXT_ON_ACCENT = Color::Hex(0x1d1608);

/// Over the scene, behind a window.
inline constexpr Color SHADE = Color::Hex(0x05070a, 0.62f);
inline constexpr Color PANEL = Color::Hex(0x171c21, 0.94f);
/// The faint plates of the HUD.
inline constexpr Color PLATE = Color::Hex(0x0b0e11, 0.42f);
/// What stands out from a panel, and what is sunk into it.
inline constexpr Color CARD = Color::Hex(0x29313a, 0.85f);
inline constexpr Color WELL = Color::Hex(0x07090b, 0.6f);
inline constexpr Color BUTTON = Color::Hex(0x39434d);
inline constexpr Color LINE = Color::Hex(0xffffff, 0.1f);
inline constexpr Color CLEAR = Color::Hex(0xffffff, 0);

inline constexpr float PANEL_RADIUS = 12;
inline constexpr float RADIUS = 8;
/// Between widgets, and between a panel's edge and its contents.
inline constexpr float GAP = 12;
inline constexpr float MARGIN = 24;
/// Of buttons, fields and rows: large enough for a thumb.
inline constexpr float CONTROL_HEIGHT = 52;

/// Of anything that is pressed as a whole; it works on whatever colour the game gives it.
inline constexpr ui::Looks PRESSABLE{.hovered = {Color::Hex(0xffffff), 0.13f},
                                     .pressed = {Color::Hex(0x000000), 0.28f},
                                     .disabled = {Color::Hex(0x2c3238), 0.85f, 0.6f}};

/// The canvases' sort orders.
enum CanvasOrder : int {
    HUD_ORDER = 0,
    MENU_ORDER = 10,
    WINDOW_ORDER = 20,
    REWARD_ORDER = 25,
    SETTINGS_ORDER = 30,
    MESSAGE_ORDER = 40,
    LOADING_ORDER = 50,
    ADVERT_ORDER = 60
};

} // namespace kelmar::content::theme

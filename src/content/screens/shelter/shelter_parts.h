#pragma once

#include "content/ui/builders.h"
#include "platform/animation/animation_clip.h"

namespace kelmar {
class Animator;
class LevelWindow;
class UIManager;
} // namespace kelmar

// What the shelter's screens are put together from.

namespace kelmar::content {

/// The menu's tabs lie below its top bar and to the right of its rail.
inline constexpr float TOP_BAR_HEIGHT = 84;
inline constexpr float RAIL_WIDTH = 120;

// Each fills the area of its tab, and adds the tab's panel to it.

void AddExpeditionTab(Object& tab);
/// The stash screen goes on `stashOwner`, which stays active while the tab is closed.
void AddEquipmentTab(Object& tab, Object& stashOwner, const UIManager& hud);
void AddTraderTab(Object& tab);

/// Dims the world behind a tab, and returns the area inside its margins.
Widget<> AddTabBackdrop(Object& tab);
/// A window of a tab, whose shade covers the rest of the menu too.
WindowParts AddTabWindow(Object& tab, std::string name, const Caption& title, float width);
/// A line: an icon and a title.
Widget<> AddPanelHeader(Object& panel, Pictogram icon, const Caption& title);

/// The player's name, level and balances.
void AddUserInfo(Object& canvas);
/// The two level numbers with the bar between them, as a line of that height, for `window`.
Widget<> AddLevelProgress(Object& parent, LevelWindow& window, float height);
void AddSummary(Object& canvas);
/// A weapon's slot that also says how many there are.
void MakeCountedWeaponSlot(Object& object);

/// Plays that one clip for as long as it is enabled.
Animator& Animate(Object& object, AnimationClip clip);

/// The two maps, painted wide, to be cropped at the sides.
Asset<ui::Sprite> ValleyPoster();
Asset<ui::Sprite> FactoryPoster();

inline constexpr Color COINS_COLOR = Color::Hex(0xffb52e);
inline constexpr Color POINTS_COLOR = Color::Hex(0xd77bff);
inline constexpr Color FUEL_COLOR = Color::Hex(0xacff6d);

} // namespace kelmar::content

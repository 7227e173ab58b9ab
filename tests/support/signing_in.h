#pragma once

#include <string_view>

#include "support/played_game.h"
#include "support/ui_player.h"

namespace kelmar {

class MultiLanguageStrings;
struct PlayerData;

/// An account's address and password that registration accepts.
inline constexpr char EMAIL[] = "wolf@example.org";
inline constexpr char PASSWORD[] = "8 letter";

/// Of the current language.
const MultiLanguageStrings& Texts();
/// The backend manager's record of the signed-in player.
const PlayerData& Mirror();

/// The fingers on a whole game's screen. Take a new one after `TestGame::Restart`.
UiPlayer ScreenOf(PlayedGame& game);

/// From a start to the sign-in screen, past the first start's language panel.
void OpenSignIn(PlayedGame& game);

/// From a start into the shelter scene, by pressing what is on the screen: as a new guest of that nickname, or as the
/// player whom the device remembers. The shelter's welcome and daily reward are left as they come.
[[nodiscard]] bool SignInAsGuest(PlayedGame& game, std::string_view nickname = "Wanderer");

/// Types into the registration form that is shown, and presses its button.
void Register(UiPlayer& screen, std::string_view email, std::string_view password);
/// From the sign-in screen: opens the e-mail form if need be, types, presses, and waits out the window's throttle.
void SignInByEmail(PlayedGame& game, std::string_view email, std::string_view password);

/// Presses today's button, if the shelter shows the daily rewards, and waits until the reward has been announced.
void ClaimDailyReward(PlayedGame& game);

} // namespace kelmar

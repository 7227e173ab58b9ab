/*
 * Plays the game's message screens in a scene of their own: the pop-up at the top, the dialog with
 * custom buttons and the inventory log. Messages are sent through GlobalMessages::instance, time
 * is advanced by running the game, and UiPlayer then reads the visible texts and presses buttons.
 * The last test sends account and sign-in texts through the pop-up and the dialog in each language
 * and looks for label faults.
 */
#include "common/messages/global_messages.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/widgets/colors.h"
#include "content/screens/scene_screens.h"
#include "platform/core/strings.h"
#include "shelter/menu/shelter_menu_selector.h"
#include "support/test_game.h"
#include "support/ui_player.h"

namespace kelmar {
namespace {

class Messages : public testing::Test, protected TestGame {
protected:
    Messages() {
        TheWorld().Scenes().Define(0, {"Messages", 0, content::AddMessages});
        TheWorld().Scenes().Load(0);
        // EXPECT, because gtest's ASSERT macros return from the function and do not compile in a
        // constructor.
        EXPECT_TRUE(RunUntilScene("Messages"));
    }

    // The callback lets the player advance the game by a frame.
    UiPlayer player{TheWorld(), [this] { RunFrames(1); }};
};

TEST_F(Messages, ShowTheNewestPopUpForItsOwnFullTime) {
    GlobalMessages::instance->DisplayMessageTopPopup("first", 3);
    RunFor(1);
    EXPECT_TRUE(player.Reads("first"));
    GlobalMessages::instance->DisplayMessageTopPopup("second", 3);
    // "first" was due to end at 3 s and "second", sent at 1 s, at 4 s. This stops at 3.9 s, when
    // the older timer has run out but must not have closed the newer text; the next wait reaches
    // 4.4 s.
    RunFor(2.9);
    EXPECT_EQ(player.ShownTexts(), std::vector<std::string>{"second"});
    RunFor(0.5);
    EXPECT_TRUE(player.ShownTexts().empty());
}

TEST_F(Messages, RefuseASecondQuestionUntilTheFirstIsAnswered) {
    std::string answers;
    const auto ask = [&](const std::string& question) {
        // The button's callback runs after ask has returned, so it holds the question by value;
        // answers lives as long as the test.
        GlobalMessages::instance->DisplayCustomButtonDialog(
            question, {{"Yes", Color{}, [&answers, question] { answers += question; }}, {"No"}},
            Colors::neutralBackground, 280, false);
    };
    ask("A");
    // "B" is dropped and not queued: once "A" is answered, the dialog is free for "C".
    ask("B");
    EXPECT_EQ(player.ShownTexts(), (std::vector<std::string>{"A", "Yes", "No"}));
    player.Press("Yes");
    ask("C");
    EXPECT_EQ(player.ShownTexts(), (std::vector<std::string>{"C", "Yes", "No"}));
    // "No" has no callback, but pressing it still closes the dialog.
    player.Press("No");
    EXPECT_EQ(answers, "A");
    EXPECT_TRUE(player.ShownTexts().empty());
}

TEST_F(Messages, ReuseTheFirstOfTenLogLinesAndKeepOutOfTheShelterMenu) {
    GlobalMessages& messages = *GlobalMessages::instance;
    messages.DisplayInventoryLogMessage("0");
    // The head start makes "0" the oldest line.
    RunFor(1);
    // With "0" these are eleven messages for ten lines, so "10" takes over the first line from
    // "0".
    for (int line = 1; line <= 10; ++line) messages.DisplayInventoryLogMessage(std::to_string(line));
    EXPECT_EQ(player.ShownTexts().size(), 10u);
    EXPECT_EQ(player.ShownTexts().front(), "10");
    // Now 3.1 s after "0", the first line is down although "10" is only 2.1 s old. "1", just as
    // old, still shows, so the reused line ends on the time of its earlier message.
    RunFor(2.1);
    EXPECT_EQ(player.ShownTexts().front(), "1");

    // The other lines run out as well, so the empty list below is about "hidden" alone.
    RunFor(1);
    ShelterMenuSelector::isShelterMenuOpen = true;
    messages.DisplayInventoryLogMessage("hidden");
    EXPECT_TRUE(player.ShownTexts().empty());
}

TEST_F(Messages, FitWhatSigningInAndTheAccountSayInEveryLanguage) {
    // The dialogs of the sign-in and of the account are this wide; the pop-up takes any text.
    constexpr float DIALOG_TEXT_WIDTH = 280;
    for (int language = 0; language < Languages::COUNT; ++language) {
        const MultiLanguageStrings texts(Use<Tables>(), language);
        SCOPED_TRACE(language);
        for (const std::string& popup :
             {texts.Connection_error, texts.Server_could_not_save, texts.Oops_somethin_wrong,
              texts.Invalide_email_or_password, texts.Introduce_email_and_password, texts.Email_or_password_not_match,
              texts.Password_is_short, texts.Introduce_nickname, texts.Nickname_is_short, texts.Nickname_in_use,
              texts.Password_email_sent + "\n" + texts.Wait_time + " 60 s"}) {
            GlobalMessages::instance->DisplayMessageTopPopup(popup);
            // The frame gives the labels a chance to take the new text before they are examined.
            RunFrames(1);
            EXPECT_TRUE(player.Reads(popup)) << popup;
            EXPECT_EQ(LabelFaults(TheWorld()), std::vector<std::string>{});
        }
        for (const std::string& warning : {texts.Update_Game, texts.NoInternetConnection, texts.LogoutWarning,
                                           texts.DeleteAccountWarning, texts.DeleteAccountWarningAreYouSure}) {
            GlobalMessages::instance->DisplayCustomButtonDialog(warning, {{ToUpper(texts.DeleteAccount)}},
                                                                Colors::neutralBackground, DIALOG_TEXT_WIDTH, true);
            RunFrames(1);
            EXPECT_TRUE(player.Reads(warning)) << warning;
            EXPECT_EQ(LabelFaults(TheWorld()), std::vector<std::string>{});
            // The dialog has to be closed here, since an open one refuses the next warning.
            player.Press(ToUpper(texts.DeleteAccount));
        }
    }
}

} // namespace
} // namespace kelmar

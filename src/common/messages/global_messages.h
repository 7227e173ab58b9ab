#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/resources.h"
#include "platform/core/template.h"
#include "platform/ui/canvas.h"

namespace kelmar {

class Animator;

/// The scene's pop-up, dialogs and inventory log. Texts arrive translated, and nothing is ever queued.
class GlobalMessages final : public Component {
public:
    static constexpr char MESSAGE01[] = "message01";
    static constexpr char IN[] = "_in";
    static constexpr char OUT[] = "_out";
    /// How long nearly every pop-up stays.
    static constexpr int POPUP_SECONDS = 3;

    struct CustomButton {
        std::string text;
        Color color;
        /// Runs before the dialog closes; may be empty.
        Action action;
    };

    /// A few short-lived lines that are used again and again.
    class ConsoleLog {
    public:
        ConsoleLog(const Template& line, Object& messageParent, Component& routineOwner);

        void AddMessage(std::string_view message);

    private:
        static Routine RemoveMessage(Ref<Object> line);
        static Routine ResetAndReuseMessage(Ref<Object> line, std::string newMessage);

        Component& parent;
        std::vector<Ref<Object>> messageObjects;
    };

    static inline Ref<GlobalMessages> instance;

    void OnCreate() override;
    void OnFirstFrame() override;

    // These two replace what they show. A background is one of `Colors`, and a width is in the UI's units.

    void DisplayMessageTopPopup(std::string_view message, int timer = POPUP_SECONDS);
    void DisplayMessageDialog(std::string_view message, std::string_view backgroundColor32, float textWidth,
                              bool closeButtonIncluded);

    // These two drop a request that comes while they are open.

    /// False when the request was dropped.
    bool DisplayCustomButtonDialog(std::string_view message, const std::vector<CustomButton>& customButtons,
                                   std::string_view backgroundColor32, float textWidth, bool closeButtonIncluded);
    void DisplayCustomButtonGroupFriendInvitationDialog(std::string_view message,
                                                        const std::vector<CustomButton>& customButtons,
                                                        std::string_view backgroundColor32, bool closeButtonIncluded);

    /// Dropped while the shelter menu is open.
    void DisplayInventoryLogMessage(std::string_view message);

    /// The pop-up.
    Ref<ui::CanvasGroup> message_temp_01;
    /// The message dialog.
    Ref<ui::CanvasGroup> message_temp_02;
    Ref<ui::CanvasGroup> message_temp_custom_buttons;
    Ref<ui::CanvasGroup> message_temp_custom_buttons_friend_invitation;
    Ref<ui::CanvasGroup> message_temp_log_console;
    Asset<Template> customButtonPrefab;
    Asset<Template> customButtonSmallPrefab;
    Asset<Template> logLinePrefab;

private:
    Routine ShowMessage(int timer);

    Ref<Animator> anim;
    RoutineHandle popupRoutine;
    std::optional<ConsoleLog> consoleLogInventory;
};

} // namespace kelmar

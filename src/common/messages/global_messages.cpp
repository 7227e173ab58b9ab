/*
 * Puts short texts and dialogs in front of the player through canvas groups that the scene already
 * holds. The pop-up and the log lines leave by themselves after a timed routine, while a dialog
 * stays until its MessageElement closes it. The two button dialogs take the same path: refuse if
 * open, fill, add the buttons, open. OnCreate must run before a pop-up or a log line is asked for,
 * since it finds the animator and builds the log.
 */
#include "common/messages/global_messages.h"

#include "common/messages/message_element.h"
#include "common/settings/global_settings.h"
#include "common/widgets/colors.h"
#include "common/widgets/ui_helper.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "shelter/menu/shelter_menu_selector.h"

namespace kelmar {
namespace {

constexpr int LOG_LINES = 10;
constexpr float LOG_LINE_SECONDS = 3;

Ref<ui::Text> LabelOf(const Object& object) {
    return object.GetInChildren<ui::Text>();
}

// Has to be asked before Fill and AddButtons: these write straight into the dialog, so a late
// refusal would leave the new text and extra buttons in the one on show.
bool RefusesRequest(const Object& dialog) {
    const bool open = dialog.Get<MessageElement>()->isMessageActive;
    if (open) Log::Info("Actualmente este dialog esta en uso");
    return open;
}

void AddButtons(const Object& dialog, const Template& prefab,
                const std::vector<GlobalMessages::CustomButton>& buttons) {
    MessageElement* const element = dialog.Get<MessageElement>().Get();
    for (const GlobalMessages::CustomButton& entry : buttons) {
        Object& button = Instantiate(prefab, {.parent = dialog.Child(0)});
        LabelOf(button)->SetText(entry.text);
        UIHelper::ChangeImageColor(button, entry.color);
        Event<>& pressed = button.Get<ui::Button>()->onClick;
        // The action is subscribed ahead of the closing handler, so isMessageActive is still true
        // while it runs, and a request that it makes for this same dialog is refused.
        if (entry.action) pressed.Subscribe(element, entry.action);
        pressed.Subscribe(element, &MessageElement::OnCloseButtonClicked);
    }
}

void Fill(Object& dialog, std::string_view message, std::string_view background, std::optional<float> textWidth) {
    const Ref<ui::Text> label = LabelOf(dialog);
    label->SetText(message);
    UIHelper::ChangeImageColor(dialog, Colors::GetColor32(background));
    // Without a width the label keeps the one it has, as in the friend invitation.
    if (textWidth) UIHelper::ChangeTextWidth(label->GetObject(), *textWidth);
}

void Open(const Object& dialog, bool closeButtonIncluded) {
    UIHelper::ShowHide(dialog.Get<ui::CanvasGroup>(), true);
    // Called even when no close button is wanted, because this call also sets the flag that
    // RefusesRequest reads.
    dialog.Get<MessageElement>()->InitCloseButton(closeButtonIncluded);
}

} // namespace

void GlobalMessages::OnCreate() {
    if (!instance) instance = this;
    // Ready at once, since the scene's other components may have something to say on their first frame.
    anim = GetObject().Get<Animator>();
    // Built here and not with the component, because ConsoleLog needs the line prefab and the
    // parent object at construction; until then the optional is empty.
    consoleLogInventory.emplace(*logLinePrefab, message_temp_log_console->GetObject(), *this);
}

void GlobalMessages::OnFirstFrame() {
    UIHelper::ShowHide(message_temp_01, false);
}

void GlobalMessages::DisplayMessageTopPopup(std::string_view message, int timer) {
    LabelOf(message_temp_01->GetObject())->SetText(message);
    // Ends the wait of the message before. If A is shown for 3 seconds and B comes after 2, A's
    // routine would otherwise play the exit 1 second into B.
    popupRoutine.Stop();
    popupRoutine = StartRoutine(ShowMessage(timer));
}

Routine GlobalMessages::ShowMessage(int timer) {
    anim->Play(std::string(MESSAGE01) + IN);
    co_await Seconds(static_cast<float>(timer));
    anim->Play(std::string(MESSAGE01) + OUT);
}

void GlobalMessages::DisplayMessageDialog(std::string_view message, std::string_view backgroundColor32, float textWidth,
                                          bool closeButtonIncluded) {
    Object& dialog = message_temp_02->GetObject();
    Fill(dialog, message, backgroundColor32, textWidth);
    Open(dialog, closeButtonIncluded);
}

bool GlobalMessages::DisplayCustomButtonDialog(std::string_view message, const std::vector<CustomButton>& customButtons,
                                               std::string_view backgroundColor32, float textWidth,
                                               bool closeButtonIncluded) {
    Object& dialog = message_temp_custom_buttons->GetObject();
    if (RefusesRequest(dialog)) return false;
    Fill(dialog, message, backgroundColor32, textWidth);
    AddButtons(dialog, *customButtonPrefab, customButtons);
    Open(dialog, closeButtonIncluded);
    return true;
}

void GlobalMessages::DisplayCustomButtonGroupFriendInvitationDialog(std::string_view message,
                                                                    const std::vector<CustomButton>& customButtons,
                                                                    std::string_view backgroundColor32,
                                                                    bool closeButtonIncluded) {
    Object& dialog = message_temp_custom_buttons_friend_invitation->GetObject();
    if (RefusesRequest(dialog)) return;
    Fill(dialog, message, backgroundColor32, std::nullopt);
    AddButtons(dialog, *customButtonSmallPrefab, customButtons);
    Open(dialog, closeButtonIncluded);
}

void GlobalMessages::DisplayInventoryLogMessage(std::string_view message) {
    // The menu flag counts only in the shelter; elsewhere the line is logged whatever the flag
    // says.
    if (GlobalSettings::isShelter && ShelterMenuSelector::isShelterMenuOpen) return;
    consoleLogInventory->AddMessage(message);
}

GlobalMessages::ConsoleLog::ConsoleLog(const Template& line, Object& messageParent, Component& routineOwner)
    : parent(routineOwner) {
    // The lines are all made at once and hidden; from here on an inactive line means a free one.
    for (int i = 0; i < LOG_LINES; ++i)
        messageObjects.emplace_back(Instantiate(line, {.parent = messageParent}).SetActive(false));
}

void GlobalMessages::ConsoleLog::AddMessage(std::string_view message) {
    for (const Ref<Object>& line : messageObjects) {
        if (line->IsActiveSelf()) continue;
        line->Get<ui::Text>()->SetText(message);
        parent.StartRoutine(RemoveMessage(line));
        return;
    }
    parent.StartRoutine(ResetAndReuseMessage(messageObjects.front(), std::string(message)));
}

Routine GlobalMessages::ConsoleLog::RemoveMessage(Ref<Object> line) {
    line->SetActive(true);
    co_await Seconds(LOG_LINE_SECONDS);
    line->SetActive(false);
}

Routine GlobalMessages::ConsoleLog::ResetAndReuseMessage(Ref<Object> line, std::string newMessage) {
    line->SetActive(false).Get<ui::Text>()->SetText(newMessage);
    co_await RemoveMessage(line);
}

} // namespace kelmar

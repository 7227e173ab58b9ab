/*
 * Runs the account tab around one fact, whether the player's data holds an e-mail address. That
 * fact picks the visible half of the tab and the way to delete: a complete account must give its
 * password, a guest confirms a second dialog. Registering sends the typed address and password to
 * the auth service, and the success callback stores the address and redraws the tab. Callbacks
 * that use the panel pass through WhileAlive, since an answer may come after the panel is gone.
 */
#include "shelter/account/account_panel.h"

#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/scenes/scene_loader.h"
#include "common/widgets/colors.h"
#include "online/backend/backend_manager.h"
#include "online/sign_in/backend_auth_service.h"
#include "online/sign_in/registration_check.h"
#include "platform/core/door.h"
#include "platform/core/strings.h"
#include "platform/text/rich_text.h"
#include "shelter/settings/settings_menu_state_manager.h"

namespace kelmar {
namespace {

constexpr float DIALOG_TEXT_WIDTH = 280;
/// The first dialog must have closed before the second can open.
constexpr float SECOND_DIALOG_DELAY = 0.2f;

// Returns void, so a handler can report a fault and leave in a single return statement.
void Say(std::string_view message) {
    GlobalMessages::instance->DisplayMessageTopPopup(message);
}

void Warn(std::string_view warning, std::string caption, std::string_view color, Action action) {
    GlobalMessages::instance->DisplayCustomButtonDialog(
        warning, {{std::move(caption), Colors::GetColor32(color), std::move(action)}}, Colors::neutralBackground,
        DIALOG_TEXT_WIDTH, true);
}

} // namespace

void AccountPanel::OnCreate() {
    logoutButton->onClick.Subscribe(this, &AccountPanel::OnLogoutButtonClicked);
    completeAccountButton->onClick.Subscribe(this, [this] { RegisterAccountPanel->SetActive(true); });
    deleteAccountButton->onClick.Subscribe(this, &AccountPanel::OnDeleteAccountButtonClicked);
    RegisterButton->onClick.Subscribe(this, &AccountPanel::OnRegisterAccountClicked);
    CancelRegisterButton->onClick.Subscribe(this, &AccountPanel::ResetRegister);
    DeleteConfirmButton->onClick.Subscribe(this, &AccountPanel::OnComparePasswordButtonClicked);
    DeleteCancelButton->onClick.Subscribe(this, &AccountPanel::ResetDeletion);
    // Leaving the tab counts as cancelling both forms, so a typed password does not wait there for
    // the next visit.
    menuStateManager->onTabHidden.Subscribe(this, &AccountPanel::ResetRegister);
    menuStateManager->onTabHidden.Subscribe(this, &AccountPanel::ResetDeletion);
    RegisterAccountPanel->SetActive(false);
    DeleteConfirmPasswordPanel->SetActive(false);
}

void AccountPanel::ResetCompleteAccount() {
    const std::string& email = BackendManager::instance->PlayerData.email;
    // Both contents are set from this flag, so exactly one is switched on. The flag is a copy:
    // after a change of PlayerData.email this must run again, or logout and deletion go by the old
    // state.
    isAccountComplete = !email.empty();
    accountEmailText->SetText(Literal(email));
    accountContent->SetActive(isAccountComplete);
    completeAccountContent->SetActive(!isAccountComplete);
}

void AccountPanel::ResetRegister() const {
    RegisterAccountPanel->SetActive(false);
    for (const Ref<ui::InputField>& field : {RegisterUsername, ConfirmUsername, RegisterPassword, ConfirmPassword})
        field->SetText({});
}

void AccountPanel::ResetDeletion() const {
    DeleteConfirmPasswordPanel->SetActive(false);
    DeleteConfirmPassword->SetText({});
}

void AccountPanel::OnRegisterAccountClicked() {
    const std::string fault =
        FaultOfRegistration(*RegisterUsername, *ConfirmUsername, *RegisterPassword, *ConfirmPassword);
    if (!fault.empty()) return Say(fault);
    // Copied, so that the callback stores the address that was sent, even if the field has changed
    // by the time the answer comes.
    const std::string email = RegisterUsername->GetText();
    BackendAuthService::Instance().AddAccountAndPassword(
        email, RegisterPassword->GetText(), WhileAlive(this, [this, email] { OnCompleteAccountSuccess(email); }),
        OnCompleteAccountFailed);
}

void AccountPanel::OnCompleteAccountSuccess(const std::string& email) {
    BackendAuthService::Instance().RememberNextLogin();
    // Must be set before ResetCompleteAccount, which reads it back to switch the tab to its
    // complete state.
    BackendManager::instance->PlayerData.email = email;
    ResetCompleteAccount();
    ResetRegister();
}

void AccountPanel::OnCompleteAccountFailed(const BackendError& error) {
    const MultiLanguageStrings& language = *Languages::Language;
    switch (error.code) {
        // A rejected parameter is reported as a bad password; a code without a case gets the
        // general message.
        case BackendError::INVALID_PARAMETERS:
        case BackendError::INVALID_PASSWORD: return Say(language.Invalid_password);
        case BackendError::INVALID_EMAIL: return Say(language.Invalid_email);
        case BackendError::EMAIL_IN_USE: return Say(language.Account_in_use);
        case BackendError::INVALID_EMAIL_OR_PASSWORD: return Say(language.Invalide_email_or_password);
        default: return Say(language.Oops_somethin_wrong);
    }
}

void AccountPanel::OnLogoutButtonClicked() const {
    if (isAccountComplete)
        Warn(Languages::Language->LogoutWarning, Languages::Language->Logout, Colors::buttonBlue, Logout);
}

void AccountPanel::Logout() {
    BackendManager::instance->ClearLoginData();
    Find<SceneLoader>()->LoadLogin();
}

void AccountPanel::OnDeleteAccountButtonClicked() {
    // The choice is made when the button is pressed, not when the dialog opens, so an account
    // completed in between still has to give its password.
    const auto confirmed = [this] {
        if (isAccountComplete)
            ShowIntroducePasswordToDeleteAccount();
        else
            ShowGuestConfirmationAccountDeletionDialog();
    };
    Warn(Languages::Language->DeleteAccountWarning, Languages::Language->Confirm, Colors::buttonRed,
         WhileAlive(this, confirmed));
}

void AccountPanel::ShowGuestConfirmationAccountDeletionDialog() {
    // Captures nothing from the panel, so the delayed dialog needs no WhileAlive.
    After(SECOND_DIALOG_DELAY, [] {
        const MultiLanguageStrings& language = *Languages::Language;
        Warn(language.DeleteAccountWarningAreYouSure, ToUpper(language.DeleteAccount), Colors::buttonRed,
             DeleteAccount);
    });
}

void AccountPanel::OnComparePasswordButtonClicked() {
    const std::string password = DeleteConfirmPassword->GetText();
    if (password.empty()) return Say(Languages::Language->Invalid_password);
    // The result is not looked at: reaching the success callback is the proof that the password
    // was right. An error goes to OnDeletePasswordError, which deletes nothing.
    BackendAuthService::Instance().VerifyPassword(
        password, WhileAlive(this, [](const SignInResult& /*result*/) { DeleteAccount(); }), OnDeletePasswordError);
    // Does not wait for the answer, so after a wrong password the player starts again from the
    // delete button.
    ResetDeletion();
}

void AccountPanel::OnDeletePasswordError(const BackendError& error) {
    // The four codes are distinct, as the switch above has a case for each, so at most one message
    // appears.
    for (const int code : {BackendError::INVALID_PARAMETERS, BackendError::INVALID_EMAIL,
                           BackendError::INVALID_PASSWORD, BackendError::INVALID_EMAIL_OR_PASSWORD})
        if (error.code == code) Say(Languages::Language->Invalid_password);
}

void AccountPanel::DeleteAccount() {
    BackendManager::instance->DeleteAccount();
}

} // namespace kelmar

#pragma once

#include <string>

#include "platform/backend/backend_error.h"
#include "platform/ui/widgets.h"

namespace kelmar {

class SettingsMenuStateManager;

/// The settings window's account tab: completes a guest's account, logs out of a complete one, and deletes either.
class AccountPanel final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override { ResetCompleteAccount(); }

    Ref<SettingsMenuStateManager> menuStateManager;
    /// What an account with an e-mail sees, and what a guest sees.
    Ref<Object> accountContent, completeAccountContent;
    Ref<ui::Text> accountEmailText;
    Ref<ui::Button> logoutButton, completeAccountButton, deleteAccountButton;

    Ref<Object> RegisterAccountPanel;
    /// The two whose names end in Username hold the e-mail address.
    Ref<ui::InputField> RegisterUsername, ConfirmUsername, RegisterPassword, ConfirmPassword;
    Ref<ui::Button> RegisterButton, CancelRegisterButton;

    Ref<Object> DeleteConfirmPasswordPanel;
    Ref<ui::InputField> DeleteConfirmPassword;
    Ref<ui::Button> DeleteConfirmButton, DeleteCancelButton;

private:
    void ResetCompleteAccount();
    // Each closes its panel and forgets what was typed into it.
    void ResetRegister() const;
    void ResetDeletion() const;

    void OnRegisterAccountClicked();
    void OnCompleteAccountSuccess(const std::string& email);
    static void OnCompleteAccountFailed(const BackendError& error);

    void OnLogoutButtonClicked() const;
    static void Logout();

    void OnDeleteAccountButtonClicked();
    void ShowIntroducePasswordToDeleteAccount() const { DeleteConfirmPasswordPanel->SetActive(true); }
    void ShowGuestConfirmationAccountDeletionDialog();
    void OnComparePasswordButtonClicked();
    static void OnDeletePasswordError(const BackendError& error);
    static void DeleteAccount();

    bool isAccountComplete = false;
};

} // namespace kelmar

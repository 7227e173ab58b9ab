#pragma once

#include <string>

#include "platform/backend/backend_error.h"
#include "platform/backend/backend_records.h"
#include "platform/ui/widgets.h"

namespace kelmar {

/// The sign-in scene's window: tries the stored sign-in, offers the others, and leads on to the shelter.
class LoginWindowView final : public Component {
public:
    /// What the sign-in service may ask of it.
    enum class Tasks { DisableLoadingIcon = 1, ShowSuccesfullyRegisterPanel = 2 };

    static constexpr size_t MIN_NICKNAME_LENGTH = 4;
    /// The time that the player's data is given to arrive.
    static constexpr float SHELTER_DELAY = 6.7f;
    /// How much longer the live data is waited for.
    static constexpr float LIVE_DATA_PATIENCE = 5;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    /// Forgets the stored sign-in each time the window is created.
    bool ClearStoredSignIn = false;

    /// Holds every panel that takes input.
    Ref<Object> MainPanel;
    Ref<Object> SuccessfullyRegisteredPanel, LoadingIcon;

    // The fields whose names end in Username hold e-mail addresses.

    Ref<Object> RegisterPanel;
    Ref<ui::InputField> RegisterUsername, ConfirmUsername, RegisterPassword, ConfirmPassword;
    Ref<ui::Button> RegisterButton, GuestButton, ShowLoginPanelButton;
    /// The other ways in. A guest who came to add an e-mail gets `SkipRegisterButton` in their place.
    Ref<Object> LoginOptionsContainer;
    Ref<ui::Button> SkipRegisterButton;

    Ref<Object> LoginPanel;
    Ref<ui::InputField> Username, Password;
    Ref<ui::Button> LoginButton, ForgotPasswordButton, ShowRegisterPanelButton;

    Ref<Object> ForgotPasswordPanel;
    Ref<ui::InputField> RecoverUsername;
    Ref<ui::Button> ResetPasswordButton, CancelResetPasswordButton;

    Ref<Object> PlayAsGuestPanel;
    Ref<ui::Button> PlayAsGuestButton, CancelPlayAsGuestButton;

    Ref<Object> NicknamePanel;
    Ref<ui::InputField> Nickname;
    Ref<ui::Button> CreateNicknameButton;

    Ref<Object> CompleteRegistrationPanel;
    Ref<ui::Button> EmailCompleteRegisterButton, RemindLaterRegisterButton;

private:
    void BindButtons();
    void HidePanels();
    void OfferLoginOptions(bool state);
    /// Leaves the player something to press, whatever has failed.
    void EndAttempt();

    void OnShowRegisterPanelButtonClicked();
    void OnShowLoginPanelButtonClicked();
    void OnEmailCompleteRegisterButtonClicked();

    /// Shows the `fault`, if there is one. Otherwise counts the request and starts its throttle, unless one is running.
    bool MaySend(const std::string& fault);
    Routine AllowRequest();
    Routine AllowResetPassword();
    void OnLoginClicked();
    void OnRegisterButtonClicked();
    void OnPlayAsGuestClicked();
    void OnResetPassword();
    void OnPasswordReset();
    void OnPasswordResetError(BackendError error);
    void OnCreateNicknameButtonClicked();
    void OnDisplayNameUpdate(const std::string& displayName);
    void OnCreateNicknameError(const BackendError& error);

    void OnDisplayAuthentication();
    void OnLoginSuccess(const SignInResult& result);
    void OnBackenderror(const BackendError& error);
    void ExecuteUITask(Tasks task);

    void CheckPlayerHasEmailAccount(const std::string& nickname);
    void OnPlayerEmailAccountResult(const AccountInfo& account);
    void OnPlayerEmailAccountError(const BackendError& error);
    void LoadShelter();
    Routine LoadShelterRoutine();

    bool allowRequest = true;
    bool allowResetPassword = true;
    int requestsSent = 0;
    RoutineHandle wayToShelter;
};

} // namespace kelmar

/*
 * Drives the sign-in scene from the first frame to the shelter. It subscribes to the service's
 * events, starts the stored sign-in and then reacts to whichever event comes back. A success leads
 * to the nickname panel, to a check whether a guest has an e-mail, or straight to the shelter; a
 * failed attempt goes through `EndAttempt`, which gives the player a panel to use again.
 * `LoadShelter` hides the main panel while it waits for the live data, so a timeout has to bring
 * that panel back.
 */
#include "online/sign_in/login_window_view.h"

#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/scenes/scene_loader.h"
#include "common/widgets/colors.h"
#include "online/backend/backend_manager.h"
#include "online/lobby/relay_lobby.h"
#include "online/sign_in/backend_auth_service.h"
#include "platform/core/door.h"
#include "platform/storage/device.h"
#include "shelter/settings/settings_menu_state_manager.h"
#include "survivor/clothes/cosmetics.h"

namespace kelmar {
namespace {

using Service = BackendAuthService;

constexpr char MAINTENANCE[] = "The server is under maintenance, try again later. Sorry for the inconvenience.";
constexpr float DIALOG_TEXT_WIDTH = 280;

/// It has no close button: the game cannot go on.
void ShowFinalDialog(std::string_view message) {
    GlobalMessages::instance->DisplayMessageDialog(message, Colors::neutralBackground, DIALOG_TEXT_WIDTH, false);
}

/// Empty for a code that has no pop-up.
std::string PopupFor(int code) {
    const MultiLanguageStrings& language = *Languages::Language;
    switch (code) {
        case BackendError::INVALID_PARAMETERS:
        case BackendError::INVALID_EMAIL_OR_PASSWORD: return language.Invalide_email_or_password;
        case BackendError::ACCOUNT_NOT_FOUND: return language.Account_not_found;
        case BackendError::ACCOUNT_BANNED: return language.Account_banned;
        case BackendError::INVALID_EMAIL: return language.Invalid_email;
        case BackendError::EMAIL_IN_USE: return language.Account_in_use;
        case BackendError::INVALID_PASSWORD: return language.Invalid_password;
        case BackendError::CONNECTION_ERROR: return language.Connection_error;
        default: return {};
    }
}

void OfferLanguageAndRegion() {
    if (const Ref<SettingsMenuStateManager> window = Find<SettingsMenuStateManager>())
        window->SetOpenLanguageAndRegionButtonState(true);
}

} // namespace

void LoginWindowView::OnCreate() {
    // `Clear` also deletes the remember-me flag, so it has to run before the flag is turned on.
    if (ClearStoredSignIn) Service::Instance().Clear();
    Service::SetRememberMe(true);
}

void LoginWindowView::OnFirstFrame() {
    HidePanels();
    LoadingIcon->SetActive(false);
    Find<SceneLoader>()->ShowHide(false);

    // Subscribed before `Authenticate`, which raises `OnDisplayAuthentication` within the call
    // when no sign-in is stored.
    Service::OnDisplayAuthentication.Subscribe(this, &LoginWindowView::OnDisplayAuthentication);
    Service::OnLoginSuccess.Subscribe(this, &LoginWindowView::OnLoginSuccess);
    Service::OnBackendError.Subscribe(this, &LoginWindowView::OnBackenderror);
    Service::OnExecuteUITasks.Subscribe(this, &LoginWindowView::ExecuteUITask);
    BindButtons();

    // The display name comes with the profile; without it an account would look nameless to
    // `OnLoginSuccess`.
    Service::Instance().InfoRequestParams = {.withProfile = true};
    Service::Instance().Authenticate();
    if (Service::AuthType() == Authtypes::None) {
        Cosmetics::DeleteKeys();
        OfferLanguageAndRegion();
    }
}

void LoginWindowView::OnDisable() {
    // The events are static and outlive this window, so a subscription left behind could call a
    // window that is gone.
    Service::OnDisplayAuthentication.Unsubscribe(this);
    Service::OnLoginSuccess.Unsubscribe(this);
    Service::OnBackendError.Unsubscribe(this);
    Service::OnExecuteUITasks.Unsubscribe(this);
}

void LoginWindowView::BindButtons() {
    const auto bind = [this](const Ref<ui::Button>& button, auto handler) { button->onClick.Subscribe(this, handler); };
    bind(LoginButton, &LoginWindowView::OnLoginClicked);
    bind(ForgotPasswordButton, [this] { ForgotPasswordPanel->SetActive(true); });
    bind(ResetPasswordButton, &LoginWindowView::OnResetPassword);
    bind(CancelResetPasswordButton, [this] { ForgotPasswordPanel->SetActive(false); });
    bind(GuestButton, [this] { PlayAsGuestPanel->SetActive(true); });
    bind(PlayAsGuestButton, &LoginWindowView::OnPlayAsGuestClicked);
    bind(CancelPlayAsGuestButton, [this] { PlayAsGuestPanel->SetActive(false); });
    bind(ShowRegisterPanelButton, &LoginWindowView::OnShowRegisterPanelButtonClicked);
    bind(RegisterButton, &LoginWindowView::OnRegisterButtonClicked);
    bind(ShowLoginPanelButton, &LoginWindowView::OnShowLoginPanelButtonClicked);
    bind(CreateNicknameButton, &LoginWindowView::OnCreateNicknameButtonClicked);
    bind(EmailCompleteRegisterButton, &LoginWindowView::OnEmailCompleteRegisterButtonClicked);
    bind(RemindLaterRegisterButton, &LoginWindowView::LoadShelter);
    bind(SkipRegisterButton, &LoginWindowView::LoadShelter);
}

void LoginWindowView::HidePanels() {
    // `MainPanel` is left out: it holds the panels that take input, and hiding it would keep them
    // from showing again.
    for (const Ref<Object>& panel : {LoginPanel, RegisterPanel, NicknamePanel, PlayAsGuestPanel, ForgotPasswordPanel,
                                     CompleteRegistrationPanel, SuccessfullyRegisteredPanel})
        panel->SetActive(false);
}

void LoginWindowView::OfferLoginOptions(bool state) {
    LoginOptionsContainer->SetActive(state);
    GuestButton->GetObject().SetActive(state);
    SkipRegisterButton->GetObject().SetActive(!state);
}

void LoginWindowView::EndAttempt() {
    LoadingIcon->SetActive(false);
    // An open form stays as it is, so the player can correct it and try again. Otherwise, as when
    // a stored sign-in fails at the start, the view goes back to the registration panel, and
    // `MainPanel` is shown since `LoadShelter` may have hidden it.
    if (LoginPanel->IsActive() || RegisterPanel->IsActive()) return;
    HidePanels();
    MainPanel->SetActive(true);
    OnDisplayAuthentication();
    OfferLanguageAndRegion();
}

void LoginWindowView::OnDisplayAuthentication() {
    RegisterPanel->SetActive(true);
    OfferLoginOptions(true);
}

void LoginWindowView::OnShowRegisterPanelButtonClicked() {
    for (const Ref<ui::InputField>& field : {RegisterUsername, RegisterPassword, ConfirmUsername, ConfirmPassword})
        field->SetText({});
    LoginPanel->SetActive(false);
    RegisterPanel->SetActive(true);
}

void LoginWindowView::OnShowLoginPanelButtonClicked() {
    Username->SetText({});
    Password->SetText({});
    RegisterPanel->SetActive(false);
    LoginPanel->SetActive(true);
}

void LoginWindowView::OnEmailCompleteRegisterButtonClicked() {
    CompleteRegistrationPanel->SetActive(false);
    RegisterPanel->SetActive(true);
    // This player already has a guest account, so the other ways in give way to a button that
    // skips on to the shelter.
    OfferLoginOptions(false);
}

void LoginWindowView::ExecuteUITask(Tasks task) {
    if (task == Tasks::ShowSuccesfullyRegisterPanel) SuccessfullyRegisteredPanel->SetActive(true);
    // Does more than the task's name says: it also restores a usable panel.
    if (task == Tasks::DisableLoadingIcon) EndAttempt();
}

void LoginWindowView::OnLoginSuccess(const SignInResult& result) {
    LoadingIcon->SetActive(false);
    Log::Info("Logged In as: {}", result.backendId);
    HidePanels();
    const std::string nickname = result.profile ? result.profile->displayName : "";
    if (nickname.empty()) {
        RegisterPanel->SetActive(true);
        NicknamePanel->SetActive(true);
    } else {
        Log::Info("Nickname: {}", nickname);
        // A guest may still lack an e-mail, so the backend is asked; an e-mail sign-in goes
        // straight on.
        if (const Authtypes kind = Service::AuthType(); kind == Authtypes::None || kind == Authtypes::Silent)
            CheckPlayerHasEmailAccount(nickname);
        else
            LoadShelter();
    }
    // The shelter routine may have been started already, but it first reads `liveData` after 6.7
    // s, well after this call.
    BackendManager::instance->Init(result);
}

void LoginWindowView::OnBackenderror(const BackendError& error) {
    EndAttempt();
    const int code = error.code;
    if (code == BackendError::SERVICE_UNAVAILABLE)
        ShowFinalDialog(Use<Device>().isOnline() ? MAINTENANCE : Languages::Language->NoInternetConnection);
    else if (const std::string popup = PopupFor(code); !popup.empty())
        GlobalMessages::instance->DisplayMessageTopPopup(popup);

    // Resetting the kind keeps the next start from repeating a sign-in that was refused.
    // `ACCOUNT_NOT_FOUND` resets and is not logged, `EMAIL_IN_USE` resets and is logged,
    // `CONNECTION_ERROR` is logged and keeps the kind, so the next start tries again.
    const bool mistyped = code == BackendError::INVALID_PARAMETERS || code == BackendError::ACCOUNT_NOT_FOUND;
    if (mistyped || code == BackendError::EMAIL_IN_USE) Service::SetAuthType(Authtypes::None);
    if (!mistyped) Log::Warning("Sign-in error {}: {}", code, error.report);
}

void LoginWindowView::CheckPlayerHasEmailAccount(const std::string& nickname) {
    Use<Backend>().GetAccountInfoByDisplayName(nickname, WhileAlive(this, &LoginWindowView::OnPlayerEmailAccountResult),
                                               WhileAlive(this, &LoginWindowView::OnPlayerEmailAccountError));
}

void LoginWindowView::OnPlayerEmailAccountResult(const AccountInfo& account) {
    if (account.email.empty())
        CompleteRegistrationPanel->SetActive(true);
    else
        LoadShelter();
}

void LoginWindowView::OnPlayerEmailAccountError(const BackendError& error) {
    Log::Warning("{}", error.message);
    // `OnLoginSuccess` has hidden the forms, so this leads back to the registration panel.
    EndAttempt();
}

void LoginWindowView::LoadShelter() {
    MainPanel->SetActive(false);
    LoadingIcon->SetActive(true);
    // A wait that is still running is replaced, so that two of them do not both load the shelter.
    wayToShelter.Stop();
    wayToShelter = StartRoutine(LoadShelterRoutine());
}

Routine LoginWindowView::LoadShelterRoutine() {
    co_await Seconds(SHELTER_DELAY);
    // The deadline counts from the end of the first delay, so the wait lasts 6.7 s at least and
    // about 11.7 s at most. Live data that comes after 8 s ends it on the next frame.
    const float deadline = Time::Now() + LIVE_DATA_PATIENCE;
    while (!BackendManager::instance->liveData && Time::Now() < deadline) co_await NextFrame();

    // The loop ends for two reasons, so the data is tested again to tell its arrival from a
    // timeout.
    if (!BackendManager::instance->liveData) {
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Connection_error);
        EndAttempt();
    } else if (RelayLobby::IsGameVersionCompatible()) {
        Find<SceneLoader>()->LoadShelter();
    } else {
        // `MainPanel` stays hidden, unlike after a timeout: an outdated game is not offered
        // another sign-in.
        ShowFinalDialog(Languages::Language->Update_Game);
        LoadingIcon->SetActive(false);
    }
}

} // namespace kelmar

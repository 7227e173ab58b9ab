/*
 * Handles the buttons of the sign-in window that send something to the backend. Each press passes
 * `MaySend`, which shows a fault in the input or holds back a press that follows too soon; only
 * then is the request sent, and its answer comes through the service's events or a callback. Waits
 * grow with the number of requests this window has sent.
 */
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "online/backend/backend_manager.h"
#include "online/sign_in/backend_auth_service.h"
#include "online/sign_in/login_window_view.h"
#include "online/sign_in/registration_check.h"
#include "platform/core/door.h"
#include "platform/core/strings.h"
#include "platform/text/rich_text.h"

namespace kelmar {
namespace {

// From request `fromRequest` on, the next one has to wait `seconds`.
struct Throttle {
    int fromRequest;
    int seconds;
};

/// The first is too short to be worth a message.
constexpr Throttle THROTTLES[] = {{0, 1}, {16, 10}, {32, 60}, {40, 300}};
constexpr int RESET_LOCK_SECONDS = 60;
constexpr int ERROR_POPUP_SECONDS = 7;

std::string WaitText(int seconds) {
    return fmt::format("{} {} s", Languages::Language->Wait_time, seconds);
}

std::string FaultOfNickname(const std::string& nickname) {
    if (nickname.empty()) return Languages::Language->Introduce_nickname;
    // Counts characters, not bytes: "Zoë" takes four bytes in UTF-8 but has three characters, so
    // it is too short.
    if (DecodeUtf8(nickname).size() < LoginWindowView::MIN_NICKNAME_LENGTH)
        return Languages::Language->Nickname_is_short;
    return {};
}

void SignIn(Authtypes kind, const ui::InputField& email, const ui::InputField& password) {
    BackendAuthService& service = BackendAuthService::Instance();
    // `Authenticate` takes its e-mail and password from these members, so they are set first.
    service.Email = email.GetText();
    service.Password = password.GetText();
    service.Authenticate(kind);
}

} // namespace

bool LoginWindowView::MaySend(const std::string& fault) {
    if (!fault.empty()) GlobalMessages::instance->DisplayMessageTopPopup(fault);
    // A fault is shown even during a wait, but it is not counted and starts no wait. A press
    // without a fault during a wait is dropped without a message.
    if (!fault.empty() || !allowRequest) return false;
    ++requestsSent;
    StartRoutine(AllowRequest());
    return true;
}

Routine LoginWindowView::AllowRequest() {
    allowRequest = false;
    int seconds = 0;
    // The last entry reached wins, so the table must rise by `fromRequest`. The 20th request
    // passes 0 and 16 and waits 10 s; the 40th passes all four and waits 300 s.
    for (const Throttle& throttle : THROTTLES)
        if (requestsSent >= throttle.fromRequest) seconds = throttle.seconds;
    if (seconds > THROTTLES[0].seconds) GlobalMessages::instance->DisplayMessageTopPopup(WaitText(seconds));
    co_await Seconds(static_cast<float>(seconds));
    allowRequest = true;
}

Routine LoginWindowView::AllowResetPassword() {
    // Separate from `allowRequest`, so other requests can go on while the reset is locked.
    allowResetPassword = false;
    co_await Seconds(RESET_LOCK_SECONDS);
    allowResetPassword = true;
}

void LoginWindowView::OnLoginClicked() {
    if (!MaySend(FaultOfSignIn(*Username, *Password))) return;
    LoadingIcon->SetActive(true);
    // An identifier that is left over from an earlier sign-in would be used in place of what was typed.
    BackendAuthService::ForgetRememberMeId();
    SignIn(Authtypes::EmailAndPassword, *Username, *Password);
}

void LoginWindowView::OnRegisterButtonClicked() {
    if (!MaySend(FaultOfRegistration(*RegisterUsername, *ConfirmUsername, *RegisterPassword, *ConfirmPassword))) return;
    LoadingIcon->SetActive(true);
    SignIn(Authtypes::RegisterBackendAccount, *RegisterUsername, *RegisterPassword);
}

void LoginWindowView::OnPlayAsGuestClicked() {
    if (!MaySend({})) return;
    LoadingIcon->SetActive(true);
    BackendAuthService::Instance().Authenticate(Authtypes::Silent);
}

void LoginWindowView::OnResetPassword() {
    const std::string email = RecoverUsername->GetText();
    // With the field empty the code goes on, so that the player gets the message even while the
    // reset is locked.
    if (!email.empty() && !allowResetPassword) return;
    if (!MaySend(email.empty() ? Languages::Language->Introduce_email_and_password : "")) return;
    Use<Backend>().SendRecoveryEmail(email, WhileAlive(this, &LoginWindowView::OnPasswordReset),
                                     WhileAlive(this, &LoginWindowView::OnPasswordResetError));
}

void LoginWindowView::OnPasswordReset() {
    ForgotPasswordPanel->SetActive(false);
    // In one pop-up, since a second would replace the first before it was seen.
    GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Password_email_sent + "\n" +
                                                     WaitText(RESET_LOCK_SECONDS));
    // Locked only after a sent e-mail, so a failed reset can be tried again after the ordinary
    // wait.
    StartRoutine(AllowResetPassword());
}

void LoginWindowView::OnPasswordResetError(BackendError error) {
    // The new code makes `OnBackenderror` show the e-mail message and leave the stored kind alone;
    // `ACCOUNT_NOT_FOUND`, for one, would reset it.
    if (error.code != BackendError::CONNECTION_ERROR) error.code = BackendError::INVALID_EMAIL;
    OnBackenderror(error);
}

void LoginWindowView::OnCreateNicknameButtonClicked() {
    if (!MaySend(FaultOfNickname(Nickname->GetText()))) return;
    LoadingIcon->SetActive(true);
    Use<Backend>().SetDisplayName(Nickname->GetText(), WhileAlive(this, &LoginWindowView::OnDisplayNameUpdate),
                                  WhileAlive(this, &LoginWindowView::OnCreateNicknameError));
}

void LoginWindowView::OnDisplayNameUpdate(const std::string& displayName) {
    BackendManager::instance->PlayerData.nickname = displayName;
    // `OnLoginSuccess` opened this panel along with the nickname panel.
    RegisterPanel->SetActive(false);
    SuccessfullyRegisteredPanel->SetActive(true);
    LoadShelter();
}

void LoginWindowView::OnCreateNicknameError(const BackendError& error) {
    // Only the icon is turned off: the nickname panel is still open for another try.
    LoadingIcon->SetActive(false);
    const MultiLanguageStrings& language = *Languages::Language;
    if (error.code == BackendError::DISPLAY_NAME_IN_USE)
        GlobalMessages::instance->DisplayMessageTopPopup(language.Nickname_in_use);
    else
        GlobalMessages::instance->DisplayMessageTopPopup(
            language.Oops_somethin_wrong + "   Error message: " + Literal(error.message), ERROR_POPUP_SECONDS);
}

} // namespace kelmar

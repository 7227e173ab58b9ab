/*
 * Signs the player in through the platform's backend and turns the answers into static events that
 * the sign-in window listens to. The chosen way is a stored setting which `Authenticate` reads, so
 * a later start can repeat the sign-in without the player. An accepted sign-in passes through
 * `KeepSession` before listeners run, so the id and ticket are current for them. Silent sign-in
 * doubles as a building block: given a callback it raises no events, and registration and
 * unlinking rely on that.
 */
#include "online/sign_in/backend_auth_service.h"

#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/widgets/converter.h"
#include "online/backend/backend_manager.h"
#include "platform/core/door.h"
#include "platform/storage/device.h"
#include "platform/storage/stored_settings.h"

namespace kelmar {
namespace {

void ReportError(const BackendError& error) {
    BackendAuthService::OnBackendError.Raise(error);
}

void ReportOwnError(int code, const char* message) {
    ReportError({code, message, message});
}

} // namespace

BackendAuthService& BackendAuthService::Instance() {
    static BackendAuthService service;
    return service;
}

bool BackendAuthService::RememberMe() {
    return Use<StoredSettings>().GetInt(LOGIN_REMEMBER_KEY) != 0;
}

void BackendAuthService::SetRememberMe(bool remember) {
    Use<StoredSettings>().SetInt(LOGIN_REMEMBER_KEY, Converter::BoolToInt(remember));
}

std::string BackendAuthService::RememberMeId() {
    return Use<StoredSettings>().GetString(REMEMBER_ME_ID_KEY);
}

void BackendAuthService::SetRememberMeId(std::string_view id) {
    // `RememberNextLogin` relies on the empty case to get its new identifier.
    Use<StoredSettings>().SetString(REMEMBER_ME_ID_KEY, id.empty() ? NewGuid() : std::string(id));
}

void BackendAuthService::ForgetRememberMeId() {
    Use<StoredSettings>().DeleteKey(REMEMBER_ME_ID_KEY);
}

Authtypes BackendAuthService::AuthType() {
    // The enumerator's number is what is stored, 3 for `EmailAndPassword` for example, so
    // reordering `Authtypes` would change the meaning of settings already saved.
    return static_cast<Authtypes>(Use<StoredSettings>().GetInt(AUTH_TYPE_KEY));
}

void BackendAuthService::SetAuthType(Authtypes authType) {
    Use<StoredSettings>().SetInt(AUTH_TYPE_KEY, static_cast<int>(authType));
}

void BackendAuthService::Authenticate(Authtypes authType) {
    SetAuthType(authType);
    Authenticate();
}

void BackendAuthService::Authenticate() {
    // Read once: a handler may store another kind while one branch runs, and a fresh read in the
    // later tests could then start a second sign-in. A kind without a branch, such as `Steam`,
    // does nothing and raises no event.
    const Authtypes kind = AuthType();
    Log::Info("Stored sign-in: {}", EnumName(kind));
    if (kind == Authtypes::None) OnDisplayAuthentication.Raise();
    if (kind == Authtypes::Silent) SilentlyAuthenticate({});
    if (kind == Authtypes::EmailAndPassword) AuthenticateEmailPassword();
    if (kind == Authtypes::RegisterBackendAccount) AddAccountAndPassword();
}

void BackendAuthService::KeepSession(const SignInResult& result) {
    backendId = result.backendId;
    sessionTicket = result.sessionTicket;
}

void BackendAuthService::SilentlyAuthenticate(const DeviceCallback& callback) {
    const auto done = [this, callback](const SignInResult& result) {
        KeepSession(result);
        if (callback)
            callback(result);
        else
            OnLoginSuccess.Raise(result);
    };
    // With a callback the error is only logged and `OnBackendError` stays quiet, so it is up to
    // the caller to tell the player.
    const auto failed = [callback](const BackendError& error) {
        if (!callback) return ReportError(error);
        callback(std::nullopt);
        Log::Warning("{}", error.report);
    };
    Use<Backend>().SignInWithDevice(Use<Device>(), true, InfoRequestParams, done, failed);
}

void BackendAuthService::AuthenticateEmailPassword() {
    if (RememberMe() && !RememberMeId().empty()) {
        const auto done = [this](const SignInResult& result) {
            KeepSession(result);
            OnLoginSuccess.Raise(result);
        };
        Use<Backend>().SignInWithCustomId(RememberMeId(), true, InfoRequestParams, done, OnRememberedRefused);
    } else if (!RememberMe() && Email.empty() && Password.empty()) {
        OnDisplayAuthentication.Raise();
    } else {
        const auto done = [this](const SignInResult& result) { OnEmailAccepted(result); };
        // `std::exchange` empties `Password` as it is sent, so it does not linger in this
        // long-lived object.
        Use<Backend>().SignInWithEmail(Email, std::exchange(Password, {}), InfoRequestParams, done, OnEmailRefused);
    }
}

void BackendAuthService::OnEmailAccepted(const SignInResult& result) {
    KeepSession(result);
    if (RememberMe()) {
        RememberNextLogin();
        SetAuthType(Authtypes::EmailAndPassword);
    }
    // Depends on `InfoRequestParams` asking for the profile: without one, or with an empty name,
    // the account counts as deleted and `Clear` drops what was just stored.
    if (result.profile && !result.profile->displayName.empty()) {
        OnLoginSuccess.Raise(result);
        return;
    }
    ReportOwnError(BackendError::ACCOUNT_NOT_FOUND, "This account is deleted");
    Clear();
}

void BackendAuthService::OnRememberedRefused(const BackendError& error) {
    // A password reset has ended it: the player must type the new password, and the next sign-in remembers anew.
    if (error.code == BackendError::INVALID_PASSWORD) {
        ForgetRememberMeId();
        SetAuthType(Authtypes::None);
    }
    ReportError(error);
}

void BackendAuthService::OnEmailRefused(const BackendError& error) {
    // The kind is reset so that the next start offers the panels and does not repeat a refused
    // sign-in.
    SetAuthType(Authtypes::None);
    if (error.code == BackendError::SERVICE_UNAVAILABLE) return ReportError(error);
    GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Invalide_email_or_password);
    OnExecuteUITasks.Raise(LoginWindowView::Tasks::DisableLoadingIcon);
}

void BackendAuthService::AddAccountAndPassword() {
    // The device sign-in comes first because the e-mail is attached to the account it opens. The
    // password moves into the closure at once, leaving the member empty while the request is under
    // way.
    SilentlyAuthenticate([this, password = std::exchange(Password, {})](const std::optional<SignInResult>& guest) {
        if (!guest) return ReportOwnError(BackendError::UNKNOWN, "Silent Authentication by Device failed");
        // The answer to adding the e-mail carries no session, so the guest's result is kept for
        // `OnLoginSuccess`.
        const auto done = [this, result = *guest] {
            if (RememberMe()) RememberNextLogin();
            SetAuthType(Authtypes::EmailAndPassword);
            OnLoginSuccess.Raise(result);
        };
        Use<Backend>().AddEmailAndPassword(Username.empty() ? backendId : Username, Email, password, done, ReportError);
    });
}

void BackendAuthService::AddAccountAndPassword(std::string newEmail, std::string newPassword, Action done,
                                               Backend::Failure failed) const {
    Use<Backend>().AddEmailAndPassword(backendId, std::move(newEmail), std::move(newPassword), std::move(done),
                                       std::move(failed));
}

void BackendAuthService::RememberNextLogin() const {
    SetRememberMeId({});
    Use<Backend>().LinkCustomId(RememberMeId(), ForceLink);
}

void BackendAuthService::UpdateEmail(std::string newEmail, Action done, Backend::Failure failed) {
    Use<Backend>().SetContactEmail(std::move(newEmail), std::move(done), std::move(failed));
}

void BackendAuthService::VerifyPassword(std::string password, Backend::Success<SignInResult> done,
                                        Backend::Failure failed) const {
    // Checks by really signing in, but skips `KeepSession`, so the id and ticket held here stay as
    // they were.
    Use<Backend>().SignInWithEmail(BackendManager::instance->PlayerData.email, std::move(password), InfoRequestParams,
                                   std::move(done), std::move(failed));
}

void BackendAuthService::UnlinkFromAccount() {
    Use<Backend>().UnlinkDevice(Use<Device>().identifier);
    if (const std::string id = RememberMeId(); !id.empty()) Use<Backend>().UnlinkCustomId(id);
    SetAuthType(Authtypes::None);
}

void BackendAuthService::UnlinkSilentAuth() {
    // Unlinking works on the signed-in account, hence the sign-in first. Passing a callback keeps
    // `OnLoginSuccess` from being raised, which would send the window on as if the player had
    // signed in.
    SilentlyAuthenticate([](const std::optional<SignInResult>& /*result*/) {
        Log::Info("UnLinkinSilent");
        Use<Backend>().UnlinkDevice(Use<Device>().identifier);
    });
}

void BackendAuthService::ClearRememberMe() {
    Use<StoredSettings>().DeleteKey(LOGIN_REMEMBER_KEY);
    ForgetRememberMeId();
}

void BackendAuthService::Clear() {
    // Must come before the kind is reset below, or a guest's device would never be unlinked.
    if (AuthType() == Authtypes::Silent) UnlinkSilentAuth();
    ClearRememberMe();
    SetAuthType(Authtypes::None);
}

} // namespace kelmar

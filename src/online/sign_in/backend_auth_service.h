#pragma once

#include <optional>
#include <string>

#include "online/sign_in/login_window_view.h"
#include "platform/backend/backend.h"

namespace kelmar {

/// The ways of signing in. Only `Silent`, `EmailAndPassword` and `RegisterBackendAccount` lead anywhere.
enum class Authtypes {
    None,
    /// As a guest, by the device's identifier.
    Silent,
    UsernameAndPassword,
    EmailAndPassword,
    RegisterBackendAccount,
    Steam,
    Facebook,
    Google
};

/// Signs the player in, and remembers how. No password is stored: a random identifier is linked to the account instead.
class BackendAuthService {
public:
    using DisplayAuthenticationEvent = Event<>;
    using LoginSuccessEvent = Event<const SignInResult&>;
    using BackendErrorEvent = Event<const BackendError&>;
    using ExecuteUITaskEvent = Event<LoginWindowView::Tasks>;

    static constexpr char LOGIN_REMEMBER_KEY[] = "BackendLoginRemember";
    static constexpr char REMEMBER_ME_ID_KEY[] = "BackendIdPassGuid";
    static constexpr char AUTH_TYPE_KEY[] = "BackendAuthType";

    /// No sign-in is stored.
    static inline DisplayAuthenticationEvent OnDisplayAuthentication;
    static inline LoginSuccessEvent OnLoginSuccess;
    static inline BackendErrorEvent OnBackendError;
    static inline ExecuteUITaskEvent OnExecuteUITasks;

    static BackendAuthService& Instance();

    // Of the last sign-in.
    const std::string& BackendId() const { return backendId; }
    const std::string& SessionTicket() const { return sessionTicket; }

    // These three are stored settings.
    static bool RememberMe();
    static void SetRememberMe(bool remember);
    static std::string RememberMeId();
    /// An empty one is replaced by a new random one.
    static void SetRememberMeId(std::string_view id);
    static void ForgetRememberMeId();
    static Authtypes AuthType();
    static void SetAuthType(Authtypes authType);

    /// Signs in the stored way, and answers through the events.
    void Authenticate();
    /// Stores the way first.
    void Authenticate(Authtypes authType);

    /// Completes the guest account that is signed in.
    void AddAccountAndPassword(std::string newEmail, std::string newPassword, Action done,
                               Backend::Failure failed) const;
    /// Links a new identifier to the account that is signed in, and stores it.
    void RememberNextLogin() const;
    static void UpdateEmail(std::string newEmail, Action done, Backend::Failure failed);
    /// Of the account that is signed in.
    void VerifyPassword(std::string password, Backend::Success<SignInResult> done, Backend::Failure failed) const;

    /// After this, neither this device nor its remembered identifier opens the account that is signed in.
    static void UnlinkFromAccount();
    static void ClearRememberMe();
    /// Forgets the stored sign-in. A guest's account is cut from this device, and so lost.
    void Clear();

    // What the next e-mail sign-in or registration uses. Without a `Username` the account's id serves as one.
    std::string Email, Username, Password;
    SignInExtras InfoRequestParams;
    /// Whether linking takes the identifier from an account that has it.
    bool ForceLink = false;

private:
    /// Gets nothing when the sign-in failed.
    using DeviceCallback = std::function<void(const std::optional<SignInResult>&)>;

    /// Without a callback it answers through the events.
    void SilentlyAuthenticate(const DeviceCallback& callback);
    void AuthenticateEmailPassword();
    void OnEmailAccepted(const SignInResult& result);
    static void OnEmailRefused(const BackendError& error);
    static void OnRememberedRefused(const BackendError& error);
    void AddAccountAndPassword();
    void UnlinkSilentAuth();
    void KeepSession(const SignInResult& result);

    std::string backendId;
    std::string sessionTicket;
};

} // namespace kelmar

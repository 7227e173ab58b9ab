/*
 * Loads the stored remember-me flag into the toggle before subscribing, so filling it in is not
 * saved back as a change.
 */
#include "online/sign_in/logged_in_window_view.h"

#include "online/sign_in/backend_auth_service.h"

namespace kelmar {

void LoggedInWindowView::OnEnable() {
    RememberMe->SetOn(BackendAuthService::RememberMe());
    RememberMe->onValueChanged.Subscribe(this, &BackendAuthService::SetRememberMe);
}

void LoggedInWindowView::OnDisable() {
    RememberMe->onValueChanged.Unsubscribe(this);
}

} // namespace kelmar

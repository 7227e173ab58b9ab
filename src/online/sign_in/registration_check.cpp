/*
 * Gives the first fault in the typed fields as a text to show, or an empty string for none;
 * registration makes its own checks, then those of sign-in.
 */
#include "online/sign_in/registration_check.h"

#include "common/language/languages.h"
#include "platform/core/strings.h"

namespace kelmar {

std::string FaultOfSignIn(const ui::InputField& email, const ui::InputField& password) {
    if (email.GetText().empty() || password.GetText().empty()) return Languages::Language->Introduce_email_and_password;
    // Counted in decoded characters, not bytes: four "é" take 8 bytes in UTF-8 but count as 4
    // here, so they are too short.
    if (DecodeUtf8(password.GetText()).size() < MIN_PASSWORD_LENGTH) return Languages::Language->Password_is_short;
    return {};
}

std::string FaultOfRegistration(const ui::InputField& email, const ui::InputField& emailAgain,
                                const ui::InputField& password, const ui::InputField& passwordAgain) {
    for (const ui::InputField* field : {&email, &emailAgain, &password, &passwordAgain})
        if (field->GetText().empty()) return Languages::Language->Introduce_email_and_password;
    if (email.GetText() != emailAgain.GetText() || password.GetText() != passwordAgain.GetText())
        return Languages::Language->Email_or_password_not_match;
    // Both pairs match by now, so checking one field of each is enough.
    return FaultOfSignIn(email, password);
}

} // namespace kelmar

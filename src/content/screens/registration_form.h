/*
 * Holds the captions and the field builder for registering with an e-mail and a password.
 * `AddRegistrationFields` adds two rows to a column and stores the four fields in the caller's
 * form, so different forms can share one layout.
 */
#pragma once

#include "content/ui/builders.h"

namespace kelmar::content {

// What the sign-in screen and the account tab have in common.

// clang-format off
inline const Caption EMAIL{"E-mail", "Correo electrónico", "E-mail", "E-mail", "E-mail", "E-mail", "E-Mail", "Эл. почта"};
// The languages stand in a fixed order: English, Spanish, Italian, European Portuguese, Brazilian
// Portuguese, French, German, Russian. A text in the wrong place still compiles and shows up in
// another language. The two Portuguese texts can differ, as "Palavra-passe" and "Senha" do here.
inline const Caption PASSWORD{"Password", "Contraseña", "Password", "Palavra-passe", "Senha", "Mot de passe", "Passwort", "Пароль"};
// `inline` gives the program one shared object, however many sources include the header.
inline const Caption REGISTER{"Register", "Registrarse", "Registrati", "Registar", "Cadastrar", "S'inscrire", "Registrieren", "Зарегистрироваться"};
inline const Caption CANCEL{"Cancel", "Cancelar", "Annulla", "Cancelar", "Cancelar", "Annuler", "Abbrechen", "Отмена"};
inline const Caption ADD_EMAIL{"Add an e-mail", "Añadir un correo", "Aggiungi un'e-mail", "Adicionar e-mail", "Adicionar e-mail", "Ajouter un e-mail", "E-Mail hinzufügen", "Привязать почту"};
inline const Caption SECURE_ACCOUNT{"Secure your account", "Protege tu cuenta", "Proteggi il tuo account", "Protege a tua conta", "Proteja sua conta", "Protégez votre compte", "Sichere dein Konto", "Защитите аккаунт"};
// Uses the same words for the password as the `PASSWORD` caption in each language, so a change
// there belongs here too.
inline const Caption GUEST_RISK{
    "As a guest, you can reach your progress from this device only. With an e-mail and a password you can take it anywhere.",
    "Como invitado, solo puedes acceder a tu progreso desde este dispositivo. Con un correo y una contraseña podrás llevarlo a cualquier parte.",
    "Come ospite, puoi accedere ai tuoi progressi solo da questo dispositivo. Con un'e-mail e una password puoi portarli ovunque.",
    "Como convidado, só podes aceder ao teu progresso neste dispositivo. Com um e-mail e uma palavra-passe, podes levá-lo para qualquer lado.",
    "Como convidado, você só acessa seu progresso neste aparelho. Com um e-mail e uma senha, pode levá-lo para qualquer lugar.",
    "En tant qu'invité, votre progression n'est accessible que sur cet appareil. Avec un e-mail et un mot de passe, elle vous suit partout.",
    "Als Gast kommst du nur auf diesem Gerät an deinen Fortschritt. Mit E-Mail und Passwort nimmst du ihn überallhin mit.",
    "Гостю прогресс доступен только на этом устройстве. С почтой и паролем он будет с вами везде."};
// clang-format on

/// Two lines of two fields: the address and the password, each to be typed twice. `Form` has a reference for each.
template <class Form>
void AddRegistrationFields(Object& column, Form& form) {
    // clang-format off
    const Caption emailAgain{"Repeat e-mail", "Repite el correo", "Ripeti l'e-mail", "Repetir e-mail", "Repita o e-mail", "Confirmer l'e-mail", "E-Mail wiederholen", "Повторите почту"};
    // Local, since the repeated fields are made here and the forms need no caption for them.
    const Caption passwordAgain{"Repeat password", "Repite la contraseña", "Ripeti la password", "Repetir palavra-passe", "Repita a senha", "Confirmer le mot de passe", "Passwort wiederholen", "Повторите пароль"};
    // clang-format on
    const auto emails = AddRow(column, "Emails");
    // `Form` needs no base class: it's enough that its four members have these names and accept
    // what `AddField` and `AddPasswordField` return. A form without one of them fails to compile.
    form.RegisterUsername = AddField(emails, "RegisterUsername", EMAIL);
    form.ConfirmUsername = AddField(emails, "ConfirmUsername", emailAgain);
    const auto passwords = AddRow(column, "Passwords");
    form.RegisterPassword = AddPasswordField(passwords, "RegisterPassword", PASSWORD);
    // Both entries go to the form as they are; comparing them is up to the form.
    form.ConfirmPassword = AddPasswordField(passwords, "ConfirmPassword", passwordAgain);
}

} // namespace kelmar::content

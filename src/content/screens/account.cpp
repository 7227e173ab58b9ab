/*
 * Builds the account tab of the settings window and the two forms that belong to it, one to
 * register and one to delete the account. The tab is a page of cards, each with an icon, a heading
 * and a control. Nothing here reacts to a click: the widgets are stored in the fields of one
 * AccountPanel, which is therefore created first and passed to each function that adds some.
 */
#include "content/screens/account.h"

#include "content/screens/registration_form.h"
#include "content/screens/settings.h"
#include "online/lobby/region_picker.h"
#include "shelter/account/account_panel.h"
#include "shelter/settings/settings_menu_state_manager.h"

namespace kelmar::content {
namespace {

constexpr float CARD_HEIGHT = 132;
constexpr float BUTTON_WIDTH = 250;
constexpr float WINDOW_WIDTH = 600;

// clang-format off
const Caption SIGNED_IN_AS{"Signed in as", "Sesión iniciada como", "Accesso effettuato come", "Sessão iniciada como", "Conectado como", "Connecté en tant que", "Angemeldet als", "Вы вошли как"};
// The texts of a caption go by position: English, Spanish, Italian, Portuguese of Portugal,
// Portuguese of Brazil, French, German, Russian. A text in the wrong place would show up in
// another language.
const Caption GUEST_ACCOUNT{"Guest account", "Cuenta de invitado", "Account ospite", "Conta de convidado", "Conta de convidado", "Compte invité", "Gastkonto", "Гостевой аккаунт"};
// The two Portuguese texts often differ, as "Terminar sessão" and "Sair da conta" do here, so
// don't copy one over the other.
const Caption LOG_OUT{"Log out", "Cerrar sesión", "Esci", "Terminar sessão", "Sair da conta", "Se déconnecter", "Abmelden", "Выйти"};
const Caption REGION{"Region", "Región", "Regione", "Região", "Região", "Région", "Region", "Регион"};
const Caption DELETE_ACCOUNT{"Delete account", "Eliminar cuenta", "Elimina account", "Eliminar conta", "Excluir conta", "Supprimer le compte", "Konto löschen", "Удалить аккаунт"};
const Caption REGION_HINT{
    "You meet the survivors who have chosen the same region.",
    "Coincidirás con los supervivientes que hayan elegido la misma región.",
    "Incontrerai i sopravvissuti che hanno scelto la stessa regione.",
    "Vais encontrar os sobreviventes que escolheram a mesma região.",
    "Você encontra os sobreviventes que escolheram a mesma região.",
    "Vous rencontrez les survivants qui ont choisi la même région.",
    "Du triffst die Überlebenden, die dieselbe Region gewählt haben.",
    "Вы встретите выживших, которые выбрали тот же регион."};
const Caption DELETION_HINT{
    "Your stash, your level and your friends are lost for good.",
    "Perderás para siempre tu almacén, tu nivel y tus amigos.",
    "Perderai per sempre il deposito, il livello e gli amici.",
    "Perdes para sempre o teu armazém, o teu nível e os teus amigos.",
    "Você perde para sempre seu estoque, seu nível e seus amigos.",
    "Votre réserve, votre niveau et vos amis seront perdus à jamais.",
    "Dein Lager, deine Stufe und deine Freunde gehen für immer verloren.",
    "Ваш склад, уровень и список друзей пропадут навсегда."};
const Caption PASSWORD_HINT{
    "Enter your password to delete this account.",
    "Escribe tu contraseña para eliminar esta cuenta.",
    "Inserisci la password per eliminare questo account.",
    "Introduz a tua palavra-passe para eliminar esta conta.",
    "Digite sua senha para excluir esta conta.",
    "Saisissez votre mot de passe pour supprimer ce compte.",
    "Gib dein Passwort ein, um dieses Konto zu löschen.",
    "Введите пароль, чтобы удалить этот аккаунт."};
// clang-format on

struct Section {
    /// A row; add the section's control to it.
    Widget<ui::Image> card;
    /// The column under the heading.
    Widget<> words;
};

// The heading goes into the column first, so whatever the caller adds to `words` lands beneath it.
// A control added to `card` joins the row after the icon and the words.
Section AddSection(Object& page, std::string name, Pictogram icon, const Caption& heading) {
    const auto card = AddCard(page, std::move(name)).Height(CARD_HEIGHT).Row(theme::MARGIN, {theme::MARGIN, 0});
    AddIcon(card, icon, 48, theme::TEXT_MUTED);
    const auto words = AddArea(card, "Words").Column(4, {}, Align::Left);
    AddLabel(words, heading, TextRole::Heading);
    return {card, words};
}

void AddSections(Object& page, AccountPanel& panel) {
    const Section account = AddSection(page, "AccountContent", Pictogram::Mail, SIGNED_IN_AS);
    // The signed-in card starts hidden and the guest card below starts shown. Both are always
    // built, and the panel holds both so that it can switch between them.
    panel.accountContent = account.card.Inactive();
    // Empty for now; the panel keeps the label so that the address can be filled in later.
    panel.accountEmailText = AddLabel(account.words, {}, TextRole::Value);
    panel.logoutButton = AddButton(account.card, "LogoutButton", LOG_OUT).Width(BUTTON_WIDTH);

    const Section guest = AddSection(page, "CompleteAccountContent", Pictogram::Person, GUEST_ACCOUNT);
    panel.completeAccountContent = guest.card;
    AddParagraph(guest.words, GUEST_RISK, TextRole::Note);
    panel.completeAccountButton =
        AddButton(guest.card, "CompleteAccountButton", ADD_EMAIL, ButtonKind::Primary).Width(BUTTON_WIDTH);

    const Section region = AddSection(page, "RegionContent", Pictogram::Globe, REGION);
    AddParagraph(region.words, REGION_HINT, TextRole::Note);
    // The one control that the panel is not given: RegionPicker sits on the dropdown itself.
    AddRegionDropdown(region.card).Width(BUTTON_WIDTH).Add<RegionPicker>();

    const Section deletion = AddSection(page, "DeletionContent", Pictogram::Trash, DELETE_ACCOUNT);
    AddParagraph(deletion.words, DELETION_HINT, TextRole::Note);
    // This button and the one that confirms in the deletion form carry the same caption but are
    // separate fields of the panel.
    panel.deleteAccountButton =
        AddButton(deletion.card, "DeleteAccountButton", DELETE_ACCOUNT, ButtonKind::Danger).Width(BUTTON_WIDTH);
}

// Both forms start hidden, and their close button is hidden as well. That leaves the form's own
// buttons as the way out, so each form built on this needs a cancel button.
WindowParts AddForm(Object& canvas, std::string name, const Caption& title) {
    const WindowParts window = AddWindow(canvas, std::move(name), title, {WINDOW_WIDTH, 0});
    window.root.Inactive();
    window.close.Inactive();
    return window;
}

void AddRegisterWindow(Object& canvas, AccountPanel& panel) {
    const WindowParts window = AddForm(canvas, "RegisterAccountPanel", SECURE_ACCOUNT);
    panel.RegisterAccountPanel = window.root;
    // Takes the panel too, as the registration fields are shared code that is not tied to this
    // window. It runs before the row of answers is added, which keeps the buttons below the
    // fields.
    AddRegistrationFields(window.body, panel);
    const auto answers = AddRow(window.body, "Answers");
    panel.CancelRegisterButton = AddButton(answers, "CancelRegisterButton", CANCEL);
    panel.RegisterButton = AddButton(answers, "RegisterButton", REGISTER, ButtonKind::Primary);
}

void AddDeletionWindow(Object& canvas, AccountPanel& panel) {
    const WindowParts window = AddForm(canvas, "DeleteConfirmPasswordPanel", DELETE_ACCOUNT);
    panel.DeleteConfirmPasswordPanel = window.root;
    AddParagraph(window.body, PASSWORD_HINT);
    // The password field is handed to the panel along with the buttons, so that what was typed can
    // be read when the deletion is confirmed.
    panel.DeleteConfirmPassword = AddPasswordField(window.body, "DeleteConfirmPassword", PASSWORD);
    const auto answers = AddRow(window.body, "Answers");
    panel.DeleteCancelButton = AddButton(answers, "DeleteCancelButton", CANCEL);
    panel.DeleteConfirmButton = AddButton(answers, "DeleteConfirmButton", DELETE_ACCOUNT, ButtonKind::Danger);
}

} // namespace

// `window.accountPanel` must already be set, because the component is added to that object. The
// cards go on the tab's page, but the two forms go on the window's own object, which keeps them
// out of the page's column of cards. The panel also gets a reference back to the window.
void AddAccountTab(SettingsMenuStateManager& window) {
    AccountPanel& panel = window.accountPanel->Add<AccountPanel>();
    panel.menuStateManager = window;
    AddSections(*window.accountPanel, panel);
    AddRegisterWindow(window.GetObject(), panel);
    AddDeletionWindow(window.GetObject(), panel);
}

} // namespace kelmar::content

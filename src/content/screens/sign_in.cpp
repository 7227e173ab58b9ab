/*
 * Builds the sign-in scene: a canvas with a vignette, the game's title, a loading sign and the
 * cards for registering, signing in, guest play, password recovery and the nickname. The functions
 * add widgets and store them in the fields of LoginWindowView; they attach no click handlers and
 * switch no cards. Cards start inactive and share one place under the title, so the one that is
 * needed has to be switched on through the view. Ordinary cards are as high as their contents,
 * while the questions are opaque covers of a fixed height. AddSignInScreen adds the view before
 * the panels, because they write into it.
 */
#include "content/screens/sign_in.h"

#include "content/screens/registration_form.h"
#include "content/ui/backgrounds.h"
#include "online/sign_in/login_window_view.h"

namespace kelmar::content {
namespace {

constexpr Vec2 COLUMN_SIZE{540, 640};
constexpr float COLUMN_INSET = 64;
// The tagline starts 134 below the column's top and is 32 high, so the title block ends at 166 and
// the cards begin 24 below it.
constexpr float TITLE_HEIGHT = 190;
/// Enough to hide any card.
constexpr float COVER_HEIGHT = 366;
// The same 25 is written out in each text of NICKNAME_HINT, so a new limit has to be changed there
// too.
constexpr size_t LONGEST_NICKNAME = 25;

// clang-format off
const Caption TAGLINE{"Go in. Take what you can. Get out alive.", "Entra. Llévate lo que puedas. Sal con vida.", "Entra. Prendi ciò che puoi. Esci vivo.", "Entra. Leva o que puderes. Sai com vida.", "Entre. Pegue o que puder. Saia vivo.", "Entrez. Prenez tout. Ressortez vivant.", "Geh rein. Nimm, was du kannst. Komm lebend raus.", "Войди. Возьми, что сможешь. Вернись живым."};
// European and Brazilian Portuguese hold the fourth and fifth places. Both must be given even
// where the words agree, as here, or the languages after them would shift.
const Caption CREATE_ACCOUNT{"Create an account", "Crear una cuenta", "Crea un account", "Criar uma conta", "Criar uma conta", "Créer un compte", "Konto erstellen", "Создать аккаунт"};
const Caption SIGN_IN{"Sign in", "Iniciar sesión", "Accedi", "Iniciar sessão", "Entrar", "Se connecter", "Anmelden", "Войти"};
const Caption WELCOME_BACK{"Welcome back", "Hola de nuevo", "Bentornato", "Bem-vindo de volta", "Bem-vindo de volta", "Bon retour", "Willkommen zurück", "С возвращением"};
const Caption OR{"or", "o", "oppure", "ou", "ou", "ou", "oder", "или"};
const Caption PLAY_AS_GUEST{"Play as a guest", "Jugar como invitado", "Gioca come ospite", "Jogar como convidado", "Jogar como convidado", "Jouer en invité", "Als Gast spielen", "Играть как гость"};
const Caption PLAY{"Play", "Jugar", "Gioca", "Jogar", "Jogar", "Jouer", "Spielen", "Играть"};
const Caption LATER{"Remind me later", "Recordármelo luego", "Ricordamelo dopo", "Lembrar mais tarde", "Lembrar mais tarde", "Plus tard", "Später erinnern", "Напомнить позже"};
const Caption FORGOT_PASSWORD{"Forgot password?", "¿Olvidaste tu contraseña?", "Password dimenticata?", "Esqueceste-te da palavra-passe?", "Esqueceu a senha?", "Mot de passe oublié ?", "Passwort vergessen?", "Забыли пароль?"};
const Caption RESET_PASSWORD{"Reset your password", "Restablecer la contraseña", "Reimposta la password", "Repor a palavra-passe", "Redefinir a senha", "Nouveau mot de passe", "Passwort zurücksetzen", "Сброс пароля"};
const Caption SEND{"Send", "Enviar", "Invia", "Enviar", "Enviar", "Envoyer", "Senden", "Отправить"};
const Caption CHOOSE_NICKNAME{"Choose a nickname", "Elige un apodo", "Scegli un nickname", "Escolhe uma alcunha", "Escolha um apelido", "Choisissez un pseudo", "Wähle einen Namen", "Выберите псевдоним"};
const Caption NICKNAME{"Nickname", "Apodo", "Nickname", "Alcunha", "Apelido", "Pseudo", "Spitzname", "Псевдоним"};
const Caption ENTER{"Enter the shelter", "Entrar al refugio", "Entra nel rifugio", "Entrar no abrigo", "Entrar no abrigo", "Entrer dans l'abri", "Zum Unterschlupf", "Войти в убежище"};
const Caption REGISTERED{"Welcome, survivor", "Bienvenido, superviviente", "Benvenuto, sopravvissuto", "Bem-vindo, sobrevivente", "Bem-vindo, sobrevivente", "Bienvenue, survivant", "Willkommen, Überlebender", "Добро пожаловать, выживший"};
const Caption SHELTER_AHEAD{"Your shelter is being made ready.", "Estamos preparando tu refugio.", "Stiamo preparando il tuo rifugio.", "O teu abrigo está a ser preparado.", "Seu abrigo está sendo preparado.", "Votre abri se prépare.", "Dein Unterschlupf wird vorbereitet.", "Ваше убежище уже готовят."};
const Caption CONNECTING{"Connecting", "Conectando", "Connessione", "A ligar", "Conectando", "Connexion", "Verbinden", "Подключение"};
const Caption RESET_HINT{
    "Enter your account's e-mail, and we will send you a recovery code.",
    "Escribe el correo de tu cuenta y te enviaremos un código de recuperación.",
    "Inserisci l'e-mail del tuo account e ti invieremo un codice di recupero.",
    "Introduz o e-mail da tua conta e enviamos-te um código de recuperação.",
    "Digite o e-mail da sua conta e enviaremos um código de recuperação.",
    "Saisissez l'e-mail de votre compte pour recevoir un code de récupération.",
    "Gib die E-Mail deines Kontos ein, und wir senden dir einen Wiederherstellungscode.",
    "Укажите почту аккаунта, и мы отправим код восстановления."};
const Caption NICKNAME_HINT{
    "Other survivors will know you by this name. It has 4 to 25 characters.",
    "Los demás supervivientes te conocerán por este nombre. Debe tener de 4 a 25 caracteres.",
    "Gli altri sopravvissuti ti conosceranno con questo nome. Deve avere da 4 a 25 caratteri.",
    "Os outros sobreviventes vão conhecer-te por este nome. Deve ter entre 4 e 25 caracteres.",
    "Os outros sobreviventes vão conhecer você por este nome. Ele deve ter de 4 a 25 caracteres.",
    "Les autres survivants vous connaîtront sous ce nom. Il compte de 4 à 25 caractères.",
    "Unter diesem Namen kennen dich die anderen Überlebenden. Er hat 4 bis 25 Zeichen.",
    "Под этим именем вас узнают другие выжившие. От 4 до 25 символов."};
// clang-format on

void AddTitle(Object& column) {
    const auto title = AddLabel(column, "KELMAR", TextRole::Hud).FontSize(112).Height(132).Aligned(Align::Left);
    title.At(Align::Top)->style.letterSpacing = 0.16f;
    // Four high and 148 down, the rule is centred at 150, which is also the middle of the tagline:
    // 134 plus half of 32. It ends at 62, and the tagline begins 16 further on.
    AddBox(column, "Rule", theme::ACCENT, 2).Size(56, 4).At(Align::TopLeft, {6, -148});
    // The width is what remains of the column right of the tagline's inset: 540 less 78 is 462.
    const auto tagline = AddLabel(column, TAGLINE, TextRole::Hud).FontSize(22).Size(COLUMN_SIZE.x - 78, 32);
    tagline.Aligned(Align::Left).At(Align::TopLeft, {78, -134})->style.weight = FontWeight::Regular;
}

/// Under the title, as high as its contents.
Widget<ui::Image> AddSignInCard(Object& column, std::string name, const Caption& heading) {
    const auto card = AddPanel(column, std::move(name)).FitHeight().At(Align::Top, {0, -TITLE_HEIGHT});
    // Inactive from the start, so that no card shows before the view chooses one. Two ordinary
    // cards active together would overlap, as they stand in the same place.
    card.Column(theme::GAP, {theme::MARGIN, theme::MARGIN}).Inactive();
    AddLabel(card, heading, TextRole::Heading);
    return card;
}

/// Its buttons stand at its foot.
Widget<ui::Image> AddQuestion(Object& parent, std::string name, const Caption& heading, Pictogram icon,
                              const Caption& text) {
    // The fixed height replaces the fit to the contents, because a short question would leave the
    // lower part of a taller card in sight. With the title's 190 it reaches down to 556 of the
    // column's 640.
    const auto card = AddCoveringCard(parent, std::move(name), heading).Height(COVER_HEIGHT);
    // The message takes the height that the other rows leave over. That pushes whatever the caller
    // adds afterwards down to the foot of the card.
    const auto message = AddArea(card, "Message").Row(theme::MARGIN, {theme::GAP, 0});
    AddIcon(message, icon, 72, theme::TEXT_MUTED);
    AddLabel(message, text).FillHeight();
    return card;
}

// The word is as wide as its text and the dividers share the rest of the row, so the line stays
// whole in each language.
void AddOrLine(Object& parent) {
    const auto line = AddRow(parent, "Or").Height(24);
    AddDivider(line);
    AddLabel(line, OR, TextRole::Note).FitWidth().Aligned(Align::Center);
    AddDivider(line);
}

void AddRegisterPanel(Object& column, LoginWindowView& view) {
    const auto card = AddSignInCard(column, "RegisterPanel", CREATE_ACCOUNT);
    view.RegisterPanel = card;
    // The view is passed along with the card, so the inputs made there are not assigned here.
    AddRegistrationFields(card, view);
    view.RegisterButton = AddButton(card, "RegisterButton", REGISTER);
    // The card has two endings, each with its own field in the view: this button, which starts
    // inactive, and the container below, which starts active.
    view.SkipRegisterButton = AddButton(card, "SkipRegisterButton", LATER, ButtonKind::Quiet).Inactive();

    // One container holds the dividing line and both buttons, so a single switch removes them
    // together. The card fits its height and shrinks with them.
    const auto options = AddColumn(card, "LoginOptionsContainer").FitHeight();
    view.LoginOptionsContainer = options;
    AddOrLine(options);
    const auto ways = AddRow(options, "Ways");
    view.ShowLoginPanelButton = AddButton(ways, "ShowLoginPanelButton", SIGN_IN);
    view.GuestButton = AddButton(ways, "GuestButton", PLAY_AS_GUEST, ButtonKind::Primary);
}

void AddLoginPanel(Object& column, LoginWindowView& view) {
    const auto card = AddSignInCard(column, "LoginPanel", WELCOME_BACK);
    view.LoginPanel = card;
    // The field is called Username but asks the player for an e-mail address.
    view.Username = AddField(card, "Username", EMAIL);
    view.Password = AddPasswordField(card, "Password", PASSWORD);
    view.LoginButton = AddButton(card, "LoginButton", SIGN_IN, ButtonKind::Primary);
    AddOrLine(card);
    const auto ways = AddRow(card, "Ways");
    view.ShowRegisterPanelButton = AddButton(ways, "ShowRegisterPanelButton", CREATE_ACCOUNT);
    view.ForgotPasswordButton = AddButton(ways, "ForgotPasswordButton", FORGOT_PASSWORD);
}

// This is an ordinary card and not a covering one: it hides nothing beneath it, so the other cards
// need to be off while it shows.
void AddCompleteRegistrationPanel(Object& column, LoginWindowView& view) {
    const auto card = AddSignInCard(column, "CompleteRegistrationPanel", SECURE_ACCOUNT);
    view.CompleteRegistrationPanel = card;
    AddParagraph(card, GUEST_RISK);
    const auto answers = AddRow(card, "Answers");
    view.EmailCompleteRegisterButton = AddButton(answers, "EmailCompleteRegisterButton", ADD_EMAIL);
    // The primary style marks the answer that puts the e-mail off, not the one that adds it.
    view.RemindLaterRegisterButton = AddButton(answers, "RemindLaterRegisterButton", LATER, ButtonKind::Primary);
}

// The button that agrees here is PlayAsGuestButton; GuestButton is a different one, on the
// register card. Take care not to swap the two fields.
void AddGuestPanel(Object& parent, LoginWindowView& view) {
    const auto card = AddQuestion(parent, "PlayAsGuestPanel", PLAY_AS_GUEST, Pictogram::Warning, GUEST_RISK);
    view.PlayAsGuestPanel = card;
    const auto answers = AddRow(card, "Answers");
    view.CancelPlayAsGuestButton = AddButton(answers, "CancelPlayAsGuestButton", CANCEL);
    view.PlayAsGuestButton = AddButton(answers, "PlayAsGuestButton", PLAY, ButtonKind::Primary);
}

// Heading, message, field and answers share the fixed COVER_HEIGHT, one row more than in the guest
// question. Another row would come out of the message's space.
void AddForgotPasswordPanel(Object& parent, LoginWindowView& view) {
    const auto card = AddQuestion(parent, "ForgotPasswordPanel", RESET_PASSWORD, Pictogram::Mail, RESET_HINT);
    view.ForgotPasswordPanel = card;
    // A separate field from Username on the login card; nothing here copies an address from one to
    // the other.
    view.RecoverUsername = AddField(card, "RecoverUsername", EMAIL);
    const auto answers = AddRow(card, "Answers");
    view.CancelResetPasswordButton = AddButton(answers, "CancelResetPasswordButton", CANCEL);
    view.ResetPasswordButton = AddButton(answers, "ResetPasswordButton", SEND, ButtonKind::Primary);
}

// This question has a single button and no cancel, so the card itself offers no way back.
void AddNicknamePanel(Object& parent, LoginWindowView& view) {
    const auto card = AddQuestion(parent, "NicknamePanel", CHOOSE_NICKNAME, Pictogram::Person, NICKNAME_HINT);
    view.NicknamePanel = card;
    view.Nickname = AddField(card, "NicknameField", NICKNAME);
    // The limit sits on the input field, so typing stops at the 25th character.
    view.Nickname->maxCharacters = LONGEST_NICKNAME;
    view.CreateNicknameButton = AddButton(card, "CreateNicknameButton", ENTER, ButtonKind::Primary);
}

// The row hangs on the canvas and not on the main panel, so it can show while the cards are
// switched off.
Widget<> AddLoadingIcon(Object& canvas) {
    const auto row = AddRow(canvas, "LoadingIcon", 16).Size(320, 36).At(Align::BottomRight, {-44, 40}).Inactive();
    // Of the 320, the spinner takes 36 and the gap 16, which leaves 268 for the text. Aligned
    // right, the word stays next to the spinner whatever its length.
    AddLabel(row, CONNECTING, TextRole::Heading).Aligned(Align::Right)->hasShadow = true;
    AddSpinner(row, 36);
    return row;
}

} // namespace

Widget<> AddSignInColumn(Object& canvas, std::string name) {
    // The header and the cards each get a column from here, so both cover the same rectangle. That
    // is why TITLE_HEIGHT, measured in one column, also clears the title that stands in the other.
    return AddArea(canvas, std::move(name)).Size(COLUMN_SIZE.x, COLUMN_SIZE.y).At(Align::Left, {COLUMN_INSET, 0});
}

Widget<ui::Image> AddCoveringCard(Object& column, std::string name, const Caption& heading) {
    // Full opacity is what makes the card a cover: with any transparency, the card beneath would
    // show through.
    const auto card = AddSignInCard(column, std::move(name), heading).Tint(theme::PANEL.WithAlpha(1));
    // The card beneath lies in the same place, and a second shadow would darken the edge around
    // both.
    card->shadowSize = 0;
    return card;
}

void AddSignInScreen(SceneBuild& scene) {
    const auto canvas = MakeCanvas(scene.Add("LoginWindow"), theme::MENU_ORDER);
    LoginWindowView& view = canvas.Add<LoginWindowView>();
    // Added first so that it lies behind everything else. It gives up its aspect to stretch over a
    // screen of any shape.
    AddPicture(canvas, "Vignette", Vignette()).Tint(Color::Hex(0x000000, 0.45f))->keepsAspect = false;

    const auto header = AddSignInColumn(canvas, "Header");
    AddTitle(header);
    // The welcome belongs to the header and not to the main panel, so it can stand under the title
    // while the main panel is off.
    const auto welcome = AddSignInCard(header, "SuccessfullyRegisteredPanel", REGISTERED);
    AddParagraph(welcome, SHELTER_AHEAD);
    view.SuccessfullyRegisteredPanel = welcome;

    // One parent for the remaining cards, so that the view can hide them all with one switch.
    const auto main = AddArea(canvas, "MainPanel");
    view.MainPanel = main;
    const auto cards = AddSignInColumn(main, "Cards");
    // The ordinary cards come before the questions, because later children are drawn over earlier
    // ones and a question must cover the card it is asked on.
    AddRegisterPanel(cards, view);
    AddLoginPanel(cards, view);
    AddCompleteRegistrationPanel(cards, view);
    AddGuestPanel(cards, view);
    AddForgotPasswordPanel(cards, view);
    AddNicknamePanel(cards, view);
    view.LoadingIcon = AddLoadingIcon(canvas);
}

} // namespace kelmar::content

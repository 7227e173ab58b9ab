/*
 * Sets up the relay lobby and room objects, the friends window and the group's corner of the HUD,
 * all driven through one FriendsManager. The window and the corner stand on separate canvases, so
 * the group can stay in view while the window is hidden. The manager also receives four row
 * templates, one each for friends, sent requests, received requests and group members. They all
 * start from MakeRow and differ in type, height, mark colour and buttons.
 */
#include "content/screens/friends.h"

#include "content/ui/builders.h"
#include "online/friends/friend_slot_ui.h"
#include "online/friends/friends_manager.h"
#include "online/lobby/relay_lobby.h"
#include "online/lobby/relay_room.h"
#include "platform/relay/network_view.h"

namespace kelmar::content {
namespace {

constexpr float ROW_HEIGHT = 60;
constexpr float MEMBER_HEIGHT = 42;
constexpr float GROUP_WIDTH = 220;

// clang-format off
const Caption FRIENDS{"Friends", "Amigos", "Amici", "Amigos", "Amigos", "Amis", "Freunde", "Друзья"};
const Caption NICKNAME{"A friend's nickname", "Apodo de un amigo", "Nickname di un amico", "Alcunha de um amigo", "Apelido de um amigo", "Pseudo d'un ami", "Spitzname eines Freundes", "Ник друга"};
const Caption ADD{"Add", "Añadir", "Aggiungi", "Adicionar", "Adicionar", "Ajouter", "Hinzufügen", "Добавить"};
const Caption INVITE{"Invite", "Invitar", "Invita", "Convidar", "Convidar", "Inviter", "Einladen", "Пригласить"};
const Caption ACCEPT{"Accept", "Aceptar", "Accetta", "Aceitar", "Aceitar", "Accepter", "Annehmen", "Принять"};
const Caption SENT{"Request sent", "Solicitud enviada", "Richiesta inviata", "Pedido enviado", "Pedido enviado", "Demande envoyée", "Anfrage gesendet", "Запрос отправлен"};
const Caption GROUP{"Group", "Grupo", "Gruppo", "Grupo", "Grupo", "Groupe", "Gruppe", "Группа"};
const Caption HINT{"Invite a friend to form a group. The group follows its leader into every game.", "Invita a un amigo para formar un grupo. El grupo sigue a su líder a cada partida.", "Invita un amico per formare un gruppo. Il gruppo segue il suo capo in ogni partita.", "Convida um amigo para formar um grupo. O grupo segue o líder em todas as partidas.", "Convide um amigo para formar um grupo. O grupo segue o líder em todas as partidas.", "Invitez un ami pour former un groupe. Le groupe suit son chef dans chaque partie.", "Lade einen Freund ein, um eine Gruppe zu bilden. Sie folgt ihrem Anführer in jedes Spiel.", "Пригласите друга, чтобы собрать группу. Группа следует за лидером в каждую игру."};
// clang-format on

FriendSlotUI& MakeRow(Object& root, FriendSlotUI::Type type, float height, Color mark) {
    // The card wraps the root's own image, so what a builder later adds to the root joins this row
    // to the right of the name, in the order it is added.
    const auto card = Widget(root.Add<ui::Image>()).Tint(theme::CARD).Height(height).Row(10, {12, 0, 8, 0});
    card->cornerRadius = theme::RADIUS;
    FriendSlotUI& row = card.Add<FriendSlotUI>();
    row.type = type;
    // Icon and text follow the height: a row of 60 gets an icon of 30 and text of 23, a member row
    // of 42 gets 21 and 19.
    AddIcon(card, Pictogram::Person, height / 2, mark);
    row.friendNameText = AddLabel(card, {}, TextRole::Value).FontSize(height < ROW_HEIGHT ? 19 : 23);
    return row;
}

Widget<ui::Button> AddRemoveButton(Object& row, Pictogram icon, float size = 44) {
    return AddIconButton(row, "RemoveButton", icon, ButtonKind::Quiet, size);
}

void BuildFriendRow(Object& root) {
    FriendSlotUI& row = MakeRow(root, FriendSlotUI::Type::FriendList, ROW_HEIGHT, theme::TEXT);
    // The invite button, the accept button and the sent note are all 150 wide, so the names get
    // equal room in the three kinds of row.
    row.inviteButton = AddButton(root, "InviteButton", INVITE).Size(150, 44);
    row.removeButton = AddRemoveButton(root, Pictogram::Trash);
}

void BuildSentRequestRow(Object& root) {
    // Sent and received requests share one type. What sets this row apart for FriendSlotUI is that
    // inviteButton stays unset, as there is nothing to accept.
    FriendSlotUI& row = MakeRow(root, FriendSlotUI::Type::FriendRequest, ROW_HEIGHT, theme::TEXT_MUTED);
    AddLabel(root, SENT, TextRole::Note).Width(150).Aligned(Align::Center);
    row.removeButton = AddRemoveButton(root, Pictogram::Close);
}

void BuildReceivedRequestRow(Object& root) {
    FriendSlotUI& row = MakeRow(root, FriendSlotUI::Type::FriendRequest, ROW_HEIGHT, theme::ACCENT);
    // Accept goes into the same field as a friend's Invite button; the row's type tells the two
    // uses apart.
    row.inviteButton = AddButton(root, "AcceptButton", ACCEPT, ButtonKind::Primary).Size(150, 44);
    row.removeButton = AddRemoveButton(root, Pictogram::Close);
}

void BuildMemberRow(Object& root) {
    FriendSlotUI& row = MakeRow(root, FriendSlotUI::Type::FriendGroup, MEMBER_HEIGHT, theme::SUCCESS);
    // The default button of 44 would be taller than this row of 42.
    row.removeButton = AddRemoveButton(root, Pictogram::Close, 30);
}

/// Under the minimap.
void AddGroupCorner(Object& canvas, FriendsManager& friends) {
    // The small map ends 184 below the top edge (16 + 168), so 196 leaves a gap of 12. The number
    // is written out here and must follow any change to the map's size or margin.
    const auto corner = AddColumn(canvas, "FriendsButtons", 6).Size(GROUP_WIDTH, 220).At(Align::TopLeft, {16, -196});
    // AddColumn is given only the spacing; this second call also packs the children to the top
    // left. The button row below does the same with Row.
    friends.friendsContainer = corner.Column(6, {}, Align::TopLeft);
    const auto buttons = AddRow(corner, "Buttons", 6).Height(48).Row(6, {}, Align::Left);
    friends.friendsButton = AddIconButton(buttons, "FriendsButton", Pictogram::Friends, ButtonKind::Secondary, 48);
    friends.createGroupButton = AddButton(buttons, "CreateGroupButton", Pictogram::Plus, GROUP).Size(132, 48);
    friends.exitGroupButton = AddIconButton(buttons, "ExitGroupButton", Pictogram::Exit, ButtonKind::Secondary, 48);
    // Both fields refer to the same column, which grows with the members added to it.
    friends.groupContainer = friends.friendGroupTransform = AddColumn(corner, "GroupMembers", 4).FitHeight();
}

} // namespace

void AddLobbyAndFriends(SceneBuild& scene) {
    scene.Add("RelayLobby").Add<RelayLobby>();
    Object& room = scene.Add("RelayRoom");
    room.Add<NetworkView>();
    room.Add<RelayRoom>();

    // The window order puts this canvas above the HUD, while the group corner below uses the HUD's
    // own order.
    const WindowParts window =
        AddWindow(MakeCanvas(scene.Add("Friends"), theme::WINDOW_ORDER), "FriendsPanel", FRIENDS, {660, 600});
    // The manager sits on the window's root object itself, which starts hidden, and its fields are
    // filled from here on.
    FriendsManager& friends = window.root.Hidden().Add<FriendsManager>();
    friends.closeButton = window.close;
    const auto adding = AddRow(window.body, "AddFriend");
    friends.addFriendText = AddField(adding, "FriendNameField", NICKNAME);
    friends.addFriendButton =
        AddButton(adding, "AddFriendButton", Pictogram::AddFriend, ADD, ButtonKind::Primary).Width(190);
    // The well draws the frame and the area inside it holds the inset. The right side gets 4
    // instead of 12, which leaves the scroll bar near the edge.
    friends.friendListTransform =
        AddScrollList(AddArea(AddWell(window.body, "Well"), "Inset").Fill({12, 12, 4, 12}), "FriendList").content;
    AddParagraph(window.body, HINT, TextRole::Note);

    friends.friendPrefab = MakeAsset(Template{"Friend", BuildFriendRow});
    friends.sentRequestPrefab = MakeAsset(Template{"SentRequest", BuildSentRequestRow});
    friends.receivedRequestPrefab = MakeAsset(Template{"ReceivedRequest", BuildReceivedRequestRow});
    friends.friendGroupPrefab = MakeAsset(Template{"GroupMember", BuildMemberRow});
    AddGroupCorner(MakeCanvas(scene.Add("Group"), theme::HUD_ORDER), friends);
}

} // namespace kelmar::content

/*
 * Takes in what the relay sends, updates the client's state from it and raises the matching
 * events. Deliver raises the deferred events that are due, then passes the transport's notices one
 * by one to an Inbox, whose Take overloads change the state before they raise an event. The loop
 * pauses while a scene loads or an event is deferred, and what has not been received waits in the
 * transport, in order. A login that has run out of time is given up last.
 */
#include "platform/core/world.h"
#include "platform/relay/relay_client_state.h"

namespace kelmar {

/// Acts on one notice. An event's handler may leave the room or disconnect, so each is raised with copies, and
/// nothing of the room is touched after it without asking again.
class RelayClient::Inbox {
public:
    explicit Inbox(RelayClient& owner) : client(owner) {}

    template <class Notice>
    void operator()(Notice& notice) {
        // Overloads of Take without a Room run in every state; the others run only while a room is
        // held, so late notices of a room that was left are dropped here.
        if constexpr (requires { Take(notice); })
            Take(notice);
        else if (client.room)
            Take(notice, *client.room);
    }

private:
    // The connection.

    void Take(const notice::Welcome& welcome) {
        if (client.state != State::Connecting) return;
        client.state = State::Ready;
        // Without a login, the timeout at the end of Deliver no longer applies.
        client.login.reset();
        client.playersOnline = welcome.playersOnline;
        client.connected.Raise();
        // Only now, since the nickname is set in answer to the event.
        if (client.state == State::Ready && client.join && !client.join->sent) client.SendJoin();
    }

    void Take(const notice::Disconnected& notice) {
        // Asked before the connection is ended, since the answer must tell how things stood until
        // then.
        const bool wasInRoom = client.InRoom();
        client.EndConnection();
        if (wasInRoom) client.leftRoom.Raise();
        client.disconnected.Raise(notice.cause);
    }

    void Take(const notice::PlayersOnline& online) { client.playersOnline = online.count; }
    void Take(const notice::FriendsFound& found) { client.friendsFound.Raise(found.friends); }
    // Held at 0, since a negative count would never equal 0 again in TakeAnsweredJoin and no join
    // could be answered.
    void Take(const notice::Left&) { client.unconfirmedLeaves = std::max(client.unconfirmedLeaves - 1, 0); }

    // Joining.

    /// Null when the answer is to a join that was given up.
    std::unique_ptr<Join> TakeAnsweredJoin() {
        // Join A, leave, join B: A's answer arrives with one leave unconfirmed and is ignored, so
        // B's join stays pending. The Left notice brings the count to 0, and the next answer is
        // B's.
        const bool awaited = client.join && client.join->sent && client.unconfirmedLeaves == 0;
        return awaited ? std::move(client.join) : nullptr;
    }

    void Take(notice::Joined& joined) {
        const std::unique_ptr<Join> join = TakeAnsweredJoin();
        if (!join) return;
        // Room and actor number are both in place before the first event, so handlers can use
        // them.
        client.room = std::move(joined.room);
        client.localActor = joined.actor;
        if (std::holds_alternative<request::CreateRoom>(join->request)) client.createdRoom.Raise();
        // A createdRoom handler may have left already, and then there is no room to report as
        // joined.
        if (client.room) client.joinedRoom.Raise();
    }

    void Take(const notice::JoinFailed& failed) {
        const std::unique_ptr<Join> join = TakeAnsweredJoin();
        if (!join) return;
        if (std::holds_alternative<request::CreateRoom>(join->request))
            client.createRoomFailed.Raise(failed.error);
        else if (std::holds_alternative<request::JoinRoom>(join->request))
            client.joinRoomFailed.Raise(failed.error);
        else
            client.joinRandomFailed.Raise(failed.error);
    }

    // The room.

    void Take(const notice::PlayerEntered& entered, Room& room) {
        // A player already listed is neither added nor reported twice.
        if (room.FindPlayer(entered.player.actorNumber)) return;
        // Actor numbers rise in the order of joining, so appending keeps the list sorted.
        room.players.push_back(entered.player);
        client.playerEntered.Raise(entered.player);
    }

    void Take(const notice::PlayerLeft& left, Room& room) {
        const RoomPlayer* const listed = room.FindPlayer(left.actor);
        if (!listed) return;
        // Copied because listed points into the vector that the next statement changes.
        const RoomPlayer player = *listed;
        std::erase_if(room.players, [&left](const RoomPlayer& each) { return each.actorNumber == left.actor; });
        // NO_ACTOR means that the master stays. A new one is set before the views are checked, so
        // that room objects, which belong to the master, count as the new master's and are not
        // removed with the old one.
        if (left.newMaster != NO_ACTOR) room.masterActor = left.newMaster;
        for (const Ref<NetworkView>& view : client.views->All())
            if (view->OwnerActor() == left.actor) client.views->DestroyInstantiated(*view);

        client.playerLeft.Raise(player);
        // Asks client.room and not the parameter, which refers to nothing once a playerLeft
        // handler has left the room.
        if (client.room && left.newMaster != NO_ACTOR) client.masterChanged.Raise(left.newMaster);
    }

    void Take(const notice::MasterChanged& changed, Room& room) {
        room.masterActor = changed.actor;
        client.masterChanged.Raise(changed.actor);
    }

    void Take(const notice::MasterIs& answer, Room& room) {
        // Each answer settles one question. With two open, the first leaves 1 and IsMasterClient
        // stays false; the second brings it to 0.
        client.masterQuestions = std::max(client.masterQuestions - 1, 0);
        const bool moved = std::exchange(room.masterActor, answer.actor) != answer.actor;
        // A master that doubted itself has left undone what fell due meanwhile.
        if (client.masterQuestions == 0 && (moved || answer.actor == client.localActor))
            client.masterChanged.Raise(answer.actor);
    }

    void Take(const notice::RoomOpenChanged& changed, Room& room) { room.isOpen = changed.isOpen; }
    void Take(const notice::ExpectedUsersChanged& changed, Room& room) { room.expectedUsers = changed.users; }

    void Take(const notice::RoomPropertiesChanged& changed, Room& room) {
        room.properties.Apply(changed.changes);
        client.roomPropertiesChanged.Raise(changed.changes);
    }

    void Take(const notice::PlayerPropertiesChanged& changed, Room& room) {
        RoomPlayer* const player = room.FindPlayer(changed.actor);
        if (!player) return;
        player->properties.Apply(changed.changes);
        // The player is passed as a copy that already holds the changes, since a handler that
        // leaves the room would invalidate the pointer.
        client.playerPropertiesChanged.Raise(RoomPlayer(*player), changed.changes);
    }

    void Take(const notice::SceneChanged& changed, Room&) {
        if (client.synchronizeScenes && client.BeginSceneLoad(changed.buildIndex))
            client.roomSceneLoading.Raise(changed.buildIndex);
    }

    // Views.

    void Take(const notice::Instantiated& instantiated, Room&) {
        // Makes Deliver run the first frames before it takes the next notice, which may be a call
        // on this very object.
        client.hasNewObjects = true;
        // The callback has nothing to announce, because the relay itself reported this object.
        client.views->Build(instantiated.object, [](const NetworkView&) { return true; });
    }

    void Take(const notice::Destroyed& destroyed, Room&) {
        // A view that is no longer found was removed here already, so the notice has no effect.
        if (const Ref<NetworkView> view = client.views->Find(destroyed.view)) client.views->DestroyInstantiated(*view);
    }

    void Take(const notice::Called& called, Room&) {
        if (const Ref<NetworkView> view = client.views->Find(called.call.view))
            view->ReceiveCall(called.call.id, called.call.arguments, called.info);
    }

    void Take(notice::Streamed& streamed, Room&) {
        const Ref<NetworkView> view = client.views->Find(streamed.record.view);
        // The sender must count as the owner, and a view owned here keeps its own state.
        if (view && view->IsEntitled(From::Owner, streamed.info) && !view->IsMine())
            view->ReadRecord(std::move(streamed.record), streamed.info);
    }

    RelayClient& client;
};

void RelayClient::Deliver() {
    DoubtMastership();
    // Never in the frame of their cause, so that whoever caused them can be gone by then.
    while (!deferred.empty() && deferred.front().afterFrame < world.Time().frame) {
        // Taken off the queue before it runs, as the action may itself defer more. An entry with
        // afterFrame 100 is raised in frame 101 at the earliest.
        const Action raise = std::move(deferred.front().raise);
        deferred.pop_front();
        raise();
    }

    Inbox inbox(*this);
    // Both conditions are tested anew after each notice, since a handler may have started a scene
    // load or deferred an event that must come before later notices.
    while (!sceneLoad && deferred.empty()) {
        // New objects finish building themselves before anything can be said to them, and without a frame's delay.
        if (std::exchange(hasNewObjects, false)) {
            // The flag is cleared beforehand, so objects created during these first frames set it
            // again and get their own turn.
            world.RunFirstFrames();
            continue;
        }
        std::optional<RelayNotice> next = transport->Receive();
        if (!next) break;
        std::visit(inbox, *next);
    }

    // Checked after the notices, so a welcome that has just been handled still wins over the
    // deadline.
    if (login && world.Time().realNow > login->giveUpAt) {
        EndConnection();
        disconnected.Raise(DisconnectCause::Unreachable);
    }
}

} // namespace kelmar

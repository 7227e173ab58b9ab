/*
 * Turns requests and notices into bytes and back. One Codec describes the format for both
 * directions: over a WireWriter it takes the fields' values, over a WireReader it fills them in,
 * so the two sides can't drift apart. Anything unacceptable marks the wire as failed while the
 * codec runs on, and Write or ReadMessages then returns nothing. A packet is a run of messages
 * without separators, which is why PacketBatch can join them by appending their bytes.
 */
#include "services/relay/wire.h"

#include "platform/core/strings.h"
#include "services/relay/wire_bytes.h"

namespace kelmar::services {
namespace {

/// Starts every connection. Raise it with each change of the format.
constexpr uint32_t PROTOCOL_VERSION = 1;
// Counted in bytes, not characters: 40 characters of four bytes each already take up 160.
constexpr size_t MAX_NAME_BYTES = 160;
constexpr size_t MAX_VALUES = 64;
/// Leaves room for the transport's headers within the smallest common MTU.
constexpr size_t DATAGRAM_BYTES = 1150;
// Turns a part between -1 and 1 into a whole number between -32767 and 32767, which fits in 16
// bits.
constexpr float QUAT_STEPS = 32767;

/// Moves fields to or from the wire, as `Wire` does. Writing changes nothing.
template <class Wire>
class Codec {
public:
    explicit Codec(Wire& target) : wire(target) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Field(fields), ...);
    }

private:
    template <class T, class From>
    static void Store(T& field, From value) {
        // Assigns only when reading, because a written message may be const to its owner.
        if constexpr (Wire::READS) field = static_cast<T>(value);
    }

    /// A number below `count`.
    template <class T>
    void Choice(T& field, size_t count) {
        // The number is compared after it has passed the wire, so one from a packet is checked
        // before it becomes an enum value or an index. With a count of 2, 0 and 1 pass and 2
        // fails.
        auto number = static_cast<uint32_t>(field);
        wire.Unsigned(number);
        if (number < count)
            Store(field, number);
        else
            wire.Fail();
    }

    template <class T>
    void List(std::vector<T>& list, size_t limit) {
        // When reading, this is replaced by the count in the packet, and the list takes that size
        // before its elements are filled in place. The limit goes along so that the count is
        // judged first.
        size_t count = list.size();
        wire.Count(count, limit);
        if constexpr (Wire::READS) list.resize(count);
        for (T& each : list) Field(each);
    }

    // The index of emplace must be known at compile time, so the fold compares each possible one
    // with the number at hand: for index 2 of four types, only emplace<2> runs.
    template <class Variant, size_t... INDEX>
    static void Select(Variant& variant, size_t index, std::index_sequence<INDEX...>) {
        ((index == INDEX ? void(variant.template emplace<INDEX>()) : void()), ...);
    }

    template <class... Types, class Visitor>
    void OneOf(std::variant<Types...>& variant, Visitor visitor) {
        // If Choice fails, this keeps the index the variant already had, so there is still a
        // proper alternative to visit and the failure can wait until the end.
        size_t index = variant.index();
        Choice(index, sizeof...(Types));
        if constexpr (Wire::READS) Select(variant, index, std::index_sequence_for<Types...>());
        std::visit(visitor, variant);
    }

    // Plain values.

    void Field(bool& value) { Choice(value, 2); }
    void Field(int& value) { wire.Signed(value); }
    void Field(uint32_t& value) { wire.Fixed(value, sizeof value); }
    void Field(float& value) { wire.Float(value); }
    void Field(Vec3& value) { (*this)(value.x, value.y, value.z); }

    /// A name: of a room, a player, a key or a template.
    void Field(std::string& value) {
        wire.Text(value, MAX_NAME_BYTES);
        // Checked in both directions, so a name that is not valid UTF-8 is neither sent nor
        // accepted.
        if (!IsValidUtf8(value)) wire.Fail();
    }

    void Field(Quat& value) {
        // A copy, since the loop overwrites the parts with their steps in writing as well as in
        // reading.
        Quat steps = value;
        for (int i = 0; i < Quat::length(); ++i) {
            // A part that is not finite goes as 0 and the rest are clamped, which keeps the
            // product within 16 bits. When reading, the bits worked out here are replaced by those
            // from the packet.
            const float part = IsFinite(steps[i]) ? std::clamp(steps[i], -1.0f, 1.0f) : 0;
            auto bits = static_cast<uint32_t>(RoundToInt(part * QUAT_STEPS));
            wire.Fixed(bits, sizeof(int16_t));
            // The cast brings the sign back: -1 becomes -32767, whose low 16 bits are 0x8001, and
            // as an int16_t that is -32767 again.
            steps[i] = static_cast<int16_t>(bits);
        }
        // Normalizing also takes out the scale, so there is no division by QUAT_STEPS: parts of 0,
        // 0, 0 and 32767 become 0, 0, 0 and 1. Four zeros give glm's identity rotation.
        Store(value, glm::normalize(steps));
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Field(Enum& value) { Choice(value, ENUM_COUNT<Enum>); }

    template <class T>
    void Field(std::vector<T>& list) {
        List(list, MAX_LIST_LENGTH);
    }

    template <class T>
    void Field(std::optional<T>& value) {
        bool present = value.has_value();
        Field(present);
        // When reading, an empty optional first gets a default value to fill. One that is absent
        // in the packet is not reset, so this counts on a fresh message, as ReadMessages makes.
        if (present) Field(value ? *value : value.emplace());
    }

    template <class... Types>
    void Field(std::variant<Types...>& message) {
        // The index goes ahead of the fields, so the order of the alternatives in RelayRequest and
        // RelayNotice is part of the format.
        OneOf(message, [this](auto& chosen) { Field(chosen); });
    }

    void Field(RelayValue& value) {
        // Text inside a value may be far longer than a name and skips the UTF-8 check that names
        // get here.
        OneOf(value, [this]<class T>(T& chosen) {
            if constexpr (std::is_same_v<T, std::string>)
                wire.Text(chosen, MAX_REQUEST_BYTES);
            else
                Field(chosen);
        });
    }

    // Chosen over the template for vectors because it is not a template itself, which gives lists
    // of values their own limit.
    void Field(RelayValues& values) { List(values, MAX_VALUES); }

    void Field(std::pair<std::string, RelayValue>& property) { (*this)(property.first, property.second); }

    void Field(Properties& properties) {
        // Properties can't be filled in place, so they travel as a list of pairs and are built
        // anew from it when reading.
        std::vector<std::pair<std::string, RelayValue>> list(properties.begin(), properties.end());
        Field(list);
        if constexpr (Wire::READS) properties = Properties(list.begin(), list.end());
    }

    // Records.

    void Field(ViewId& id) { (*this)(id.creator, id.serial); }
    // The order of the fields in such a list is the format itself: moving, adding or dropping one
    // calls for a new PROTOCOL_VERSION.
    void Field(MessageInfo& info) { (*this)(info.sender, info.senderWasMaster); }
    void Field(RemoteCall& call) { (*this)(call.view, call.id, call.arguments); }
    void Field(StreamRecord& record) { (*this)(record.view, record.observable, record.values, record.reliable); }
    void Field(FriendPresence& presence) { (*this)(presence.userId, presence.isOnline, presence.roomName); }
    void Field(RoomPlayer& player) { (*this)(player.actorNumber, player.nickname, player.userId, player.properties); }

    void Field(NetworkObject& object) {
        (*this)(object.view, object.path, object.position, object.rotation, object.data, object.isRoomObject,
                object.anyoneMayRemove);
    }

    void Field(RoomOptions& options) {
        (*this)(options.properties, options.lobbyKeys, options.isVisible, options.isOpen, options.maxPlayers,
                options.publishUserIds, options.expectedUsers);
    }

    // The cast selects the overload for the options; without it this would call itself without
    // end.
    void Field(Room& room) { (*this)(static_cast<RoomOptions&>(room), room.name, room.players, room.masterActor); }

    // Requests.

    void Field(request::Hello& m) {
        // Writing sends this number and reading replaces it with the client's, where any other
        // fails the whole packet. It stands before the other fields, so that a change to those
        // can't hide a difference in version.
        uint32_t version = PROTOCOL_VERSION;
        wire.Unsigned(version);
        if (version != PROTOCOL_VERSION) wire.Fail();
        (*this)(m.region, m.appVersion, m.userId, m.token);
    }

    void Field(request::CreateRoom& m) { (*this)(m.nickname, m.name, m.options); }
    void Field(request::JoinRoom& m) { (*this)(m.nickname, m.name); }
    void Field(request::JoinRandomRoom& m) { (*this)(m.nickname, m.wanted); }
    // Without fields, the message consists of its index alone.
    void Field(request::LeaveRoom&) {}
    void Field(request::FindFriends& m) { (*this)(m.userIds); }
    void Field(request::SetRoomOpen& m) { (*this)(m.isOpen); }
    void Field(request::SetRoomProperties& m) { (*this)(m.changes, m.expected); }
    void Field(request::SetPlayerProperties& m) { (*this)(m.changes, m.expected); }
    void Field(request::SetExpectedUsers& m) { (*this)(m.users, m.expected, m.broadcast); }
    void Field(request::SetMaster& m) { (*this)(m.actor); }
    void Field(request::LoadScene& m) { (*this)(m.buildIndex); }
    void Field(request::Instantiate& m) { (*this)(m.object); }
    void Field(request::Destroy& m) { (*this)(m.view); }
    void Field(request::Call& m) { (*this)(m.target, m.call); }
    void Field(request::Stream& m) { (*this)(m.record); }
    void Field(request::AskMaster&) {}

    // Notices.

    void Field(notice::Welcome& m) { (*this)(m.playersOnline); }
    void Field(notice::Disconnected& m) { (*this)(m.cause); }
    void Field(notice::PlayersOnline& m) { (*this)(m.count); }
    void Field(notice::FriendsFound& m) { (*this)(m.friends); }
    void Field(notice::Left&) {}
    void Field(notice::Joined& m) { (*this)(m.room, m.actor); }
    void Field(notice::JoinFailed& m) { (*this)(m.error); }
    void Field(notice::PlayerEntered& m) { (*this)(m.player); }
    void Field(notice::PlayerLeft& m) { (*this)(m.actor, m.newMaster); }
    void Field(notice::MasterChanged& m) { (*this)(m.actor); }
    void Field(notice::RoomOpenChanged& m) { (*this)(m.isOpen); }
    void Field(notice::RoomPropertiesChanged& m) { (*this)(m.changes); }
    void Field(notice::PlayerPropertiesChanged& m) { (*this)(m.actor, m.changes); }
    void Field(notice::ExpectedUsersChanged& m) { (*this)(m.users); }
    void Field(notice::SceneChanged& m) { (*this)(m.buildIndex); }
    void Field(notice::Instantiated& m) { (*this)(m.object); }
    void Field(notice::Destroyed& m) { (*this)(m.view); }
    void Field(notice::Called& m) { (*this)(m.info, m.call); }
    void Field(notice::Streamed& m) { (*this)(m.info, m.record); }
    void Field(notice::MasterIs& m) { (*this)(m.actor); }

    Wire& wire;
};

template <class T>
std::optional<std::string> Write(const T& value, size_t maxBytes) {
    WireWriter writer;
    Codec codec(writer);
    // Codec takes references it could write to, so the cast depends on every Field leaving its
    // value alone when writing.
    codec(const_cast<T&>(value));
    if (writer.Failed() || writer.bytes.size() > maxBytes) return std::nullopt;
    return std::move(writer.bytes);
}

/// All but a `Stream` message is reliable.
template <class Stream, class Message>
std::optional<Packet> WriteMessage(const Message& message, size_t maxBytes) {
    std::optional<std::string> bytes = Write(message, maxBytes);
    if (!bytes) return std::nullopt;
    const Stream* const stream = std::get_if<Stream>(&message);
    return Packet{std::move(*bytes), !stream || stream->record.reliable};
}

template <class Message>
std::optional<std::vector<Message>> ReadMessages(std::string_view packet, size_t maxBytes) {
    // Refusing an empty packet means that a successful result holds at least one message.
    if (packet.empty() || packet.size() > maxBytes) return std::nullopt;
    WireReader reader(packet);
    Codec codec(reader);
    std::vector<Message> messages;
    while (!reader.AtEnd()) codec(messages.emplace_back());
    // One bad message discards the whole packet, including the good ones before it.
    if (reader.Failed()) return std::nullopt;
    return messages;
}

} // namespace

std::optional<Packet> Encode(const RelayRequest& request) {
    return WriteMessage<request::Stream>(request, MAX_REQUEST_BYTES);
}

std::optional<Packet> Encode(const RelayNotice& notice) {
    return WriteMessage<notice::Streamed>(notice, MAX_NOTICE_BYTES);
}

std::optional<std::vector<RelayRequest>> DecodeRequests(std::string_view packet) {
    return ReadMessages<RelayRequest>(packet, MAX_REQUEST_BYTES);
}

std::optional<std::vector<RelayNotice>> DecodeNotices(std::string_view packet) {
    return ReadMessages<RelayNotice>(packet, MAX_NOTICE_BYTES);
}

std::optional<size_t> EncodedSize(const Properties& properties) {
    // The properties are really written out and the bytes then discarded, so the size is exactly
    // what they take up within a message.
    const std::optional<std::string> bytes = Write(properties, MAX_NOTICE_BYTES);
    return bytes ? std::optional(bytes->size()) : std::nullopt;
}

void PacketBatch::Add(const Packet& message) {
    totalBytes += message.bytes.size();
    // Only the last packet may grow, so messages keep their order, and a change of reliability
    // starts a new one because the flag covers the whole packet. With 1100 bytes in it, 50 more
    // still fit and 51 do not. A message above DATAGRAM_BYTES gets a packet to itself.
    const bool fits = !packets.empty() && packets.back().reliable == message.reliable &&
                      packets.back().bytes.size() + message.bytes.size() <= DATAGRAM_BYTES;
    if (fits)
        packets.back().bytes += message.bytes;
    else
        packets.push_back(message);
}

} // namespace kelmar::services

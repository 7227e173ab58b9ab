// What the client makes of a backend's answers: every operation of `Backend` gets the input as its answer, and the
// texts that the game keeps in the backend's data are read as the game reads them.

#include <deque>

#include "fuzz/fuzz_support.h"
#include "online/backend/backend_data.h"
#include "platform/backend/backend.h"
#include "platform/core/record.h"
#include "platform/storage/device.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

/// Answers every request with the same bytes.
class Parrot final : public BackendTransport {
public:
    void Send(std::string) override { ++unanswered; }
    std::optional<Answer> Receive() override {
        if (unanswered == 0) return std::nullopt;
        --unanswered;
        return Answer{true, answer};
    }

    std::string answer;

private:
    int unanswered = 0;
};

/// The game stores these as texts inside the backend's data.
void ReadStoredTexts(std::string_view text) {
    (void)ParseRecord<BackendData::Loot>(text);
    (void)ParseRecord<BackendData::LiveData>(text);
    (void)ParseRecord<BackendData::Prices>(text);
}

class Client {
public:
    Client() {
        auto transport = std::make_unique<Parrot>();
        line = transport.get();
        backend.emplace(test.world, std::move(transport), "fuzz");
    }

    void Answer(std::string_view bytes) {
        // A sign-in drops the answers to requests of another account.
        backend->ForgetCredentials();
        line->answer = bytes;
        int answered = 0;
        const auto failed = [&answered](const BackendError&) { ++answered; };
        const auto any = [&answered](const auto&) { ++answered; };
        const auto none = [&answered] { ++answered; };
        const auto texts = [&answered](const UserData& data) {
            for (const auto& [key, value] : data) ReadStoredTexts(value);
            ++answered;
        };
        const auto function = [&answered](const Json& result) {
            if (const auto* fields = result.AsObject())
                for (const auto& [key, value] : *fields)
                    if (const std::string* text = value.AsString()) ReadStoredTexts(*text);
            ++answered;
        };
        const EntityKey key{"someone"};
        Backend& b = *backend;
        b.SignInWithDevice(Device{"device", "model", "system"}, true, {}, any, failed);
        b.GetAccountInfo(any, failed);
        b.GetUserData(texts, failed);
        b.GetInventory(any, failed);
        b.GetCatalog(any, failed);
        b.GetStatistics(any, failed);
        b.CallFunction("getLiveData", Json(), false, function, failed);
        b.SetDisplayName("name", any, failed);
        b.GetFriendsList(any, failed);
        b.CreateGroup("group", any, failed);
        b.ListMemberships(key, any, failed);
        b.ListGroupMembers(key, any, failed);
        b.InviteToGroup(key, key, any, failed);
        b.ListGroupInvitations(key, any, failed);
        b.GetRelayToken(any, failed);
        b.SendRecoveryEmail("a@b.c", none, failed);
        b.SignInWithEmail("a@b.c", "password", {}, any, failed);
        constexpr int ASKED = 17;
        test.RunFrames(1);
        fuzz::Require(answered == ASKED, "a request got no callback, or two");
        ReadStoredTexts(bytes);
    }

private:
    TestWorld test;
    Parrot* line = nullptr;
    std::optional<Backend> backend;
};

} // namespace
} // namespace kelmar

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelmar::fuzz::WatchTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static kelmar::Client client;
    client.Answer(kelmar::fuzz::AsText(data, size));
    return 0;
}

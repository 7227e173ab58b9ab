/*
 * Runs the backend client against a backend in memory and checks when, in what order and whether
 * its callbacks come. Each operation gets callbacks that write a word or an error code into one
 * list, and NextFrame runs a frame and hands that list over as text. An answer that is dropped
 * therefore shows as a missing word.
 */
#include <gtest/gtest.h>

#include "platform/storage/device.h"
#include "support/test_backend.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

class BackendClient : public testing::Test {
protected:
    void SignIn(const std::string& deviceId) {
        Use<Backend>().SignInWithDevice(Device{deviceId}, true, {}, Note("signed in"), Failed());
    }

    /// A success callback of any operation.
    struct Noter {
        // Refers to the fixture's list, so copies of the callback all write to the same place.
        std::vector<std::string>& heard;
        std::string what;
        template <class... Result>
        void operator()(const Result&...) const {
            heard.push_back(what);
        }
    };

    Noter Note(std::string what) { return {heard, std::move(what)}; }

    Backend::Failure Failed() {
        return [this](const BackendError& error) { heard.push_back(std::to_string(error.code)); };
    }

    /// The callbacks of the next frame.
    std::string NextFrame() {
        // Checked before the frame runs, since afterwards an early callback could not be told from
        // a timely one.
        EXPECT_TRUE(heard.empty()) << "a callback ran inside its call";
        test.RunFrames(1);
        return fmt::format("{}", fmt::join(std::exchange(heard, {}), ", "));
    }

    TestWorld test;
    TestBackend backend{test.clock};
    DirectBackendTransport& line = backend.Provide(test.world);
    std::vector<std::string> heard;
};

TEST_F(BackendClient, CallbacksComeInALaterFrameAndInOrder) {
    Backend& client = Use<Backend>();
    // Fails for want of a player, yet the failure waits for the frame like an answer and keeps its
    // place before the sign-in.
    client.GetUserData(Note("data"), Failed());
    SignIn("phone");
    EXPECT_EQ(NextFrame(), "2001, signed in");

    // The request made inside this callback is answered one frame later, after the data that was
    // asked for outside.
    client.GetCatalog([&](const auto&) { client.GetStatistics(Note("statistics"), Failed()); }, Failed());
    client.UnlinkDevice("not linked");
    client.GetUserData(Note("data"), Failed());
    EXPECT_EQ(NextFrame(), "data");
    EXPECT_EQ(NextFrame(), "statistics");
}

TEST_F(BackendClient, AnswersForAPlayerWhoHasGoneAreDropped) {
    Backend& client = Use<Backend>();
    SignIn("phone");
    NextFrame();

    SignIn("phone");
    client.GetUserData(Note("the same player's"), Failed());
    EXPECT_EQ(NextFrame(), "signed in, the same player's");

    SignIn("tablet");
    // Sent while the phone's player is still signed in, but answered after the tablet's has taken
    // over, so neither callback runs.
    client.GetUserData(Note("the phone's"), Failed());
    EXPECT_EQ(NextFrame(), "signed in");

    line.holding = true;
    client.UnlinkDevice("tablet", Note("unlinked"), Failed());
    SignIn("phone");
    EXPECT_EQ(NextFrame(), "");
    // Drops the answers still held, not the requests: the unlinking takes effect, so the tablet's
    // sign-in below fails with 1001, and the phone's sign-in leaves nobody signed in.
    client.ForgetCredentials();
    client.SignInWithDevice(Device{"tablet"}, false, {}, Note("still linked"), Failed());
    line.holding = false;
    EXPECT_EQ(NextFrame(), "1001");
    EXPECT_FALSE(client.IsSignedIn());
}

TEST_F(BackendClient, AnAnswerThatMakesNoSenseCountsAsNone) {
    for (const char* answer : {"", "<html>", "{}", R"({"result":7})", R"({"error":{"code":"bad"}})"}) {
        // A new client for each answer, so that no state carries over. Both calls must report a
        // failure, and neither may stay silent.
        Backend client(test.world, std::make_unique<DirectBackendTransport>([&](const auto&) { return answer; }), "");
        client.SignInWithEmail("wolf@example.org", "password", {}, Note("signed in"), Failed());
        client.GetInventory(Note("inventory"), Failed());
        EXPECT_EQ(NextFrame(), "1123, 2") << answer;
    }
}

} // namespace
} // namespace kelmar

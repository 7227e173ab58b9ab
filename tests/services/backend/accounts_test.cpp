/*
 * Puts the backend's account rules to the test by sending requests as players and checking the
 * error codes, the replies and what is left in the service's folder. Each BackendCase starts with
 * an empty backend of its own and runs once per way of reaching it. Expiry and limits are reached
 * by advancing the virtual clock, so the order of requests and advances within a case matters.
 * Recovery codes are read back from the folder, and the password reset and token redemption are
 * called on the service directly, since no client operation here does either.
 */
#include "platform/backend/backend_requests.h"
#include "platform/core/fatal_error.h"
#include "platform/core/files.h"
#include "platform/storage/device.h"
#include "services/backend/backend_site.h"
#include "services/backend/store/database.h"
#include "support/log_capture.h"
#include "support/test_backend.h"

namespace kelmar::services {
namespace {

using Error = BackendError;

constexpr const char* EMAIL = "wolf@example.org";
constexpr const char* PASSWORD = "howling moon";

// Returns the error's code, or 0 once the address is taken on. The player must be signed in
// already, or the request is refused with NOT_SIGNED_IN.
int Register(BackendPlayer& player, const std::string& email = EMAIL, const std::string& password = PASSWORD) {
    return player.Ask(&Backend::AddEmailAndPassword, player.backendId, email, password).error;
}

// The `false` declines a new account, so an identifier that nobody has linked comes back as
// ACCOUNT_NOT_FOUND instead of quietly starting one.
BackendPlayer::Outcome SignInRemembered(BackendPlayer& player, const std::string& customId) {
    return player.Ask(&Backend::SignInWithCustomId, customId, false, SignInExtras{});
}

TEST_P(BackendCase, ADeviceGetsOneAccountWithTheStartingKit) {
    BackendPlayer& player = Stranger();
    EXPECT_EQ(player.Ask(&Backend::SignInWithDevice, Device{"phone"}, false, SignInExtras{}).error,
              Error::ACCOUNT_NOT_FOUND);
    EXPECT_EQ(player.SignInAsGuest("").error, Error::INVALID_PARAMETERS);
    EXPECT_EQ(player.SignInAsGuest("phone").value["profile"]["displayName"], Json(""));
    // The starting kit names only the pistol and the fuel; the market's other two things are still
    // listed, at 0.
    EXPECT_EQ(player.Ask(&Backend::GetUserData).value["ShelterStash"],
              Json(R"({"pistol":1,"rifle":0,"mm9":0,"fuel":6})"));
    // Head_A1 is the one catalogue entry marked as owned, so it is there without having been
    // bought.
    EXPECT_EQ(player.Ask(&Backend::GetInventory).value.Text(),
              R"({"balances":{"KC":500,"KP":30},"items":[{"itemId":"Head_A1"}]})");
    player.Ask(&Backend::SetDisplayName, "Wolf");

    // A second client with the same device identifier reaches the first one's account. The balance
    // is still 500, not 1000, as the kit is given once per account and not per sign-in.
    BackendPlayer& later = Stranger();
    EXPECT_EQ(later.SignInAsGuest("phone").value["profile"]["displayName"], Json("Wolf"));
    EXPECT_EQ(later.backendId, player.backendId);
    EXPECT_EQ(later.Balance(COINS), 500);
    EXPECT_NE(Guest("Bear").backendId, player.backendId);
}

TEST_P(BackendCase, DisplayNamesAreBoundedPrintableAndUniqueWhateverTheirCase) {
    for (const char* name : {"Wolf", "Волк", "Λύκος"}) Guest(name);
    BackendPlayer& player = Guest("Bear");
    // The cases run in order on one player, so "BEAR" is tried while the name is still "Bear": a
    // player's own name in another case is no clash. Three characters are too few and 26 too many,
    // while the Russian name of 25 is accepted although it takes 46 bytes, so characters are
    // counted and not bytes. " Wolf " clashes because the spaces round it don't make it another
    // name.
    const std::pair<std::string, int> cases[] = {
        {"wOLF", Error::DISPLAY_NAME_IN_USE},    {" Wolf ", Error::DISPLAY_NAME_IN_USE},
        {"вОЛК", Error::DISPLAY_NAME_IN_USE},    {"ΛΎΚΟΣ", Error::DISPLAY_NAME_IN_USE},
        {"Fox", Error::INVALID_PARAMETERS},      {std::string(26, 'x'), Error::INVALID_PARAMETERS},
        {"Wo\nlf", Error::INVALID_PARAMETERS},   {"Wo\u200Blf", Error::INVALID_PARAMETERS},
        {"Wolf\xFF", Error::INVALID_PARAMETERS}, {"BEAR", 0},
        {"Ёжик в тумане и медвежата", 0},        {"'); DROP TABLE links;--", 0},
    };
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(player.Ask(&Backend::SetDisplayName, name).error, error) << name;
        // A refused name has nothing to read back; an accepted one must return exactly as it was
        // sent, quotes and capitals included.
        if (error) continue;
        EXPECT_EQ(player.Ask(&Backend::GetAccountInfo).value["displayName"], Json(name));
    }
}

TEST_P(BackendCase, ARegisteredPlayerSignsInByEmailAndOnlyItReadsTheAddress) {
    BackendPlayer& wolf = Guest("Wolf");
    for (const char* email : {"", "wolf", "wolf@example", "a@b@example.org", "a@example.org\nBcc:x", "a b@example.org"})
        EXPECT_EQ(Register(wolf, email), Error::INVALID_EMAIL) << email;
    // Seven characters but eleven bytes, so a minimum of eight that counted bytes would let it
    // through.
    EXPECT_EQ(Register(wolf, EMAIL, "семь123"), Error::INVALID_PASSWORD);
    EXPECT_EQ(Register(wolf), 0);
    // The second address is free, but the account already has one, and that gives the same error
    // as an address taken by somebody else.
    EXPECT_EQ(Register(wolf, "second@example.org"), Error::EMAIL_IN_USE);
    EXPECT_EQ(wolf.Ask(&Backend::SetContactEmail, "den@example.org").error, 0);

    BackendPlayer& bear = Guest("Bear");
    EXPECT_EQ(Register(bear, "WOLF@example.org"), Error::EMAIL_IN_USE);
    // A wrong password, an unknown address and empty fields all give one error, so the reply
    // doesn't tell whether an address is registered.
    EXPECT_EQ(bear.SignInWithEmail(EMAIL, "wrong password").error, Error::INVALID_EMAIL_OR_PASSWORD);
    EXPECT_EQ(bear.SignInWithEmail("nobody@example.org", PASSWORD).error, Error::INVALID_EMAIL_OR_PASSWORD);
    EXPECT_EQ(bear.SignInWithEmail("", "").error, Error::INVALID_EMAIL_OR_PASSWORD);
    // The name is found whatever its case, and the reply to another player leaves both addresses
    // empty.
    EXPECT_EQ(bear.Ask(&Backend::GetAccountInfoByDisplayName, "wolf").value,
              ToJson(AccountInfo{wolf.backendId, wolf.key.id, "Wolf"}));
    EXPECT_EQ(bear.Ask(&Backend::GetAccountInfoByDisplayName, "").error, Error::ACCOUNT_NOT_FOUND);

    // From here on Bear's client is signed in to Wolf's account, which is why the same question
    // now brings the registered and the contact address.
    EXPECT_EQ(bear.SignInWithEmail("Wolf@Example.org", PASSWORD).error, 0);
    EXPECT_EQ(bear.Ask(&Backend::GetAccountInfoByDisplayName, "Wolf").value,
              ToJson(AccountInfo{wolf.backendId, wolf.key.id, "Wolf", EMAIL, "den@example.org"}));
}

TEST_P(BackendCase, IdentifiersAreLinkedAndUnlinkedOnlyByTheirAccount) {
    BackendPlayer& wolf = Guest("Wolf");
    BackendPlayer& bear = Guest("Bear");
    BackendPlayer& visitor = Stranger();
    // The last argument decides what happens to an identifier that another account holds: `false`
    // refuses, as for Bear on the next line, and `true` further down moves it to the account that
    // asks.
    EXPECT_EQ(wolf.Ask(&Backend::LinkCustomId, "remembered", false).error, 0);
    EXPECT_EQ(bear.Ask(&Backend::LinkCustomId, "remembered", false).error, Error::NOT_ALLOWED);
    EXPECT_EQ(bear.Ask(&Backend::UnlinkCustomId, "remembered").error, Error::NOT_FOUND);
    EXPECT_EQ(bear.Ask(&Backend::UnlinkDevice, "device of Wolf").error, Error::NOT_FOUND);
    EXPECT_EQ(SignInRemembered(visitor, "remembered").value["backendId"], Json(wolf.backendId));
    // Guest signed in with this very text as a device identifier. Devices and custom identifiers
    // are kept apart, so it opens nothing here.
    EXPECT_EQ(SignInRemembered(visitor, "device of Wolf").error, Error::ACCOUNT_NOT_FOUND);

    EXPECT_EQ(bear.Ask(&Backend::LinkCustomId, "remembered", true).error, 0);
    EXPECT_EQ(SignInRemembered(visitor, "remembered").value["backendId"], Json(bear.backendId));
    EXPECT_EQ(bear.Ask(&Backend::UnlinkCustomId, "remembered").error, 0);
    EXPECT_EQ(SignInRemembered(visitor, "remembered").error, Error::ACCOUNT_NOT_FOUND);

    EXPECT_EQ(wolf.Ask(&Backend::UnlinkDevice, "device of Wolf").error, 0);
    // With the link gone the device counts as new, and signing in starts another account instead
    // of returning to Wolf's.
    EXPECT_EQ(visitor.SignInAsGuest("device of Wolf").error, 0);
    EXPECT_NE(visitor.backendId, wolf.backendId);
}

TEST_P(BackendCase, FailedSignInsAreLimitedByAccountAndByAddress) {
    BackendPlayer& wolf = Guest("Wolf");
    Register(wolf);
    // Forty successes in a row, more than either limit below: only failures use up an allowance.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(wolf.SignInWithEmail(EMAIL, PASSWORD).error, 0);

    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(wolf.SignInWithEmail(EMAIL, "a guess").error, Error::INVALID_EMAIL_OR_PASSWORD);
    // After ten failures even the right password is refused. The leading space and the capitals
    // don't make it another address with an allowance of its own.
    EXPECT_EQ(wolf.SignInWithEmail(" WOLF@example.org", PASSWORD).error, Error::LIMIT_REACHED);
    test.clock.Advance(301);
    EXPECT_EQ(wolf.SignInWithEmail(EMAIL, PASSWORD).error, 0);

    // These identifiers belong to no account, so the thirty failures can count only against the
    // address they come from. That is enough to refuse a correct sign-in by email from there.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(SignInRemembered(wolf, std::to_string(i)).error, Error::ACCOUNT_NOT_FOUND);
    EXPECT_EQ(wolf.SignInWithEmail(EMAIL, PASSWORD).error, Error::LIMIT_REACHED);
}

TEST(BackendGuessing, StrangersShareTheAccountsAllowanceAndLeaveTheOwnersPlacesTheirOwn) {
    BackendSite site(Way::Embedded);
    BackendPlayer& wolf = site.Guest("Wolf");
    Register(wolf);
    // Hands the request straight to the service, because the caller's address has to be chosen
    // here and a transport wouldn't allow that.
    const auto signIn = [&](const std::string& address, const char* password) {
        const requests::Envelope envelope{BackendSite::TITLE_ID, "", std::string(requests::SignInWithEmail::NAME),
                                          ToJson(requests::SignInWithEmail{EMAIL, password})};
        const auto reply = ParseRecord<requests::Reply>(site.service.Handle(ToJson(envelope).Text(), address));
        return reply->error ? reply->error->code : 0;
    };
    // The address that requests of the embedded transport come from. Guest signed Wolf in from it,
    // so it already counts as a place of the owner's.
    constexpr const char* OWNERS_PLACE = "this process";

    for (int i = 0; i < 10; ++i) ASSERT_EQ(signIn("198.51.100.7", "a guess"), Error::INVALID_EMAIL_OR_PASSWORD);
    // The second address has made no guess yet, but is refused as well: places unknown to the
    // account share one allowance of ten.
    for (const char* stranger : {"198.51.100.7", "203.0.113.9"})
        EXPECT_EQ(signIn(stranger, PASSWORD), Error::LIMIT_REACHED) << stranger;
    EXPECT_EQ(signIn(OWNERS_PLACE, PASSWORD), 0);

    // A place of the owner's is limited too, by a separate count of ten.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(signIn(OWNERS_PLACE, "a guess"), Error::INVALID_EMAIL_OR_PASSWORD);
    EXPECT_EQ(signIn(OWNERS_PLACE, PASSWORD), Error::LIMIT_REACHED);
    site.test.clock.Advance(301);
    // This success makes the address one of the owner's places, so the ten guesses that follow
    // from elsewhere no longer shut it out.
    EXPECT_EQ(signIn("203.0.113.9", PASSWORD), 0);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(signIn("192.0.2.1", "a guess"), Error::INVALID_EMAIL_OR_PASSWORD);
    EXPECT_EQ(signIn("203.0.113.9", PASSWORD), 0) << "a place where the owner has signed in since";
}

TEST_P(BackendCase, TicketsAndRelayTokensExpire) {
    EXPECT_EQ(Stranger().Ask(&Backend::GetRelayToken).error, Error::NOT_SIGNED_IN);
    BackendPlayer& wolf = Guest("Wolf");
    const auto newToken = [&] { return FromJson<std::string>(wolf.Ask(&Backend::GetRelayToken).value); };

    // Both tokens are made before either is redeemed, which shows that a newer one doesn't cancel
    // the older. The first is then used up by redeeming it, the second by waiting.
    const std::string token = newToken();
    const std::string stale = newToken();
    EXPECT_FALSE(service.Tokens().Redeem("guess"));
    const std::optional<PlayerIds> ids = service.Tokens().Redeem(token);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->backendId, wolf.backendId);
    EXPECT_EQ(ids->playerTitleId, wolf.key.id);
    EXPECT_FALSE(service.Tokens().Redeem(token));
    test.clock.Advance(61);
    EXPECT_FALSE(service.Tokens().Redeem(stale));

    // The ticket dates from Guest's sign-in, so it is now seven days and 61 seconds old. The
    // requests made with it in between haven't prolonged it.
    test.clock.Advance(7 * 24 * 3600);
    EXPECT_EQ(wolf.Ask(&Backend::GetUserData).error, Error::NOT_SIGNED_IN);
}

TEST_P(BackendCase, ARecoveryCodeWorksOnceWithinAnHour) {
    BackendPlayer& wolf = Guest("Wolf");
    Register(wolf);
    BackendPlayer& visitor = Stranger();
    const auto recover = [&](const char* email) { return visitor.Ask(&Backend::SendRecoveryEmail, email).error; };
    EXPECT_EQ(recover("wolf"), Error::INVALID_EMAIL);
    // An unknown address is answered like a known one; only the absence of a code in the folder
    // shows the difference.
    EXPECT_EQ(recover("nobody@example.org"), 0);
    EXPECT_EQ(TestBackend::RecoveryCode(folder.Path()), "");

    EXPECT_EQ(recover(EMAIL), 0);
    // One second past the hour, so the code is the right one and fails by its age alone.
    test.clock.Advance(3601);
    EXPECT_THROW(service.ResetPassword(TestBackend::RecoveryCode(folder.Path()), "too late now"), FatalError);

    BackendPlayer& tablet = Stranger();
    ASSERT_EQ(tablet.SignInWithEmail(EMAIL, PASSWORD).error, 0);
    ASSERT_EQ(tablet.Ask(&Backend::LinkCustomId, "remembered on the tablet", false).error, 0);
    // Shows that the identifier works before the reset, so that its refusal afterwards can be put
    // down to the reset.
    ASSERT_EQ(SignInRemembered(visitor, "remembered on the tablet").error, 0);

    EXPECT_EQ(recover(EMAIL), 0);
    const std::string code = TestBackend::RecoveryCode(folder.Path());
    // Neither a wrong code nor a password that is too short spends the real code, which still
    // works two lines on. Only the successful reset does.
    EXPECT_THROW(service.ResetPassword("guess", "new password"), FatalError);
    EXPECT_THROW(service.ResetPassword(code, "short"), FatalError);
    service.ResetPassword(code, "new password");
    EXPECT_THROW(service.ResetPassword(code, "another password"), FatalError);

    // The reset ends the sessions opened before it, whether they began from a device or by email.
    EXPECT_EQ(wolf.Ask(&Backend::GetUserData).error, Error::NOT_SIGNED_IN);
    EXPECT_EQ(tablet.Ask(&Backend::GetUserData).error, Error::NOT_SIGNED_IN);
    // An identifier linked before the reset is refused as a wrong password would be. Even when
    // asked to create an account, the backend doesn't start a fresh one under it.
    for (const bool createAccount : {false, true})
        EXPECT_EQ(
            tablet.Ask(&Backend::SignInWithCustomId, "remembered on the tablet", createAccount, SignInExtras{}).error,
            Error::INVALID_PASSWORD)
            << createAccount;
    EXPECT_EQ(visitor.SignInWithEmail(EMAIL, PASSWORD).error, Error::INVALID_EMAIL_OR_PASSWORD);
    EXPECT_EQ(visitor.SignInWithEmail(EMAIL, "new password").error, 0);
    EXPECT_EQ(visitor.backendId, wolf.backendId);
    ASSERT_EQ(visitor.Ask(&Backend::LinkCustomId, "remembered after the reset", false).error, 0);
    EXPECT_EQ(SignInRemembered(tablet, "remembered after the reset").error, 0);

    // With the request made after the clock moved, these four make five within the hour, and the
    // sixth is refused. The earliest one is over an hour old and no longer counts.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(recover(EMAIL), 0);
    EXPECT_EQ(recover(EMAIL), Error::LIMIT_REACHED);
}

TEST_P(BackendCase, NoSecretIsStoredOrLogged) {
    const LogCapture log;
    BackendPlayer& wolf = Guest("Wolf");
    Register(wolf);
    wolf.Ask(&Backend::LinkCustomId, "remembered identifier", false);
    wolf.Ask(&Backend::SendRecoveryEmail, EMAIL);
    const auto ticket = FromJson<std::string>(wolf.SignInWithEmail(EMAIL, PASSWORD).value["sessionTicket"]);
    wolf.Ask(&Backend::CallFunction, "getLiveData", Json(), true);
    // Proves that the capture receives the service's lines; without it, the searches for secrets
    // below would pass on an empty log.
    EXPECT_TRUE(log.Contains("called getLiveData"));

    // SQLite keeps recent commits in the write-ahead log until a checkpoint, so the database file
    // alone could lack the very rows in question.
    const std::string stored = ReadFile(folder / "backend.db").value() + ReadFile(folder / "backend.db-wal").value();
    // The password's hash must be found, which shows that the account's data is among the bytes
    // searched.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    using std::filesystem::perms;
    for (const char* file : {"backend.db", "backend.db-wal"})
        EXPECT_EQ(status(folder / file).permissions(), perms::owner_read | perms::owner_write) << file;
    const std::string secrets[] = {PASSWORD, "device of Wolf", "remembered identifier", ticket,
                                   TestBackend::RecoveryCode(folder.Path())};
    for (const std::string& secret : secrets) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_P(BackendCase, ADeletedAccountLeavesNothing) {
    BackendPlayer& wolf = Guest("Wolf");
    BackendPlayer& bear = Guest("Bear");
    Register(wolf);
    // From here to the token, Wolf leaves traces of many kinds, so that the empty tables at the
    // end mean something.
    Befriend(wolf, bear);
    wolf.Ask(&Backend::SendRecoveryEmail, EMAIL);
    wolf.Function("buyCatalogItem", Json::Object({{"ItemId", "Hat_A1"}}));
    const EntityKey group{FromJson<GroupRecord>(wolf.Ask(&Backend::CreateGroup, "Wolf-eu-1").value).groupId};
    wolf.Ask(&Backend::InviteToGroup, group, bear.key);
    ASSERT_EQ(bear.Ask(&Backend::AcceptGroupInvitation, group, bear.key).error, 0);
    const auto token = FromJson<std::string>(wolf.Ask(&Backend::GetRelayToken).value);

    // A value above 0 is the function's own answer, as CodeOf would turn an error into a negative
    // number.
    EXPECT_EQ(CodeOf(wolf.Function("deletePlayerAccount")), 1098);
    EXPECT_EQ(wolf.Ask(&Backend::GetUserData).error, Error::NOT_SIGNED_IN);
    EXPECT_EQ(wolf.SignInWithEmail(EMAIL, PASSWORD).error, Error::INVALID_EMAIL_OR_PASSWORD);
    EXPECT_FALSE(service.Tokens().Redeem(token));
    EXPECT_EQ(TestBackend::RecoveryCode(folder.Path()), "");
    // Bear's side of the friendship is gone too, and so is his membership of the group that Wolf
    // created.
    EXPECT_EQ(bear.Ask(&Backend::GetFriendsList).value.Text(), "[]");
    EXPECT_EQ(bear.Ask(&Backend::ListMemberships, bear.key).value.Text(), "[]");

    // Bear's own rows would keep the tables filled, so his account has to go before they are
    // checked.
    bear.Function("deletePlayerAccount");
    // The UNION gives a row as soon as one of the tables has any, so a single query covers them
    // all.
    EXPECT_FALSE(Database(folder / "backend.db").Any(R"(
        SELECT 1 FROM accounts UNION SELECT 1 FROM links UNION SELECT 1 FROM tickets UNION SELECT 1 FROM counters
        UNION SELECT 1 FROM recovery_codes UNION SELECT 1 FROM bought_items UNION SELECT 1 FROM friends
        UNION SELECT 1 FROM player_groups UNION SELECT 1 FROM members UNION SELECT 1 FROM invitations)"));
}

TEST_P(BackendCase, MalformedRequestsAreRefusedAndTheNextIsServed) {
    // Each envelope carries a made-up ticket, so operations that need a session fail with
    // NOT_SIGNED_IN, while an unknown operation is NOT_FOUND whatever the ticket.
    const auto envelope = [](const char* operation, Json arguments = {}, const char* title = TITLE_ID) {
        return ToJson(requests::Envelope{title, "forged", operation, std::move(arguments)}).Text();
    };
    const Json device = ToJson(requests::SignInWithDevice{.deviceId = "phone", .createAccount = true});
    // The explicit length of 3 keeps the bytes after the leading zero. The request followed by
    // 100,000 spaces is valid JSON, so it is refused for its size alone.
    const std::pair<std::string, int> cases[] = {
        {"", Error::INVALID_PARAMETERS},
        {std::string("\0\xFF{", 3), Error::INVALID_PARAMETERS},
        {"[]", Error::INVALID_PARAMETERS},
        {std::string(10'000, '['), Error::INVALID_PARAMETERS},
        {envelope("SignInWithDevice", device) + std::string(100'000, ' '), Error::INVALID_PARAMETERS},
        {envelope("SignInWithDevice", device, "another title"), Error::INVALID_PARAMETERS},
        {envelope("SignInWithDevice"), Error::INVALID_PARAMETERS},
        {envelope("SignInWithDevice", Json::Object({{"deviceId", 7}})), Error::INVALID_PARAMETERS},
        {envelope("DropEverything"), Error::NOT_FOUND},
        {envelope("GetUserData"), Error::NOT_SIGNED_IN},
        {envelope("CallFunction", Json::Object({{"name", "getRewardFuel"}})), Error::NOT_SIGNED_IN},
        {envelope("AddEmailAndPassword", ToJson(requests::AddEmailAndPassword{"wolf", EMAIL, PASSWORD})),
         Error::NOT_SIGNED_IN},
    };
    for (const auto& [request, error] : cases)
        EXPECT_EQ(Json::Parse(Raw(request).bytes).value()["error"]["code"], Json(error)) << request.substr(0, 100);
    // Two of the cases hold a complete device sign-in that asks for an account, one too long and
    // one for another title. Neither may have created it.
    EXPECT_FALSE(Database(folder / "backend.db").Any("SELECT 1 FROM accounts"));
    EXPECT_EQ(Guest("Wolf").Balance(COINS), 500);
}

} // namespace
} // namespace kelmar::services

// What the served backend can be sent: any bytes as a request, from two players who are signed in and from nobody.
//
// "$T1" and "$T2" in an input stand for the two players' tickets, and "$B1" and "$B2" for their backend ids, so that
// the fuzzer gets past the sign-in to every operation. The backend keeps its data from one input to the next.

#include "platform/backend/backend_requests.h"

#include "fuzz/fuzz_support.h"
#include "platform/core/clock.h"
#include "platform/core/tables.h"
#include "services/backend/backend_service.h"
#include "support/temp_folder.h"

namespace kelmar::services {
namespace {

constexpr char TITLE_ID[] = "fuzz";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class Site {
public:
    Site() : service({.dataFolder = folder.Path(), .titleId = TITLE_ID, .throwaway = true}, Tables(), clock) {
        for (const char* device : {"first device", "second device"}) {
            const requests::Envelope envelope{
                TITLE_ID, "", std::string(requests::SignInWithDevice::NAME),
                ToJson(requests::SignInWithDevice{.deviceId = device, .createAccount = true})};
            const auto reply = ParseRecord<requests::Reply>(service.Handle(ToJson(envelope).Text(), "site"));
            const SignInResult player = FromJson<SignInResult>(reply.value().result);
            tickets.push_back(player.sessionTicket);
            backendIds.push_back(player.backendId);
        }
    }

    std::string Ask(std::string_view input) {
        std::string request(input);
        for (size_t i = 0; i < tickets.size(); ++i) {
            request = ReplaceAll(request, fmt::format("$T{}", i + 1), tickets[i]);
            request = ReplaceAll(request, fmt::format("$B{}", i + 1), backendIds[i]);
        }
        clock.Advance(1);
        return service.Handle(request, "fuzz");
    }

private:
    static BackendTables Tables() { return BackendTables::Read(kelmar::Tables::BesideProgram()); }

    TempFolder folder;
    VirtualClock clock;
    BackendService service;
    std::vector<std::string> tickets;
    std::vector<std::string> backendIds;
};

} // namespace
} // namespace kelmar::services

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelmar::fuzz::WatchTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static kelmar::services::Site site;
    const std::string answer = site.Ask(kelmar::fuzz::AsText(data, size));
    kelmar::fuzz::Require(kelmar::ParseRecord<kelmar::requests::Reply>(answer).has_value(),
                          "the backend answered something that is no reply");
    return 0;
}

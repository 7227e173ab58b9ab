#include "platform/core/ref.h"

#include <deque>
#include <vector>

#include "platform/core/log.h"

namespace kelmar {
namespace {

struct Counters {
    std::deque<uint32_t> all;
    std::vector<uint32_t*> unused;
};

/// Never freed: a `Ref` in a class-wide value may be tested as late as the program's exit.
Counters& TheCounters() {
    static auto* const counters = new Counters;
    return *counters;
}

} // namespace

void ThrowMissingReference() {
    throw MissingReference();
}

void LogMissingReference(const char* where) {
    Log::Error("followed an empty reference in {}", where);
}

Referable::Referable() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) {
        generation = &counters.all.emplace_back(0);
    } else {
        generation = counters.unused.back();
        counters.unused.pop_back();
    }
}

Referable::~Referable() {
    ++*generation;
    TheCounters().unused.push_back(generation);
}

} // namespace kelmar

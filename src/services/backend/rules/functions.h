#pragma once

#include "services/backend/rules/call.h"

namespace kelmar::services {

/// Runs one of the server-side functions, through which every change of a player's economy goes.
Json CallFunction(const Call& call, const requests::CallFunction& request);

} // namespace kelmar::services

#pragma once

#include <string>

#include "platform/core/record.h"

namespace kelmar {

/// Why a request to the backend failed. A refused request has changed nothing.
struct BackendError {
    /// A data request got no answer; it may or may not have been carried out.
    static constexpr int CONNECTION_ERROR = 2;
    static constexpr int INVALID_PARAMETERS = 1000;
    static constexpr int ACCOUNT_NOT_FOUND = 1001;
    static constexpr int ACCOUNT_BANNED = 1002;
    static constexpr int INVALID_EMAIL = 1005;
    static constexpr int EMAIL_IN_USE = 1006;
    static constexpr int INVALID_PASSWORD = 1008;
    static constexpr int UNKNOWN = 1039;
    static constexpr int DISPLAY_NAME_IN_USE = 1058;
    /// A sign-in got no answer.
    static constexpr int SERVICE_UNAVAILABLE = 1123;
    static constexpr int INVALID_EMAIL_OR_PASSWORD = 1142;
    /// The ticket is missing, unknown or expired.
    static constexpr int NOT_SIGNED_IN = 2001;
    /// Not this player's to do or to see.
    static constexpr int NOT_ALLOWED = 2002;
    /// No such operation, function, friend, group or invitation.
    static constexpr int NOT_FOUND = 2003;
    /// Too many failed sign-ins, recovery mails, coin adverts or friends.
    static constexpr int LIMIT_REACHED = 2004;
    /// The server could not write the change, as when its disk is full, and kept nothing of it.
    static constexpr int NOT_SAVED = 2005;

    int code = UNKNOWN;
    /// One English sentence.
    std::string message;
    /// For the log: the operation, the code and the message. Never holds a secret.
    std::string report;
    KELMAR_FIELDS(code, message)
};

} // namespace kelmar

#pragma once

#include <optional>

#include <enet/enet.h>

// Before the server gives a peer to a request to connect, its sender proves that it receives what is sent to its
// address: it asks for a cookie, which the server derives from that address and the time and does not keep, and
// brings it with the request. A request from a forged address thus costs the server no peer, only an answer that is
// smaller than the question. For this folder's .cpp files only.

namespace kelmar::services {

/// For the server's host, before it serves: answers the questions for cookies, and passes on only the requests to
/// connect that bring a good one. A cookie holds for 8 to 16 s.
void ScreenConnections(ENetHost& host);

/// The client's side, on its host's socket while the host has no peer yet.
void AskForCookie(ENetSocket socket, const ENetAddress& server);
/// Reads what has arrived, and gives the cookie if the server's answer is among it.
std::optional<uint32_t> TakeCookie(ENetSocket socket, const ENetAddress& server);

} // namespace kelmar::services

#pragma once

#include <string>
#include <vector>

class SessionData;
struct CPlayerInfoInfoResultData;

/// One line for each thing that the player owns on which the client's store and the server's state disagree.
std::vector<std::string> StateDifferences(const SessionData& client, const CPlayerInfoInfoResultData& server);

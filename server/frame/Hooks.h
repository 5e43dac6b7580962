#pragma once

#include <map>
#include <source_location>
#include <string_view>
#include <vector>

#include "engine/core/Shared.h"

struct CCheckServerDataInfoResultData;
struct CEventData;
struct CPlayerInfoInfoResultData;

namespace server {

class Player;
class World;

/// A moment in which any feature may take part, from a file of its own: `const OnNewDay kRestock(&Restock);`.
template <class Moment, class... Arguments>
class Hook {
public:
    using Function = void (*)(Arguments...);

    explicit Hook(Function function, std::source_location where = std::source_location::current()) {
        Functions().emplace(where.file_name(), function);
    }

    static void Run(Arguments... arguments) {
        for (const auto& [file, function] : Functions()) function(arguments...);
    }

private:
    // By file name rather than by link order, so that a seed gives the same run in every build.
    static std::multimap<std::string_view, Function>& Functions() {
        static std::multimap<std::string_view, Function> functions;
        return functions;
    }
};

/// An account has been made, with its profile, heroes and deck in place.
using OnNewAccount = Hook<struct NewAccountMoment, Player&>;
/// Before a player's first request of a game day, their very first day included.
using OnNewDay = Hook<struct NewDayMoment, Player&>;
/// Before every request of a player, after the day change: for what moves by the clock. Keep it cheap.
using OnRequest = Hook<struct RequestMoment, Player&>;
/// Adds a feature's blocks to the whole state that is sent after sign-in.
using OnPlayerInfo = Hook<struct PlayerInfoMoment, Player&, CPlayerInfoInfoResultData&>;
/// Adds to the reply of the periodic check.
using OnServerCheck = Hook<struct ServerCheckMoment, Player&, CCheckServerDataInfoResultData&>;
/// Adds the events of the present moment.
using OnListEvents = Hook<struct ListEventsMoment, World&, std::vector<Shared<CEventData>>&>;

}  // namespace server

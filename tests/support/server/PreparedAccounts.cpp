/*
 * Keeps a table of account kinds, which file-scope objects in several files fill in as they are
 * constructed, and builds players from it. A new player is named first; then the preparers run
 * from the root base outwards, so that each kind edits the state its base has left.
 */
#include "tests/support/server/PreparedAccounts.h"

#include <map>
#include <stdexcept>

#include "server/accounts/NewPlayer.h"

using namespace server;

namespace {

struct Kind {
    std::string m_strBase;
    Preparer m_Prepare = nullptr;
    // Keyed by file name so that additions run in the order of their files' names, whatever order
    // they were registered in.
    std::multimap<std::string_view, Preparer> m_AdditionsByFile;
};

std::map<std::string, Kind>& Kinds() {
    // Built on first use, because objects in other files may register before this file's own
    // statics exist.
    static std::map<std::string, Kind> kinds;
    return kinds;
}

void Apply(Player& player, const std::string& name) {
    const Kind kind = Lookup(Kinds(), name);
    // A kind that has only additions still has a null preparer, and is refused here too.
    if (!kind.m_Prepare) throw std::invalid_argument("there is no prepared account called " + name);
    if (!kind.m_strBase.empty()) Apply(player, kind.m_strBase);
    kind.m_Prepare(player);
    for (const auto& [file, prepare] : kind.m_AdditionsByFile) prepare(player);
}

void Name(Player& player, const std::string& kind) {
    constexpr size_t kLettersKept = 8;
    std::string name = Util::RemoveSpecialCharacter(kind).substr(0, kLettersKept);
    name[0] = static_cast<char>(std::toupper(name[0]));
    if (!player.GetWorld().Accounts().ClaimPlayerName(player.Serial(), name)) name += ToText(player.Serial());
    NamePlayer(player, name);
}

void SkipTutorial(Player& player) {
    player.Info().pl_story = ToText(Player::kPastTutorial);
}

const PreparedAccount kRecruit("recruit", "", [](Player&) {});
const PreparedAccount kBeginner("beginner", "", &SkipTutorial);

}  // namespace

PreparedAccount::PreparedAccount(const std::string& kind, const std::string& base, Preparer prepare) {
    Kinds()[kind].m_strBase = base;
    Kinds()[kind].m_Prepare = prepare;
}

Preparation::Preparation(const std::string& kind, Preparer prepare, std::source_location where) {
    Kinds()[kind].m_AdditionsByFile.emplace(where.file_name(), prepare);
}

Player& PreparePlayer(World& world, const std::string& kind) {
    Player& player = CreatePlayer(world);
    Name(player, kind);
    Apply(player, kind);
    return player;
}

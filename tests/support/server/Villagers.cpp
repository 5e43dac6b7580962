#include "data/tables/rows/VillageCode.h"
#include "server/frame/Fields.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

constexpr int kOakPlank = 10104;

// A veteran without buildings, and without the timber for any.
void Settle(Player& player) {
    player.Goods().Charge(kOakPlank, player.Goods().Balance(kOakPlank));
}

// A veteran whose tower, magic tower and circus are finished; the rest stands at level 4.
void BuildVillage(Player& player) {
    for (const auto& row : player.Tables().m_hVillageCodeTable) {
        const eVillageCode code{AsInt(row->vl_id)};
        const bool isFinished =
            code == eVillageCode::MainTower || code == eVillageCode::Magic || code == eVillageCode::Circus;
        const auto building = player.Buildings().emplace_back(MakeShared<CVillageInfo>());
        building->vl_code = row->vl_id;
        building->vl_level = isFinished ? row->vl_maxlevel : Text("4");
    }
    player.Info().pl_coin = "600000000";
}

const PreparedAccount kSettler("settler", "veteran", &Settle);
const PreparedAccount kMayor("mayor", "veteran", &BuildVillage);

}  // namespace

// The web page that publishes the odds of a summon.

#include <numeric>

#include "data/SessionData.h"
#include "data/rules/SummonRules.h"
#include "data/tables/rows/HeroCode.h"
#include "server/heroes/SummonDraw.h"
#include "server/site/Page.h"

namespace server {
namespace {

// Only the name is escaped. Values go in as they are, so callers pass text that they have
// formatted from numbers.
std::string Row(const std::string& name, const std::string& value) {
    return fmt::format("<tr><td>{}</td><td align=\"right\">{}</td></tr>\n", EscapeHtml(name), value);
}

// The rows are finished markup and must not be escaped again. Heading and text go in unescaped as
// well, which suits the literals that DrawOdds passes.
std::string Section(const char* heading, const char* text, const std::string& rows) {
    return fmt::format("<h2>{}</h2><p>{}</p><table width=\"100%\">\n{}</table>\n", heading, text, rows);
}

// With the rarity weights, which add up to 1000, index 0 gives 40.000% and index 4 gives 3.000%.
// The 100.0 comes first to keep the division out of whole numbers.
std::string Share(const std::vector<int>& weights, size_t index) {
    return fmt::format("{:.3f}%", 100.0 * weights[index] / std::reduce(weights.begin(), weights.end()));
}

std::string RarityRows() {
    std::string rows;
    // Tiers count from 1 and weights from 0, hence the index + 1 for the name, just as
    // DrawHeroRarity adds 1 to its draw.
    for (int index = 0; index < std::ssize(kSummonRarityWeights); ++index) {
        rows += Row(SessionData::GetTierName(index + 1), Share(kSummonRarityWeights, index));
    }
    return rows;
}

std::string CubeRows() {
    std::string rows;
    for (const SummonRules::Cube& cube : SummonRules::kCubes) {
        rows += Row(SessionData::GetTierName(cube.m_nRarity) + " cube", fmt::format("{} summons", cube.m_nGoal));
    }
    return rows;
}

std::string HeroRows(const CodeTables& tables) {
    // The same pool that DrawHeroCode uses, so heroes who cannot be summoned are not listed. A
    // share here holds for all rarities together: a hero with 5% comes at a rarity of 3% in 0.15%
    // of summons.
    const SummonPool pool = SummonPoolOf(tables);
    std::string rows;
    for (size_t index = 0; index < pool.m_Heroes.size(); ++index) {
        rows += Row(pool.m_Heroes[index]->hr_name.en, Share(pool.m_Weights, index));
    }
    return rows;
}

// The odds come from the tables and the rules alone, so the page is drawn once, outside the game's turn.
WebResponse DrawOdds(const CodeTables& tables) {
    // These sentences repeat in words what the rules do in code. The ten of a batch, the nine
    // ordinary heroes of a cube and the stage that follows the last cube have to be changed here
    // by hand when the rules change.
    const char* const kRarities = "Free or paid, alone or one of ten, every summon has these odds.";
    const char* const kCubes =
        "A full cube holds nine ordinary summons and one leader of the cube's rarity, each leader as likely as the "
        "next. After the last cube, the second comes round again.";
    return HtmlPage("Summon odds",
                    Section("Rarity", kRarities, RarityRows()) + Section("Cubes", kCubes, CubeRows()) +
                        Section("Heroes", "Who answers does not depend on the rarity.", HeroRows(tables)));
}

const Page kOdds("/gateway.dev", "heroratio", &DrawOdds);

}  // namespace
}  // namespace server

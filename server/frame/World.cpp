#include "server/frame/World.h"

#include "data/GameDay.h"
#include "data/rules/EventRules.h"
#include "server/frame/Hooks.h"
#include "server/frame/Refusal.h"
#include "server/player/Player.h"

namespace server {
namespace {

struct Serials {
    static constexpr const char* kName = "serials";
    // Among the wearers of items, 1 is the commander creature.
    int64_t last = 1;
    JSON_MEMBERS(last);
};

}  // namespace

World::World(Resources resources, Occasion occasion)
    : m_Resources(resources), m_Occasion(std::move(occasion)), m_Documents(resources.m_Database) {}

World::~World() = default;

int64_t World::Midnight() const {
    return GameDay::Midnight(Now());
}

std::string World::String(const std::string& id, const FormatArgs& arguments) const {
    return m_Resources.m_Content.String(Language(), id, arguments);
}

int64_t World::NextSerial() {
    return ++State<Serials>().last;
}

Player& World::PlayerOf(int64_t serial) {
    if (!m_Players.contains(serial)) {
        Require(Accounts().Exists(serial));
        m_Players.emplace(serial, std::make_unique<Player>(*this, serial));
    }
    return *m_Players.at(serial);
}

const std::vector<Shared<CEventData>>& World::Events() {
    if (!m_Events) {
        m_Events = Config().m_Events;
        OnListEvents::Run(*this, *m_Events);
    }
    return *m_Events;
}

float World::EventRatio(std::string_view effect) {
    for (const auto& event : Events()) {
        if (EventRules::IsRunning(*event, effect, Now())) return EventRules::Ratio(*event);
    }
    return 1;
}

}  // namespace server

/*
 * Keeps the lobby's cards and, where the layout turns the boss war off, removes its card on
 * waking.
 */
#include "shell/lobby/MainContentsList.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(MainContentsList);

namespace {

constexpr int kBossWarEntry = 3;

}  // namespace

void MainContentsList::Bind(Binder& layout) {
    ScrollList::Bind(layout);
    BIND_FIELDS(layout, m_ContentsList, m_bUseBossWar);
}

void MainContentsList::Awake() {
    if (m_bUseBossWar) return;
    // Hidden before it leaves the list, which moves each later card down by one index.
    m_ContentsList.at(kBossWarEntry)->SetActive(false);
    m_ContentsList.erase(m_ContentsList.begin() + kBossWarEntry);
}

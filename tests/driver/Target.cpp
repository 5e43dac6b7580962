/*
 * Finds what a step aims at by searching the live scene afresh on each call. The words are parsed
 * once into a chain of targets, each perhaps narrowed by the next. A search walks the active
 * nodes, keeps those related to what the next target finds, sorts them for reading and only then
 * applies the ordinal, so `Buy#2 in Shop` is the second Buy within Shop.
 */
#include "tests/driver/Target.h"

#include <typeinfo>

#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "tests/driver/Phrasebook.h"

namespace {

// Things whose centres are no further apart than this in height are on one line.
constexpr float kLineTolerance = 12;

// Relies on type names that put a name's length before it: "6Button" is not found in "9ButtonBar".
// The type is the component's most derived one, so a base class does not count.
bool HasClass(const Node& node, const std::string& name) {
    const std::string mangled = std::to_string(name.size()) + name;
    return std::ranges::any_of(node.Components(), [&](const auto& owner) {
        const Component& component = *owner;
        return std::string_view(typeid(component).name()).find(mangled) != std::string_view::npos;
    });
}

void SortForReading(std::vector<Sighting>& sightings) {
    const auto height = [](const Sighting& sighting) { return sighting.bounds.Center().y; };
    std::ranges::stable_sort(sightings, std::greater(), height);
    for (auto first = sightings.begin(); first != sightings.end();) {
        // A line is measured from its highest member, not from neighbour to neighbour: of heights
        // 100, 90 and 87, the first two share a line and 87 starts the next.
        const float lowest = height(*first) - kLineTolerance;
        const auto last =
            std::find_if(first, sightings.end(), [&](const Sighting& next) { return height(next) < lowest; });
        std::ranges::stable_sort(first, last, {}, [](const Sighting& sighting) { return sighting.bounds.Center().x; });
        first = last;
    }
}

/// How many levels above `other` lies the first branch that also holds `node`.
int Remoteness(const Node& node, const Node& other) {
    // Both nodes must hang in one tree, as the climb ends only at a branch that holds `node`.
    return node.IsWithin(other) ? 0 : 1 + Remoteness(node, *other.Parent());
}

}  // namespace

Target::Target(Step& step) : m_hWord(step.Next()), m_nOrdinal(step.Ordinal()), m_bNear(step.Accept("near")) {
    // The rest of the chain belongs to the other target: `A in B near C` means A in whatever B is
    // near C.
    if (m_bNear || step.Accept("in")) m_hOther = std::make_unique<Target>(step);
}

std::string Target::Describe() const {
    std::string text = m_hWord.quoted ? '"' + m_hWord.text + '"' : m_hWord.text;
    if (m_nOrdinal != 0) text += fmt::format("#{}", m_nOrdinal);
    if (m_hOther) text += (m_bNear ? " near " : " in ") + m_hOther->Describe();
    return text;
}

Target Target::Of(const std::string& words) {
    Step step("a target", 0, words);
    return Target(step);
}

std::vector<Sighting> Target::Find() const {
    if (Vec2 point; !m_hWord.quoted && ParsePoint(m_hWord.text, point)) return {{{}, {point, point}, Screen::Bounds()}};

    std::vector<Sighting> found;
    Collect(Scene::Instance().World(), found);
    if (m_hOther) KeepRelated(found);
    SortForReading(found);
    if (m_nOrdinal == 0) return found;

    // A negative ordinal counts from the end: of three found, #-1 gives index 2, and #-4 gives -1,
    // which finds nothing.
    const int index = m_nOrdinal > 0 ? m_nOrdinal - 1 : Count(found) + m_nOrdinal;
    return HasIndex(found, index) ? std::vector{found[index]} : std::vector<Sighting>();
}

bool Target::Matches(const Node& node) const {
    const std::string& name = m_hWord.text;
    if (m_hWord.quoted) {
        const Ref<Label> label = node.GetComponent<Label>();
        return label && label->IsEnabled() && Phrasebook::Instance().Reads(label->PlainText(), name);
    }
    // An action answers to its whole text or to the part before its bracket.
    const auto calls = [&](std::string_view call) { return call == name || call.substr(0, call.find('(')) == name; };
    return node.Name() == name || std::ranges::count(AttributeWords(node, "id"), name) ||
           std::ranges::any_of(ActionsOf(node), calls) || HasClass(node, name);
}

void Target::Collect(Node& node, std::vector<Sighting>& found) const {
    // Leaves out the whole branch, whereas a node that matches is still searched for further
    // matches beneath it.
    if (!node.IsActiveSelf() || node.IsBeingDestroyed()) return;
    if (Matches(node)) {
        if (const std::optional<Sighting> sighting = Sighting::Of(node)) found.push_back(*sighting);
    }
    for (const auto& child : node.Children()) Collect(*child, found);
}

void Target::KeepRelated(std::vector<Sighting>& found) const {
    constexpr int kUnrelated = std::numeric_limits<int>::max();
    const std::vector<Sighting> others = m_hOther->Find();
    const auto remoteness = [&](const Sighting& sighting) {
        int least = kUnrelated;
        for (const Sighting& other : others) least = std::min(least, Remoteness(*sighting.node, *other.node));
        return least;
    };

    int allowed = 0;
    // Near a title in row A, a button in that row is 1 away and one in row B of the same list 2,
    // so only the first stays; equals all stay. If there are no others, `allowed` must remain 0,
    // or the unrelated would pass as the nearest.
    if (m_bNear && !others.empty() && !found.empty()) allowed = remoteness(std::ranges::min(found, {}, remoteness));
    std::erase_if(found, [&](const Sighting& sighting) { return remoteness(sighting) > allowed; });
}

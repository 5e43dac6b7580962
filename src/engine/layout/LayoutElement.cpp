/*
 * Wraps one source element while it is being built: attribute lookups mark what was read, and
 * calls named in attributes become actions that can be bound later. Elements made by AddChild form
 * the tree that FindId searches. An element keeps a reference and views into its source, so the
 * source must outlive it.
 */
#include "engine/layout/LayoutElement.h"

#include "engine/layout/Layouts.h"

LayoutElement::LayoutElement(const SourceElement& source, LayoutElement* parent)
    : m_hSource(source), m_hParent(parent), m_hIsRead(source.attributes.size()) {
    if (const SourceAttribute* ids = Take("id")) m_hIds = SplitWords(ids->value);
}

LayoutElement& LayoutElement::AddChild(const SourceElement& source) {
    LayoutElement& child = *m_hChildren.emplace_back(std::make_unique<LayoutElement>(source, this));
    child.m_hNode = m_hNode;
    child.m_hBox = m_hBox;
    return child;
}

const SourceAttribute* LayoutElement::Take(std::string_view name) {
    const SourceAttribute* attribute = m_hSource.Find(name);
    // Find returns a pointer into the attribute vector, so its distance from the start is the
    // attribute's index in m_hIsRead.
    if (attribute) m_hIsRead[attribute - m_hSource.attributes.data()] = true;
    return attribute;
}

bool LayoutElement::Refuse(const SourceAttribute& attribute) {
    attribute.place.Error(fmt::format("{} cannot be \"{}\"", attribute.name, attribute.value));
    return false;
}

std::string LayoutElement::String(std::string_view name) {
    const SourceAttribute* id = Take(name);
    if (!id) return {};
    if (std::optional<std::string> text = Layouts::LookUpString(id->value)) return std::move(*text);
    id->place.Error(fmt::format("unknown string '{}'", id->value));
    // The id stays visible in the text: an unknown "title" comes back as "#title".
    return "#" + id->value;
}

Action LayoutElement::Action(std::string_view name) {
    const SourceAttribute* call = Take(name);
    return call ? UseAction(call->value, call->place) : nullptr;
}

Action LayoutElement::ActionNamed(std::string_view call) {
    return UseAction(call, m_hSource.place);
}

Action LayoutElement::UseAction(std::string_view call, const SourcePlace& place) {
    ActionUse use{std::string(call), {}, place, this, std::make_shared<::Action>()};
    // "OnTab(2)" becomes the name OnTab with the argument "2"; without both parentheses the whole
    // text is the name.
    if (const size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
        use.name = call.substr(0, open);
        use.argument = call.substr(open + 1, call.size() - open - 2);
    }
    m_hActions.push_back(use);
    // The lambda shares the target with the stored use, so the action can be handed out first and
    // runs whatever the target holds when it is called.
    return [target = use.target] { Invoke(*target); };
}

void LayoutElement::ReadChildren(std::string_view tag, const std::function<void(LayoutElement&)>& read) {
    m_hDataTags.emplace_back(tag);
    for (const SourceElement& child : m_hSource.children) {
        if (child.tag == tag) read(AddChild(child));
    }
}

LayoutElement* LayoutElement::FindId(std::string_view id) {
    if (std::ranges::count(m_hIds, id)) return this;
    for (const auto& child : m_hChildren) {
        if (LayoutElement* found = child->FindId(id)) return found;
    }
    return nullptr;
}

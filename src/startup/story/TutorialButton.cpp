/*
 * Finds a tutorial button by searching the live node tree from the main scene. Showing elements of
 * the owner class are gathered first, then the matching buttons inside them, and the index picks
 * one from that joint list.
 */
#include "startup/story/TutorialButton.h"

#include "engine/input/TouchArea.h"
#include "engine/layout/Binder.h"
#include "engine/layout/LayoutBox.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(TutorialButton);

namespace {

// Compares whole words, so a class of "a b" matches "a" or "b" but not "ab".
bool Lists(const Node& node, std::string_view attribute, const std::string& word) {
    const Ref<LayoutBox> box = node.GetComponent<LayoutBox>();
    return box && std::ranges::count(SplitWords(box->Source().Value(attribute)), word) > 0;
}

template <typename Test>
void CollectShowing(const Node& node, const Test& matches, std::vector<const Node*>& found) {
    if (!node.IsActiveSelf()) return;
    // A match ends the descent, so an owner nested in another is not searched twice and its
    // buttons keep one index each.
    if (matches(node)) return found.push_back(&node);
    for (const auto& child : node.Children()) CollectShowing(*child, matches, found);
}

}  // namespace

void TutorialButton::Bind(Binder& layout) {
    layout.Field("owner", m_strOwner);
    layout.Field("button", m_strButton);
    layout.Field("index", m_nIndex);
}

Ref<TouchArea> TutorialButton::Find() const {
    const auto isOwner = [this](const Node& node) { return Lists(node, "class", m_strOwner); };
    const auto isButton = [this](const Node& node) {
        return Lists(node, "click", m_strButton) || Lists(node, "id", m_strButton);
    };

    std::vector<const Node*> owners;
    CollectShowing(MainScene::Instance().GetNode(), isOwner, owners);
    std::vector<const Node*> buttons;
    for (const Node* owner : owners) CollectShowing(*owner, isButton, buttons);
    // The index runs on across owners: with two buttons in the first, index 2 is the second
    // owner's first.
    return HasIndex(buttons, m_nIndex) ? buttons[m_nIndex]->GetComponentInChildren<TouchArea>() : Ref<TouchArea>();
}

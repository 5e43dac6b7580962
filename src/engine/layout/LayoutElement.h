#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutSource.h"
#include "engine/layout/LayoutValue.h"
#include "engine/scene/Component.h"

class LayoutBox;
class LayoutElement;

/// A place where a layout calls an action, waiting for a class to supply the method.
struct ActionUse {
    std::string name;
    std::string argument;
    SourcePlace place;
    LayoutElement* element = nullptr;
    std::shared_ptr<Action> target;
};

/// One element while it is being built. An attribute that nobody reads is reported as unknown.
class LayoutElement {
public:
    LayoutElement(const SourceElement& source, LayoutElement* parent);

    const SourceElement& Source() const { return m_hSource; }
    LayoutElement* Parent() const { return m_hParent; }
    /// Its own node and box, or for an attachment those of its parent.
    Node& GetNode() const { return *m_hNode; }
    LayoutBox& Box() const { return *m_hBox; }

    /// Attaches a component; it wakes after the whole layout has been built and bound.
    template <typename T>
    Ref<T> Add() {
        T& component = m_hNode->AddComponent<T>();
        if (!m_hFirstComponent) m_hFirstComponent = &component;
        return component;
    }
    /// The node's `T`, attached if it has none.
    template <typename T>
    Ref<T> Ensure() {
        const Ref<T> existing = m_hNode->GetComponent<T>();
        return existing ? existing : Add<T>();
    }

    bool Has(std::string_view name) const { return m_hSource.Find(name) != nullptr; }
    /// Marks the attribute as read; null when it is absent.
    const SourceAttribute* Take(std::string_view name);

    /// Leaves `value` alone and returns false when the attribute is absent or malformed.
    template <typename T>
    bool Read(std::string_view name, T& value) {
        const SourceAttribute* attribute = Take(name);
        if (!attribute) return false;
        T parsed{};
        if (!LayoutValue::Parse(attribute->value, parsed)) return Refuse(*attribute);
        value = std::move(parsed);
        return true;
    }
    template <typename T>
    T Get(std::string_view name, T fallback) {
        Read(name, fallback);
        return fallback;
    }
    template <typename T>
    T Choose(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const SourceAttribute* attribute = Take(name);
        if (!attribute) return fallback;
        for (const auto& [word, value] : choices) {
            if (word == attribute->value) return value;
        }
        Refuse(*attribute);
        return fallback;
    }
    /// The text whose string id the attribute holds; empty when it is absent.
    std::string String(std::string_view name);

    /// The action that the attribute names; empty when it is absent.
    ::Action Action(std::string_view name);
    /// The same for a call that is spelled out: "OnTab(2)".
    ::Action ActionNamed(std::string_view call);

    /// Hands the children with that tag to `read` as data, instead of building them.
    void ReadChildren(std::string_view tag, const std::function<void(LayoutElement&)>& read);
    /// Runs once everything is built, bound and placed, before anything wakes.
    void WhenPlaced(::Action action) { m_hWhenPlaced.push_back(std::move(action)); }

    /// The first element that has the id, this one or beneath it, or null.
    LayoutElement* FindId(std::string_view id);

    void Error(std::string_view message) const { m_hSource.place.Error(message); }
    /// Reports a value that the attribute cannot have, and returns false.
    static bool Refuse(const SourceAttribute& attribute);

private:
    friend class Binder;
    friend class LayoutBuilder;

    LayoutElement& AddChild(const SourceElement& source);
    ::Action UseAction(std::string_view call, const SourcePlace& place);

    const SourceElement& m_hSource;
    LayoutElement* m_hParent;
    std::vector<std::unique_ptr<LayoutElement>> m_hChildren;
    Node* m_hNode = nullptr;
    LayoutBox* m_hBox = nullptr;
    Component* m_hFirstComponent = nullptr;
    std::vector<Component*> m_hClasses;
    std::vector<std::string_view> m_hIds;
    std::list<ActionUse> m_hActions;
    std::vector<::Action> m_hWhenPlaced;
    std::vector<std::string> m_hDataTags;
    std::vector<char> m_hIsRead;
};

using LayoutReader = std::function<void(LayoutElement&)>;

/// Registers a tag; define one as a constant in the file that implements it.
struct LayoutTag {
    /// An attachment makes no node: it adds to the node of its parent.
    enum class Kind { Node, Attachment };

    LayoutTag(std::string name, LayoutReader read, Kind kind = Kind::Node);
    LayoutTag(std::string name, Kind kind, LayoutReader read) : LayoutTag(std::move(name), std::move(read), kind) {}
};

/// Registers an attribute that any node may have; `read` runs after the tag's own reader, unless that has read it.
struct LayoutAttribute {
    LayoutAttribute(std::string name, LayoutReader read);
};

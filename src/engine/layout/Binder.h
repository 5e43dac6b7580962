/*
 * Gives components a typed way to bind their fields and methods to a layout by name. The Field
 * overload follows from the member's type and the Action overload from the method's parameters.
 * These templates cast and store, while the untyped searches behind them take a Matcher such as
 * Is<T>. Element and offers are held by reference, so both must outlive the binder. The BIND
 * macros turn member names into such calls.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutElement.h"

/// Joins a component's fields and actions to the part of a layout beneath its `class` element.
class Binder {
public:
    /// The ids and actions beneath an element that no class has asked for yet.
    struct Offers {
        struct Id {
            std::string_view name;
            LayoutElement* element = nullptr;
            /// How many inner classes have passed it up; the nearest wins.
            int distance = 0;
            bool taken = false;
        };

        std::vector<Id> ids;
        std::vector<ActionUse*> actions;
    };

    Binder(LayoutElement& element, Offers& offers) : m_hElement(element), m_hOffers(offers) {}

    /// The element that carries the `class`.
    LayoutElement& Element() const { return m_hElement; }

    template <typename T>
    void Field(std::string_view name, Ref<T>& field, bool required = true) {
        // The search matched with the same T, so the cast gives null only when nothing was found,
        // and a missing optional field becomes null.
        field = dynamic_cast<T*>(FindOne(name, &Is<T>, required));
    }
    template <typename T>
    void Field(std::string_view name, std::vector<Ref<T>>& field, bool required = true) {
        // Cleared first, so that binding again replaces the old entries.
        field.clear();
        for (SceneObject* object : FindAll(name, &Is<T>, required)) field.emplace_back(dynamic_cast<T*>(object));
    }
    template <typename T, size_t Size>
    void Field(std::string_view name, std::array<Ref<T>, Size>& field, bool required = true) {
        const std::vector<SceneObject*> objects = FindAll(name, &Is<T>, required);
        // A wrong count leaves the whole array as it was, never partly filled.
        if (!HasCount(name, objects.size(), Size)) return;
        for (size_t i = 0; i < Size; ++i) field[i] = dynamic_cast<T*>(objects[i]);
    }
    /// A plain value keeps its default unless the class's element has an attribute of that name.
    template <typename Value>
    void Field(std::string_view name, Value& field, bool = false) {
        // The unnamed flag is ignored, so BIND_FIELDS and BIND_OPTIONAL do the same for a plain
        // value.
        m_hElement.Read(name, field);
    }

    // Class is deduced apart from Owner because the address of an inherited method has the base
    // class's type.
    template <typename Owner, typename Result, typename Class>
    void Action(std::string_view name, Owner* owner, Result (Class::*method)()) {
        static_assert(!std::is_same_v<Result, Routine>, "an action may start a routine, but cannot be one");
        for (ActionUse* use : UsesOf(name)) {
            if (!use->argument.empty()) RefuseArgument(*use);
            *use->target = [self = Ref<Owner>(owner), method] {
                // The owner is tested at each call, not when the action is bound.
                if (self) (self.Get()->*method)();
            };
        }
    }
    template <typename Owner, typename Result, typename Class, typename Parameter>
    void Action(std::string_view name, Owner* owner, Result (Class::*method)(Parameter)) {
        static_assert(!std::is_same_v<Result, Routine>, "an action may start a routine, but cannot be one");
        for (ActionUse* use : UsesOf(name)) {
            // The argument is read once, here, and kept in the closure. Stripping const and
            // reference gives a plain value to store even for a method that takes a const
            // reference.
            std::remove_cvref_t<Parameter> argument{};
            if (!ReadArgument(*use, argument)) RefuseArgument(*use);
            *use->target = [self = Ref<Owner>(owner), method, argument] {
                if (self) (self.Get()->*method)(argument);
            };
        }
    }

    /// Makes a class known to layouts; `REGISTER_COMPONENT` calls it.
    static bool RegisterClass(const char* name, Component& (*attach)(Node&));
    template <typename T>
    static Component& Attach(Node& node) {
        return node.AddComponent<T>();
    }

private:
    using Matcher = bool (*)(SceneObject&);

    template <typename T>
    static bool Is(SceneObject& object) {
        return dynamic_cast<T*>(&object) != nullptr;
    }

    template <typename Value>
    static bool ReadArgument(const ActionUse& use, Value& value) {
        return LayoutValue::Parse(use.argument, value);
    }
    template <typename T>
    static bool ReadArgument(const ActionUse& use, Ref<T>& value) {
        // The reference is followed from the element recorded in the use, not from the one with
        // the class. An empty argument means self, so the method then gets a matching object of
        // that element.
        value = dynamic_cast<T*>(Follow(*use.element, use.argument.empty() ? "self" : use.argument, &Is<T>));
        return static_cast<bool>(value);
    }

    SceneObject* FindOne(std::string_view name, Matcher matches, bool required);
    std::vector<SceneObject*> FindAll(std::string_view name, Matcher matches, bool required);
    SceneObject* Take(Offers::Id& id, Matcher matches);
    bool HasCount(std::string_view name, size_t found, size_t wanted) const;
    std::vector<ActionUse*> UsesOf(std::string_view name) const;
    static void RefuseArgument(const ActionUse& use);
    static SceneObject* Follow(LayoutElement& from, std::string_view reference, Matcher matches);
    static SceneObject* Pick(const LayoutElement& element, Matcher matches);

    LayoutElement& m_hElement;
    Offers& m_hOffers;
};

/// Lets layouts say `class="Class"`. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = Binder::RegisterClass(#Class, &Binder::Attach<Class>)

/// Each of these takes up to 64 names.
#define BIND_FIELDS(layout, ...) BINDER_EACH(BINDER_FIELD, layout, __VA_ARGS__)
#define BIND_OPTIONAL(layout, ...) BINDER_EACH(BINDER_OPTIONAL, layout, __VA_ARGS__)
#define BIND_ACTIONS(layout, ...) BINDER_EACH(BINDER_ACTION, layout, __VA_ARGS__)

#define BINDER_FIELD(layout, name) (layout).Field(#name, name);
#define BINDER_OPTIONAL(layout, name) (layout).Field(#name, name, false);
// Names this, so it works only inside a member function of the class that has the method.
#define BINDER_ACTION(layout, name) (layout).Action(#name, this, &std::remove_pointer_t<decltype(this)>::name);

// The preprocessor cannot loop, but every rescan lets BINDER_STEP take one more name.
#define BINDER_EACH(macro, layout, ...)                          \
    do {                                                         \
        BINDER_RESCAN64(BINDER_STEP(macro, layout, __VA_ARGS__)) \
    } while (false)
// BINDER_STEP cannot expand inside its own expansion, so the remaining names wait behind
// BINDER_AGAIN. For a, b the first pass emits the call for a, and the next rescan turns the
// remainder into a step for b.
#define BINDER_STEP(macro, layout, name, ...) \
    macro(layout, name) __VA_OPT__(BINDER_AGAIN BINDER_CALL(macro, layout, __VA_ARGS__))
#define BINDER_AGAIN() BINDER_STEP
// The space before the parentheses makes them the replacement text, not a parameter list. As they
// appear only after BINDER_AGAIN has been passed over, that macro expands one rescan later.
#define BINDER_CALL ()
// Each level multiplies by four: 4 rescans, then 16, then 64.
#define BINDER_RESCAN64(...) BINDER_RESCAN16(BINDER_RESCAN16(BINDER_RESCAN16(BINDER_RESCAN16(__VA_ARGS__))))
#define BINDER_RESCAN16(...) BINDER_RESCAN4(BINDER_RESCAN4(BINDER_RESCAN4(BINDER_RESCAN4(__VA_ARGS__))))
#define BINDER_RESCAN4(...) BINDER_RESCAN(BINDER_RESCAN(BINDER_RESCAN(BINDER_RESCAN(__VA_ARGS__))))
#define BINDER_RESCAN(...) __VA_ARGS__

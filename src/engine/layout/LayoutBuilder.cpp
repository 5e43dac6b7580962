/*
 * Turns a tree of source elements into nodes, in passes that depend on their order. Make goes down
 * the tree, creating nodes, running the registered readers and attaching classes. Bind then offers
 * ids and actions to those classes from the inside out, Place settles sizes, and Finish runs what
 * waited for them and reports leftover attributes. Tags, attributes and classes are found by name
 * in one registry, which must be filled before a layout uses them.
 */
#include "engine/layout/LayoutBuilder.h"

#include <cxxabi.h>

#include <map>

#include "engine/draw/Screen.h"
#include "engine/layout/BoxAttributes.h"
#include "engine/layout/LayoutBox.h"

namespace {

struct KnownTag {
    LayoutReader read;
    LayoutTag::Kind kind;
};

/// What the files of the program have registered.
struct Registry {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, KnownTag, std::less<>> tags;
    std::map<std::string, LayoutReader, std::less<>> attributes;
    std::map<std::string, Component& (*)(Node&), std::less<>> classes;
};

Registry& Known() {
    // Created on first use, so that static objects in other files can register themselves in
    // whatever order they are constructed.
    static Registry registry;
    return registry;
}

std::string TypeName(const Component& component) {
    // The demangled name is allocated with malloc and must go back through free. It is null on
    // failure, and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : typeid(component).name();
}

}  // namespace

LayoutTag::LayoutTag(std::string name, LayoutReader read, Kind kind) {
    // A later tag of the same name replaces the earlier one, whereas RegisterClass keeps the first
    // and returns false.
    Known().tags[std::move(name)] = {std::move(read), kind};
}

LayoutAttribute::LayoutAttribute(std::string name, LayoutReader read) {
    Known().attributes[std::move(name)] = std::move(read);
}

bool Binder::RegisterClass(const char* name, Component& (*attach)(Node&)) {
    return Known().classes.emplace(name, attach).second;
}

Node& LayoutBuilder::Build(std::shared_ptr<const SourceElement> layout, Node& parent) {
    // Must come before the next line, which moves `layout` away. The builder then keeps the
    // elements alive that `root` refers to.
    LayoutElement root(*layout, nullptr);
    LayoutBuilder builder(std::move(layout));
    // Make creates nodes only for elements with a parent, so the root gets its own here.
    builder.MakeNode(root, parent);
    builder.Make(root);

    Binder::Offers unwanted;
    Bind(root, unwanted);
    // Whatever climbed this far was claimed by no component.
    for (const ActionUse* use : unwanted.actions) use->place.Error(fmt::format("unknown action '{}'", use->name));

    Place(root.Box(), parent);
    // Read before Finish, which reports unread attributes. MakeNode does not get to this one for
    // the root, because its test for a parent fails first.
    const bool hidden = root.Get("hidden", false);
    Finish(root);
    root.GetNode().SetActive(!hidden);
    return root.GetNode();
}

void LayoutBuilder::MakeNode(LayoutElement& element, Node& parent) {
    const std::string name(element.m_hIds.empty() ? element.Source().tag : element.m_hIds.front());
    // The root stays inactive until the end, so that nothing wakes in a half-built layout.
    Node& node = parent.AddChild(element.Get("node-name", name), element.Parent() && !element.Get("hidden", false));
    node.SetScale(element.Get("scale", Vec2(1, 1)));
    node.SetRotation(element.Get("rotation", 0.0f));

    // Points at one element but shares ownership of the whole layout, so the box can use its
    // source after the builder is gone.
    const std::shared_ptr<const SourceElement> source(m_hLayout, &element.Source());
    LayoutBox& box = node.AddComponent<LayoutBox>(source, ReadBoxRules(element));
    if (element.Parent()) element.Parent()->Box().Adopt(box);
    element.m_hNode = &node;
    element.m_hBox = &box;
}

void LayoutBuilder::Make(LayoutElement& element) {
    const SourceElement& source = element.Source();
    const auto tag = Known().tags.find(source.tag);
    const bool isKnown = tag != Known().tags.end();
    // An unknown tag still gets a node, so that its children have something to hang from.
    const bool isNode = !isKnown || tag->second.kind == LayoutTag::Kind::Node;
    if (isNode && element.Parent()) MakeNode(element, element.Parent()->GetNode());

    if (isKnown) {
        tag->second.read(element);
    } else {
        element.Error(fmt::format("unknown tag <{}>", source.tag));
    }
    // Comes after the tag's own reader, which thus has first claim on an attribute.
    if (isNode) ReadSharedAttributes(element);
    AttachClasses(element);

    for (const SourceElement& child : source.children) {
        // Children listed as data get no element of their own. The tag's reader must have filled
        // the list by now.
        if (!std::ranges::count(element.m_hDataTags, child.tag)) Make(element.AddChild(child));
    }
}

// In the order of their names rather than as written, so that the result never depends on the latter.
void LayoutBuilder::ReadSharedAttributes(LayoutElement& element) {
    const auto& attributes = element.Source().attributes;
    if (!std::ranges::count(element.m_hIsRead, false)) return;
    for (const auto& [name, read] : Known().attributes) {
        const SourceAttribute* attribute = element.Source().Find(name);
        // Checked anew on each turn, since an earlier reader may have taken this attribute along
        // with its own.
        if (attribute && !element.m_hIsRead[attribute - attributes.data()]) read(element);
    }
}

void LayoutBuilder::AttachClasses(LayoutElement& element) {
    const SourceAttribute* names = element.Take("class");
    if (!names) return;
    const std::vector<std::string_view> words = SplitWords(names->value);
    for (auto name = words.begin(); name != words.end(); ++name) {
        // A template's class and the element's own add up, and a class named by both would be attached twice.
        if (std::find(words.begin(), name, *name) != name) {
            names->place.Error(fmt::format("class '{}' is given twice", *name));
            continue;
        }
        const auto known = Known().classes.find(*name);
        if (known == Known().classes.end()) {
            names->place.Error(fmt::format("unknown class '{}'; does it have a REGISTER_COMPONENT?", *name));
            continue;
        }
        element.m_hClasses.push_back(&known->second(element.GetNode()));
    }
}

void LayoutBuilder::Bind(LayoutElement& element, Binder::Offers& outer) {
    // An element's own ids go straight outwards, so its own classes are not offered them; its
    // actions, by contrast, go to its own classes first.
    for (const std::string_view id : element.m_hIds) outer.ids.push_back({id, &element});

    Binder::Offers own;
    Binder::Offers& offers = element.m_hClasses.empty() ? outer : own;
    for (ActionUse& use : element.m_hActions) offers.actions.push_back(&use);
    // Children come first, so inner components are bound before outer ones and have first choice.
    for (const auto& child : element.m_hChildren) Bind(*child, offers);
    if (element.m_hClasses.empty()) return;

    Binder binder(element, own);
    for (Component* component : element.m_hClasses) component->Bind(binder);
    for (const Binder::Offers::Id& id : own.ids) {
        // An id that was not taken climbs on, its distance growing by one with each element with
        // classes that it passes.
        if (!id.taken) outer.ids.push_back({id.name, id.element, id.distance + 1});
    }
    for (ActionUse* use : own.actions) {
        // An action that found its target stops here; the others try the next classes further out.
        if (!*use->target) outer.actions.push_back(use);
    }
}

void LayoutBuilder::Place(LayoutBox& root, Node& parent) {
    const Ref<LayoutBox> around = parent.GetComponent<LayoutBox>();
    const bool hasRoom = around && !around->LocalRect().IsEmpty();
    // If there is no box around it, or only an empty one, the root is laid out in a room of the
    // screen's size, centred on the origin.
    root.PlaceAlone(hasRoom ? around->LocalRect() : Rect::Around({}, Screen::Size()));
    // The new child changes the stamp of the surrounding box, which therefore lays out again at
    // its next LateUpdate and includes the root.
    if (around && around->Rules().reflow) around->Adopt(root);
}

// Two components of one kind on one node share its picture, box or touches, and the one that code is not told about
// undoes what the other shows.
void LayoutBuilder::RefuseTwins(const LayoutElement& element) {
    const auto& components = element.GetNode().Components();
    for (auto later = components.begin(); later != components.end(); ++later) {
        const Component& component = **later;
        // Compares exact types, so a component and one derived from it are no twins.
        const auto isTwin = [&](const auto& earlier) { return typeid(*earlier) == typeid(component); };
        if (std::any_of(components.begin(), later, isTwin)) {
            element.Error(fmt::format("the node has two components of one kind, {}", TypeName(component)));
        }
    }
}

void LayoutBuilder::Finish(LayoutElement& element) {
    // Every box has its size by now, and a parent's actions run before those of its children.
    for (const Action& action : element.m_hWhenPlaced) action();
    // An element that uses its parent's node is skipped, as that node has been checked already.
    if (!element.Parent() || &element.GetNode() != &element.Parent()->GetNode()) RefuseTwins(element);
    const auto& attributes = element.Source().attributes;
    for (size_t i = 0; i < attributes.size(); ++i) {
        if (element.m_hIsRead[i]) continue;
        attributes[i].place.Error(
            fmt::format("unknown attribute '{}' on <{}>", attributes[i].name, element.Source().tag));
    }
    for (const auto& child : element.m_hChildren) Finish(*child);
}

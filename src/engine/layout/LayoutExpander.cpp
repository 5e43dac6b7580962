/*
 * Turns a layout as written into a plain tree whose elements have their final attributes. The
 * recursive Expand drops elements whose condition fails, fills in variables and styles, then hands
 * repeats, content, includes and template uses to their own steps, which append to the same output
 * list. Precedence rests on order: defaults of the tag, styles, own attributes, their tall
 * variants, then attributes passed down by a use, with Settle letting the later one win. Problems
 * are logged and expansion goes on, so the caller still gets a tree.
 */
#include "engine/layout/LayoutExpander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/LayoutValue.h"

namespace {

// Deeper than this, a template, layout or style must be using itself.
constexpr int kDeepestNesting = 24;
constexpr std::string_view kTallPrefix = "tall-";

template <typename T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void Remove(std::vector<SourceAttribute>& attributes, std::string_view name) {
    std::erase_if(attributes, [name](const SourceAttribute& attribute) { return attribute.name == name; });
}

bool IsCondition(const SourceAttribute& attribute) {
    return attribute.name == "if" || attribute.name == "unless" || attribute.name == "if-set";
}

bool Holds(const SourceAttribute& condition) {
    // For if-set, "0" and "false" count as set; if and unless treat them as false, like an empty
    // value.
    if (condition.name == "if-set") return !condition.value.empty();
    const bool isTrue = !condition.value.empty() && condition.value != "0" && condition.value != "false";
    return isTrue == (condition.name == "if");
}

/// Replaces each {name}. The attribute takes the place of the value, since that is where a mistake would be mended.
SourceAttribute Fill(SourceAttribute attribute, const std::vector<SourceAttribute>& variables) {
    std::string& text = attribute.value;
    // The search resumes after the inserted value, so braces inside a value are not expanded
    // again. A brace that no letter follows, as in "{0}", stays as text.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == text.npos || !std::isalpha(static_cast<unsigned char>(text[open + 1]))) {
            ++open;
            continue;
        }
        const std::string name = text.substr(open + 1, close - open - 1);
        // Searched from the back so that the latest variable wins: ExpandRepeat pushes new values
        // each round without removing the old ones.
        const auto variable = std::find_if(variables.rbegin(), variables.rend(),
                                           [&](const SourceAttribute& known) { return known.name == name; });
        if (variable == variables.rend()) {
            attribute.place.Error(fmt::format("unknown parameter '{}'", name));
            break;
        }
        text.replace(open, close - open + 1, variable->value);
        open += variable->value.size();
        // Loop counters and parameter defaults carry no file. Copying their place would leave the
        // attribute without one, and the style lookup dereferences the file of that place.
        if (variable->place.file) attribute.place = variable->place;
    }
    return attribute;
}

/// Moves the children meant for one `<content>` out of `content`.
void TakeContent(std::vector<SourceElement>& content, std::string_view name, std::vector<SourceElement>& out) {
    std::vector<SourceElement> others;
    for (SourceElement& child : content) {
        // A child without "into" yields an empty value, so an empty name collects the unnamed
        // children.
        const bool isMeant = child.Value("into") == name;
        if (isMeant) Remove(child.attributes, "into");
        (isMeant ? out : others).push_back(std::move(child));
    }
    content = std::move(others);
}

/// Ids and classes add up; any other attribute replaces an earlier one.
void Set(std::vector<SourceAttribute>& attributes, SourceAttribute attribute) {
    const auto earlier = std::ranges::find(attributes, attribute.name, &SourceAttribute::name);
    if (earlier != attributes.end()) {
        // An earlier class="a" followed by class="b" gives "b a".
        if (attribute.name == "id" || attribute.name == "class") attribute.value += " " + earlier->value;
        attributes.erase(earlier);
    }
    // An empty value is not stored, so width="" removes a width that a default or a style has set.
    if (!attribute.value.empty()) attributes.push_back(std::move(attribute));
}

}  // namespace

SourceElement LayoutExpander::Expand(const SourceElement& root) {
    Elements expanded;
    Expand(root, {}, {}, expanded);
    // A condition, a repeat or a template can turn the one written root into none or several.
    if (expanded.size() == 1) return std::move(expanded.front());
    root.place.Error("a layout has exactly one root");
    return {"node", root.place};
}

void LayoutExpander::Expand(const SourceElement& written, const Context& context, const Attributes& overrides,
                            Elements& out) {
    // Conditions come first, so a dropped element expands no children and reports nothing about
    // its other attributes.
    for (const SourceAttribute& attribute : written.attributes) {
        if (IsCondition(attribute) && !Holds(Fill(attribute, context.variables))) return;
    }
    SourceElement element{written.tag, written.place, WithStyles(Substitute(written.attributes, context))};
    Append(element.attributes, overrides);

    // A repeat also gets the element as written, because its children must be expanded afresh with
    // each round's variables.
    if (element.tag == "repeat") return ExpandRepeat(element, written, context, out);
    if (element.tag == "content") {
        if (!context.content) return element.place.Error("<content> belongs in a template");
        return TakeContent(*context.content, element.Value("name"), out);
    }

    // Children are expanded in the context where they are written, before the template is entered.
    // A {name} in them therefore means the writer's variable, not a parameter of the template
    // being used.
    element.children = ExpandChildren(written, context);
    if (element.tag == "include") return ExpandInclude(std::move(element), out);
    if (const SourceElement* definition = m_hLibrary.FindTemplate(element.tag, written.place)) {
        return ExpandUse(std::move(element), definition->attributes, definition->children, out);
    }
    element.attributes = Settle(element);
    out.push_back(std::move(element));
}

LayoutExpander::Elements LayoutExpander::ExpandChildren(const SourceElement& written, const Context& context) {
    Elements children;
    for (const SourceElement& child : written.children) Expand(child, context, {}, children);
    return children;
}

// The context is a copy, so the loop variables end with the repeat. With each="a b" as="tab"
// from="1", the rounds have i=1, tab=a and i=2, tab=b; adding count="3" gives a third round with
// i=3 and tab=3.
void LayoutExpander::ExpandRepeat(const SourceElement& repeat, const SourceElement& written, Context context,
                                  Elements& out) {
    const auto words = SplitWords(repeat.Value("each"));
    int count = Count(words);
    int first = 0;
    for (const SourceAttribute& attribute : repeat.attributes) {
        if (attribute.name == "each" || attribute.name == "as") continue;
        int* number = attribute.name == "count" ? &count : attribute.name == "from" ? &first : nullptr;
        if (!number || !LayoutValue::Parse(attribute.value, *number)) {
            return repeat.place.Error(fmt::format("<repeat> cannot take {}=\"{}\"", attribute.name, attribute.value));
        }
    }

    const std::string name(repeat.Value("as"));
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(first + i);
        // With "as" but no words, the named variable is the counter and {i} keeps its outer
        // meaning.
        if (name.empty() || !words.empty()) context.variables.push_back({"i", number});
        if (!name.empty()) context.variables.push_back({name, HasIndex(words, i) ? std::string(words[i]) : number});
        for (const SourceElement& child : written.children) Expand(child, context, {}, out);
    }
}

void LayoutExpander::ExpandInclude(SourceElement use, Elements& out) {
    const SourceElement* layout = m_hLibrary.FindLayout(use.Value("layout"));
    if (!layout) return use.place.Error(fmt::format("unknown layout '{}'", use.Value("layout")));
    Remove(use.attributes, "layout");
    // An include declares no parameters, so its remaining attributes all go to the root of the
    // included layout.
    ExpandUse(std::move(use), {}, {*layout}, out);
}

// Declared parameters become variables, and the other attributes pass to the first element that
// the body produces. If a template declares label="OK", a use with label="Go" width="80" fills
// {label} with Go and sets width 80 on that element.
void LayoutExpander::ExpandUse(SourceElement use, const Attributes& parameters, const Elements& body, Elements& out) {
    if (m_nDepth >= kDeepestNesting) return use.place.Error(fmt::format("<{}> uses itself", use.tag));

    Context context{.content = &use.children};
    for (const SourceAttribute& parameter : parameters) {
        const SourceAttribute* given = use.Find(parameter.name);
        context.variables.push_back(given ? *given : SourceAttribute{parameter.name, parameter.value});
        Remove(use.attributes, parameter.name);
    }

    const size_t rootIndex = out.size();
    ++m_nDepth;
    for (const SourceElement& part : body) {
        // The attributes are offered to each part until one has produced an element, since a
        // condition may drop the first part.
        Expand(part, context, out.size() == rootIndex ? use.attributes : Attributes(), out);
    }
    --m_nDepth;
    // Without a first element, out[rootIndex] below would lie past the end.
    if (out.size() == rootIndex) return;

    if (use.tag != "include") out[rootIndex].place = use.place;
    // Unnamed children that no <content> took go beneath the first element; whatever is left then
    // names a slot that nobody claimed.
    TakeContent(use.children, "", out[rootIndex].children);
    for (const SourceElement& stray : use.children) {
        stray.place.Error(fmt::format("<{}> has no content named '{}'", use.tag, stray.Value("into")));
    }
}

LayoutExpander::Attributes LayoutExpander::Substitute(const Attributes& written, const Context& context) const {
    Attributes attributes;
    Attributes tallOnes;
    for (const SourceAttribute& original : written) {
        if (IsCondition(original)) continue;
        SourceAttribute attribute = Fill(original, context.variables);
        // One that is written empty stays, to clear a default.
        if (attribute.value.empty() && !original.value.empty()) continue;
        if (!attribute.name.starts_with(kTallPrefix)) {
            attributes.push_back(std::move(attribute));
        } else if (m_bTall) {
            attribute.name.erase(0, kTallPrefix.size());
            tallOnes.push_back(std::move(attribute));
        }
    }
    // Appended last, so that in tall mode tall-width outranks width whichever was written first.
    Append(attributes, tallOnes);
    return attributes;
}

// Styles go before the element's own attributes, so the element wins, and among several styles the
// later name wins. A style may name further styles; the depth limit ends a circle of them, which
// is then reported as an unknown style.
LayoutExpander::Attributes LayoutExpander::WithStyles(const Attributes& own, int depth) const {
    Attributes attributes;
    for (const SourceAttribute& attribute : own) {
        if (attribute.name != "style") continue;
        for (const std::string_view name : SplitWords(attribute.value)) {
            const SourceElement* style = m_hLibrary.FindStyle(name, attribute.place);
            if (!style || depth >= kDeepestNesting) {
                attribute.place.Error(fmt::format("unknown style '{}'", name));
                continue;
            }
            // Styles are filled from an empty context, so they cannot refer to template parameters
            // or loop variables.
            for (SourceAttribute& styled : WithStyles(Substitute(style->attributes, {}), depth + 1)) {
                styled.place = attribute.place;
                attributes.push_back(std::move(styled));
            }
        }
    }
    Append(attributes, own);
    Remove(attributes, "style");
    return attributes;
}

LayoutExpander::Attributes LayoutExpander::Settle(const SourceElement& element) const {
    // A style named after the tag supplies its defaults; placed first, they yield to everything
    // else.
    const SourceElement* defaults = m_hLibrary.FindStyle(element.tag, element.place);
    Attributes all = defaults ? WithStyles(defaults->attributes) : Attributes();
    Append(all, element.attributes);

    Attributes settled;
    for (SourceAttribute& attribute : all) {
        const auto sizes = attribute.name == "size" ? SplitWords(attribute.value) : std::vector<std::string_view>();
        if (sizes.empty()) {
            Set(settled, std::move(attribute));
            continue;
        }
        // A single word sets both sides. Splitting in order lets later attributes still win:
        // size="10 20" followed by width="5" ends as width 5 and height 20.
        Set(settled, {"width", std::string(sizes.front()), attribute.place});
        Set(settled, {"height", std::string(sizes.back()), attribute.place});
    }
    return settled;
}

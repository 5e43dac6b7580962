/*
 * Keeps the parsed files of the layouts folder in maps keyed by name, and answers lookups for
 * layouts, templates, styles and colours. Add parses one file and sorts its contents into those
 * maps. Expanded runs a LayoutExpander over a layout and caches the result per tall setting; the
 * expander calls back into the lookups here. Definitions inside a layout are scoped to its file,
 * while those directly in a library are shared.
 */
#include "engine/layout/LayoutLibrary.h"

#include <fmt/format.h>

#include "engine/layout/LayoutExpander.h"
#include "engine/system/Files.h"

namespace {

constexpr std::string_view kExtension = ".xml";

bool IsDefinition(const SourceElement& element) {
    return element.tag == "template" || element.tag == "style";
}

bool EndsWithPath(std::string_view path, std::string_view tail) {
    // The match must start at a path boundary: "menu/shop" fits "content/layouts/menu/shop" but
    // not "content/layouts/submenu/shop".
    return path.ends_with(tail) && (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

}  // namespace

LayoutLibrary& LayoutLibrary::Instance() {
    static LayoutLibrary library;
    return library;
}

LayoutLibrary::LayoutLibrary() {
    const std::string folder = Files::ContentFolder() + "/layouts";
    for (const std::string& file : Files::List(folder, kExtension)) {
        // A file that cannot be read is added as empty text, which has no root tag and so defines
        // nothing.
        Add("content/layouts/" + file, Files::Read(fmt::format("{}/{}", folder, file)).value_or(""));
    }
}

// Reads the folder again. Pointers from the Find methods die with the old maps; trees from
// Expanded live on while someone holds them.
void LayoutLibrary::Reload() {
    *this = LayoutLibrary();
}

void LayoutLibrary::Add(const std::string& fileName, std::string_view xml) {
    // A cached tree may depend on a template, style or include that this file changes, so the
    // whole cache goes.
    for (auto& expanded : m_hExpanded) expanded.clear();
    SourceElement root = SourceElement::Parse(fileName, xml);
    if (root.tag == "library") {
        AddLibrary(std::move(root));
    } else if (!root.tag.empty()) {
        AddLayout(fileName.substr(0, fileName.rfind(kExtension)), std::move(root));
    }
}

void LayoutLibrary::AddLibrary(SourceElement library) {
    for (SourceElement& entry : library.children) {
        if (IsDefinition(entry)) {
            Define(std::move(entry), "");
        } else if (entry.tag == "color") {
            AddColor(entry);
        } else if (entry.tag == "layout" && entry.children.size() == 1) {
            AddLayout(std::string(entry.Value("name")), std::move(entry.children.front()));
        } else {
            entry.place.Error("a library holds templates, styles, colours and layouts with one root each");
        }
    }
}

void LayoutLibrary::AddLayout(std::string path, SourceElement root) {
    for (const SourceElement& child : root.children) {
        if (IsDefinition(child)) Define(child, *root.place.file);
    }
    std::erase_if(root.children, IsDefinition);
    m_hLayouts[std::move(path)] = std::move(root);
}

void LayoutLibrary::AddColor(const SourceElement& color) {
    const std::string name(color.Value("name"));
    for (const SourceAttribute& shade : color.attributes) {
        // A colour "red" with the attributes value and dark is stored as "red" and "red-dark".
        if (shade.name != "name") m_hColors[shade.name == "value" ? name : name + "-" + shade.name] = shade.value;
    }
}

void LayoutLibrary::Define(SourceElement definition, const std::string& scope) {
    auto& attributes = definition.attributes;
    if (attributes.empty() || attributes.front().name != "name") {
        definition.place.Error(fmt::format("a <{}> starts with its name", definition.tag));
        return;
    }
    const std::string name = attributes.front().value;
    // What remains is a template's parameters with their defaults, or the attributes that a style
    // sets.
    attributes.erase(attributes.begin());

    SourceElement& entry = (definition.tag == "style" ? m_hStyles : m_hTemplates)[scope + name];
    // A newly created entry has no file yet. The same file may replace its own definition, which
    // lets it be added again; for another file the first definition stays.
    if (entry.place.file && *entry.place.file != *definition.place.file) {
        definition.place.Error(fmt::format("'{}' is already defined at {}", name, entry.place.Describe()));
        return;
    }
    entry = std::move(definition);
}

const SourceElement* LayoutLibrary::FindLayout(std::string_view path) const {
    // The path is tried in full first, then by its last part alone. If several layouts match, each
    // further one is logged and the last in key order is returned.
    for (const std::string_view tail : {path, path.substr(path.rfind('/') + 1)}) {
        const SourceElement* found = nullptr;
        for (const auto& [name, layout] : m_hLayouts) {
            if (!EndsWithPath(name, tail)) continue;
            if (found) layout.place.Error(fmt::format("'{}' also names {}", path, found->place.Describe()));
            found = &layout;
        }
        if (found) return found;
    }
    return nullptr;
}

std::shared_ptr<const SourceElement> LayoutLibrary::Expanded(std::string_view path, bool tall) {
    auto& cache = m_hExpanded[tall];
    if (const auto cached = cache.find(path); cached != cache.end()) return cached->second;

    const SourceElement* layout = FindLayout(path);
    if (!layout) return nullptr;
    // Shared ownership keeps a tree alive for its holders after Add has cleared the cache.
    return cache[std::string(path)] = std::make_shared<SourceElement>(LayoutExpander(*this, tall).Expand(*layout));
}

std::vector<std::string> LayoutLibrary::LayoutPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, layout] : m_hLayouts) paths.push_back(path);
    return paths;
}

const SourceElement* LayoutLibrary::FindTemplate(std::string_view name, const SourcePlace& user) const {
    return FindDefinition(m_hTemplates, name, user);
}

const SourceElement* LayoutLibrary::FindStyle(std::string_view name, const SourcePlace& user) const {
    return FindDefinition(m_hStyles, name, user);
}

const SourceElement* LayoutLibrary::FindDefinition(const ByName<SourceElement>& definitions, std::string_view name,
                                                   const SourcePlace& user) {
    // The user's place must have a file. Its name forms the scoped key, which is tried before the
    // shared one.
    auto found = definitions.find(*user.file + std::string(name));
    if (found == definitions.end()) found = definitions.find(name);
    return found == definitions.end() ? nullptr : &found->second;
}

const std::string* LayoutLibrary::FindColor(std::string_view name) const {
    const auto found = m_hColors.find(name);
    return found == m_hColors.end() ? nullptr : &found->second;
}

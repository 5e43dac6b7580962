#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutSource.h"

/// Every layout, template, style and colour of the content folder, read once.
class LayoutLibrary {
public:
    static LayoutLibrary& Instance();

    /// Adds a file; a layout of the same name is replaced.
    void Add(const std::string& fileName, std::string_view xml);
    /// Forgets what `Add` brought in.
    void Reload();

    /// The layout as written, or null.
    const SourceElement* FindLayout(std::string_view path) const;
    /// The layout ready to be built, or null.
    std::shared_ptr<const SourceElement> Expanded(std::string_view path, bool tall);
    std::vector<std::string> LayoutPaths() const;

    /// Those of the file that `user` is in come before the shared ones.
    const SourceElement* FindTemplate(std::string_view name, const SourcePlace& user) const;
    const SourceElement* FindStyle(std::string_view name, const SourcePlace& user) const;
    const std::string* FindColor(std::string_view name) const;

private:
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    LayoutLibrary();

    void AddLibrary(SourceElement library);
    void AddLayout(std::string path, SourceElement root);
    void AddColor(const SourceElement& color);
    void Define(SourceElement definition, const std::string& scope);
    static const SourceElement* FindDefinition(const ByName<SourceElement>& definitions, std::string_view name,
                                               const SourcePlace& user);

    ByName<SourceElement> m_hLayouts;
    /// A definition that belongs to one file is keyed by the file's name followed by its own.
    ByName<SourceElement> m_hTemplates;
    ByName<SourceElement> m_hStyles;
    ByName<std::string> m_hColors;
    ByName<std::shared_ptr<const SourceElement>> m_hExpanded[2];
};

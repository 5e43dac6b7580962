#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Where something is written in a layout file.
struct SourcePlace {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string Describe() const;
    /// Logs "file:line: message".
    void Error(std::string_view message) const;
};

/// One attribute of an element.
struct SourceAttribute {
    std::string name;
    std::string value;
    SourcePlace place;
};

/// An element of a layout, either as written or with its templates, styles and repeats expanded.
struct SourceElement {
    std::string tag;
    SourcePlace place;
    std::vector<SourceAttribute> attributes;
    std::vector<SourceElement> children;

    /// The last attribute of that name, or null.
    const SourceAttribute* Find(std::string_view name) const;
    /// Empty when the attribute is absent.
    std::string_view Value(std::string_view name) const;

    /// The root element of an XML text; logs an error and gives an element without a tag if it is malformed.
    static SourceElement Parse(std::string fileName, std::string_view xml);
};

std::vector<std::string_view> SplitWords(std::string_view text);

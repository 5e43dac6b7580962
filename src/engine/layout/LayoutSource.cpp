/*
 * Parses XML with pugixml and copies it into SourceElement trees that own their strings and know
 * their file and line. Parse builds an XmlReader first, so that even a syntax error can be given a
 * line. The places of one document share a single file name.
 */
#include "engine/layout/LayoutSource.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace {

/// Turns pugixml's tree into ours, which knows its lines.
class XmlReader {
public:
    XmlReader(std::string fileName, std::string_view xml)
        : m_hFile(std::make_shared<const std::string>(std::move(fileName))) {
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) m_hLineEnds.push_back(at);
    }

    SourcePlace PlaceAt(size_t offset) const {
        return {m_hFile, 1 + static_cast<int>(std::ranges::lower_bound(m_hLineEnds, offset) - m_hLineEnds.begin())};
    }

    SourceElement Read(const pugi::xml_node& node) const {
        SourceElement element{node.name(), PlaceAt(node.offset_debug())};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // Attributes get the line of their element, even when the tag spans several lines.
            element.attributes.push_back({attribute.name(), attribute.value(), element.place});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Read(child));
            } else {
                // By default pugixml drops comments and whitespace between tags, so only real text
                // or CDATA arrives here.
                element.place.Error(fmt::format("stray text inside <{}>", element.tag));
            }
        }
        return element;
    }

private:
    std::shared_ptr<const std::string> m_hFile;
    std::vector<size_t> m_hLineEnds;
};

}  // namespace

std::string SourcePlace::Describe() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void SourcePlace::Error(std::string_view message) const {
    Log::Error("{}: {}", Describe(), message);
}

const SourceAttribute* SourceElement::Find(std::string_view name) const {
    // Walks backwards because a later attribute overrides an earlier one of the same name.
    for (const SourceAttribute* attribute = attributes.data() + attributes.size(); attribute != attributes.data();) {
        if ((--attribute)->name == name) return attribute;
    }
    return nullptr;
}

std::string_view SourceElement::Value(std::string_view name) const {
    const SourceAttribute* attribute = Find(name);
    return attribute ? attribute->value : std::string_view();
}

SourceElement SourceElement::Parse(std::string fileName, std::string_view xml) {
    const XmlReader reader(std::move(fileName), xml);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (result) return reader.Read(document.document_element());
    reader.PlaceAt(result.offset).Error(result.description());
    return {};
}

// The words are views into the text, which must outlive them. Runs of spaces count as one gap, and
// blank text gives no words.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
        const size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

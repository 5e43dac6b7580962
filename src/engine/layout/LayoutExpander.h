#pragma once

#include <vector>

#include "engine/layout/LayoutSource.h"

class LayoutLibrary;

/// Resolves templates, includes, repeats, conditions, styles and tall variants, leaving only tags that make something.
class LayoutExpander {
public:
    LayoutExpander(const LayoutLibrary& library, bool tall) : m_hLibrary(library), m_bTall(tall) {}

    SourceElement Expand(const SourceElement& root);

private:
    /// In a list of attributes a later one overrides an earlier one of the same name.
    using Attributes = std::vector<SourceAttribute>;
    using Elements = std::vector<SourceElement>;

    /// What the text of a template or a repeat can refer to.
    struct Context {
        Attributes variables;
        /// The children of the template's use that no `<content>` has taken yet.
        Elements* content = nullptr;
    };

    void Expand(const SourceElement& written, const Context& context, const Attributes& overrides, Elements& out);
    Elements ExpandChildren(const SourceElement& written, const Context& context);
    void ExpandRepeat(const SourceElement& repeat, const SourceElement& written, Context context, Elements& out);
    void ExpandInclude(SourceElement use, Elements& out);
    void ExpandUse(SourceElement use, const Attributes& parameters, const Elements& body, Elements& out);

    Attributes Substitute(const Attributes& written, const Context& context) const;
    Attributes WithStyles(const Attributes& own, int depth = 0) const;
    Attributes Settle(const SourceElement& element) const;

    const LayoutLibrary& m_hLibrary;
    bool m_bTall;
    int m_nDepth = 0;
};

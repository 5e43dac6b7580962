/*
 * Shapes and breaks text with Pango, measures it and hands out its outlines run by run. Of
 * searches a cache of two generations before it builds a layout; the constructor does the shaping,
 * and the other methods only read the result. Pango learns just the script sizes and where spans
 * meet, while slant, rise and strike are added in TraceRun and colours are left to the painter.
 * Line positions come from the font size and not from Pango, so the constructor and Trace must
 * advance by the same step.
 */
#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/text/Typefaces.h"

namespace {

// Shares of the font size. Every line is equally high whatever its fonts, so a layout suits all languages.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.98f;
constexpr float kScriptScale = 0.75f;
constexpr float kSuperRise = 0.22f;
constexpr float kSubRise = -0.1f;
constexpr float kStrikeRise = 0.38f;
constexpr float kStrikeThickness = 0.04f;

constexpr double kItalicSlant = 0.2;
constexpr float kFitTolerance = 0.5f;
constexpr float kWidestWrap = 100000;
// Layouts in one generation; with two generations, at most 1024 stay cached.
constexpr size_t kCacheGeneration = 512;

int layoutCount = 0;

struct RequestHash {
    size_t operator()(const TextLayout::Request& request) const {
        // Requests that differ only in font, width, gap or markup share a hash and are told apart
        // by operator==.
        return std::hash<std::string>()(request.text) ^ std::hash<float>()(request.fontSize);
    }
};

float ToUnits(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

float WidthOf(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return ToUnits(logical.width);
}

/// Sizes the spans, and gives each a colour of its own so that Pango ends a run where a span ends.
void MarkSpans(PangoLayout* layout, const Markup& markup) {
    PangoAttrList* attributes = pango_attr_list_new();
    // Otherwise Pango may add a hyphen where it breaks a line inside a word.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    for (size_t index = 0; index < markup.spans.size(); ++index) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = markup.spans[index].start;
            attribute->end_index = index + 1 < markup.spans.size() ? markup.spans[index + 1].start : markup.text.size();
            pango_attr_list_insert(attributes, attribute);
        };
        // This colour only separates runs and is not painted, as drawing uses bare outlines. The
        // index wraps after 65536 spans, but neighbours still differ, which is enough.
        add(pango_attr_foreground_new(static_cast<guint16>(index), 0, 0));
        if (markup.spans[index].look.script != Markup::Script::Normal) {
            add(pango_attr_scale_new(kScriptScale));
        }
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

float RiseOf(Markup::Script script) {
    if (script == Markup::Script::Normal) {
        return 0;
    }
    return script == Markup::Script::Super ? kSuperRise : kSubRise;
}

void TraceRun(cairo_t* context, const PangoGlyphItem& run, const Markup::Look& look, Vec2 pen, float fontSize) {
    cairo_save(context);
    // The y axis points down, so a rise is subtracted: at size 20 a superscript moves up by 4.4.
    cairo_translate(context, pen.x, pen.y - RiseOf(look.script) * fontSize);
    if (look.italic) {
        // Above the baseline y is negative, so the negative factor leans letters to the right: a
        // point 10 up moves 2 across. The slant follows the translation so that it pivots on the
        // baseline at the pen.
        const cairo_matrix_t slant{1, 0, -kItalicSlant, 1, 0, 0};
        cairo_transform(context, &slant);
    }
    cairo_new_path(context);
    cairo_move_to(context, 0, 0);
    pango_cairo_glyph_string_path(context, run.item->analysis.font, run.glyphs);
    if (look.struck) {
        // Pango has already scaled the glyphs of a script, but the strike is drawn by hand and
        // must shrink with them: at size 20 it is placed as for size 15.
        const float size = look.script == Markup::Script::Normal ? fontSize : fontSize * kScriptScale;
        const float width = ToUnits(pango_glyph_string_get_width(run.glyphs));
        cairo_rectangle(context, 0, -kStrikeRise * size, width, kStrikeThickness * size);
    }
    // The path is not part of the saved state, so it survives the restore, slanted and raised,
    // while the caller's strokes and gradients use the plain matrix again.
    cairo_restore(context);
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Of(const Request& request) {
    // Whatever goes unused for a whole generation is dropped with it.
    using Cache = std::unordered_map<Request, std::shared_ptr<const TextLayout>, RequestHash>;
    static Cache recent;
    static Cache older;
    if (const auto found = recent.find(request); found != recent.end()) {
        return found->second;
    }
    const auto found = older.find(request);
    // Copies the pointer before the swap below can destroy the map that `found` points into.
    // Adding it to `recent` afterwards carries a layout that is still in use past the next swap.
    const auto layout = found != older.end() ? found->second : std::make_shared<const TextLayout>(request);
    if (recent.size() >= kCacheGeneration) {
        older = std::exchange(recent, {});
    }
    recent.emplace(request, layout);
    return layout;
}

int TextLayout::Count() {
    return layoutCount;
}

TextLayout::TextLayout(const Request& request)
    : m_hMarkup(request.markup ? Markup::Parse(request.text) : Markup::Literal(request.text)),
      m_fFontSize(request.fontSize),
      m_fLineGap(request.lineGap),
      m_hLayout(Typefaces::NewLayout(request.font, request.fontSize)) {
    ++layoutCount;
    pango_layout_set_text(m_hLayout, m_hMarkup.text.c_str(), -1);
    MarkSpans(m_hLayout, m_hMarkup);
    if (request.wrapWidth > 0) {
        // Pango stores widths as an int in 1024ths of a unit; the cap keeps a huge width from
        // overflowing it.
        pango_layout_set_width(m_hLayout, pango_units_from_double(std::min(request.wrapWidth, kWidestWrap)));
        pango_layout_set_wrap(m_hLayout, PANGO_WRAP_WORD_CHAR);
    }

    float width = 0;
    for (GSList* line = pango_layout_get_lines_readonly(m_hLayout); line; line = line->next) {
        width = std::max(width, WidthOf(static_cast<PangoLayoutLine*>(line->data)));
        ++m_nLines;
    }
    // The last line has no gap after it: three lines of 20 with a gap of 4 give 3 * 24 - 4 = 68.
    m_hSize = {std::ceil(width), m_nLines * (LineHeight() + m_fLineGap) - m_fLineGap};
}

TextLayout::~TextLayout() {
    g_object_unref(m_hLayout);
}

float TextLayout::LineHeight() const {
    return std::round(m_fFontSize * kLineHeight);
}

std::vector<TextLayout::Line> TextLayout::Lines() const {
    std::vector<Line> lines;
    for (GSList* each = pango_layout_get_lines_readonly(m_hLayout); each; each = each->next) {
        auto* line = static_cast<PangoLayoutLine*>(each->data);
        const auto start = static_cast<size_t>(line->start_index);
        lines.push_back({m_hMarkup.text.substr(start, static_cast<size_t>(line->length)), WidthOf(line)});
    }
    return lines;
}

bool TextLayout::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(m_hLayout) > 0;
}

bool TextLayout::SplitsWord() const {
    int count = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(m_hLayout, &count);
    // Starts from the second line, since the first begins the text and cannot split a word. Pango
    // has one line even for an empty text, so `next` can be read.
    for (GSList* line = pango_layout_get_lines_readonly(m_hLayout)->next; line; line = line->next) {
        // Lines start at byte offsets but the break attributes are counted in characters, hence
        // the conversion.
        const glong start =
            g_utf8_strlen(m_hMarkup.text.c_str(), static_cast<PangoLayoutLine*>(line->data)->start_index);
        if (start < count && !breaks[start].is_line_break) {
            return true;
        }
    }
    return false;
}

bool TextLayout::Fits(Vec2 box) const {
    const float leading = LineHeight() - m_fFontSize;
    // The box's width is rounded up because the text's was: a text 99.2 wide counts as 100 and
    // fits 99.5. In height, one line at size 16 is 20 high with 4 of leading, so it fits a box of
    // 15.5 or more.
    return m_hSize.x <= std::ceil(box.x) && m_hSize.y - leading <= box.y + kFitTolerance;
}

void TextLayout::Trace(cairo_t* context, TextAlign align, const std::function<void(const Run&)>& paint) const {
    float top = 0;
    for (GSList* lines = pango_layout_get_lines_readonly(m_hLayout); lines; lines = lines->next) {
        auto* line = static_cast<PangoLayoutLine*>(lines->data);
        // Lines are aligned within the widest line, not the wrap width: a line of 60 centred in a
        // layout of 100 starts at 20.
        Vec2 pen{(m_hSize.x - WidthOf(line)) * ShareToTheLeft(align), top + kBaseline * m_fFontSize};
        for (GSList* runs = line->runs; runs; runs = runs->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(runs->data);
            if (PangoFont* font = run.item->analysis.font) {
                // MarkSpans keeps runs from crossing spans, so the first byte's look holds for the
                // whole run.
                const Markup::Look& look = m_hMarkup.LookAt(run.item->offset);
                TraceRun(context, run, look, pen, m_fFontSize);
                // The painter must use the path during this call, because tracing the next run
                // clears it.
                paint({look, top, Typefaces::IsSlender(font)});
            }
            pen.x += ToUnits(pango_glyph_string_get_width(run.glyphs));
        }
        top += LineHeight() + m_fLineGap;
    }
}

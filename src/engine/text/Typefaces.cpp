/*
 * Builds Pango text layouts from a private Fontconfig configuration that names its own font
 * directories. The first request creates one font map, which the contexts of all scripts then
 * share, and a script gets its context the first time it is asked for. The map and the contexts
 * sit in function statics and stay for the life of the program, while each layout goes to the
 * caller.
 */
#include "engine/text/Typefaces.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kLatinFamily = "Comfortaa";

constexpr char kConfiguration[] = R"(<fontconfig>
  <dir>/usr/share/fonts/truetype/comfortaa</dir>
  <dir>/usr/share/fonts/opentype/tlwg</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>)";

struct Script {
    const char* language;
    const char* hanFamily;
};

// In the order of Font.
constexpr std::array<Script, 6> kScripts{{
    {"en", "Noto Sans CJK KR"},
    {"ko", "Noto Sans CJK KR"},
    {"ja", "Noto Sans CJK JP"},
    {"zh-cn", "Noto Sans CJK SC"},
    {"zh-tw", "Noto Sans CJK TC"},
    {"th", "Noto Sans CJK KR"},
}};

PangoFontMap* NewFontMap() {
    FcConfig* configuration = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(configuration, reinterpret_cast<const FcChar8*>(kConfiguration), FcTrue);
    FcConfigBuildFonts(configuration);
    // Pango would otherwise have the desktop's configuration loaded as well, which takes longer than our own.
    FcConfigSetCurrent(configuration);
    // The FreeType kind is asked for by name because the cast below holds only for a
    // Fontconfig-based map.
    PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), configuration);
    // Fontconfig and the font map hold references of their own by now, so this drops only ours.
    FcConfigDestroy(configuration);
    return fonts;
}

PangoContext* NewContext(const Script& script) {
    static PangoFontMap* const fonts = NewFontMap();
    PangoContext* context = pango_font_map_create_context(fonts);
    pango_context_set_language(context, pango_language_from_string(script.language));

    // Text is measured in layout units and drawn at any scale, so nothing may snap to whole units.
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

}  // namespace

PangoLayout* Typefaces::NewLayout(Font font, float size) {
    static std::array<PangoContext*, kScripts.size()> contexts{};
    const auto index = static_cast<size_t>(font);
    // at() throws for a font beyond the table, before the unchecked contexts[index] is reached.
    const Script& script = kScripts.at(index);
    if (!contexts[index]) {
        contexts[index] = NewContext(script);
    }

    // Pango tries the families in order for each character. Japanese gets "Comfortaa,Noto Sans CJK
    // JP,Loma", so Latin letters come from the first and kanji fall through to the second.
    const std::string families = std::string(kLatinFamily) + "," + script.hanFamily + ",Loma";
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, families.c_str());
    pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    // Pango counts in 1024ths of a unit, so size 20 becomes 20480.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);

    PangoLayout* layout = pango_layout_new(contexts[index]);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    return layout;
}

bool Typefaces::IsSlender(PangoFont* font) {
    PangoFontDescription* description = pango_font_describe(font);
    // The view points into the description, so the comparison has to be done before the
    // description is freed.
    const bool slender = std::string_view(pango_font_description_get_family(description)).starts_with(kLatinFamily);
    pango_font_description_free(description);
    return slender;
}

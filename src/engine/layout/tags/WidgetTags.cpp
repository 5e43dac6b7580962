// The tags and attributes that show something.

#include "engine/layout/tags/WidgetTags.h"

#include "engine/draw/Layer.h"
#include "engine/draw/SortGroup.h"
#include "engine/layout/LayoutBox.h"
#include "engine/layout/LayoutElement.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace {

using Kind = BoxRules::Extent::Kind;

// Keeps rounding in the sums of a layout from wrapping the last word of a text that was measured to fit.
constexpr float kWrapAllowance = 0.25f;

/// Lets a label size its box.
class LabelText : public BoxText {
public:
    // The handler captures `this` and the label is held by reference, so this object has to be
    // alive whenever the label's text changes, and the label whenever the box measures.
    LabelText(Label& label, bool wrap) : m_hLabel(label), m_bWrap(wrap) {
        label.onTextChanged.Add([this] { ++m_nChanges; });
    }

    float NaturalWidth() override { return m_hLabel.Measure().x; }
    // The allowance is the same one that ReadLabel adds to the size of a growing label, so the
    // text is measured at the width at which it later wraps. Without wrapping the width passed is
    // 0, and the height does not depend on the box.
    float HeightAt(float width) override { return m_hLabel.Measure(m_bWrap ? width + kWrapAllowance : 0).y; }
    // Differs after each change of the text, so a measurement kept together with an older stamp
    // can be recognised as stale.
    size_t Stamp() const override { return m_nChanges; }

private:
    Label& m_hLabel;
    bool m_bWrap;
    size_t m_nChanges = 0;
};

// The pivot is taken over once, the size at each resize of the box. The handler holds the widget
// by reference, so the widget has to be there for as long as the box can resize.
void FollowBox(LayoutElement& element, Widget& widget) {
    widget.SetPivot(element.Box().Rules().pivot);
    element.Box().WhenResized([&widget](Vec2 size) { widget.SetSize(size); });
}

void ReadWidget(LayoutElement& element, Widget& widget) {
    widget.SetColor(element.Get("color", Color::White));
    // The fallback is whatever alpha the widget holds after its colour was set, so this line
    // belongs below SetColor.
    widget.SetAlpha(element.Get("alpha", widget.Alpha()));
    widget.SetDepth(element.Get("depth", 0));
    widget.SetPivot(element.Box().Rules().pivot);
}

std::optional<Color> ReadOptionalColor(LayoutElement& element, std::string_view name) {
    const SourceAttribute* attribute = element.Take(name);
    // The word "none" has to be caught before Get, which would try to read it as a colour. It
    // means the same as leaving the attribute out.
    if (!attribute || attribute->value == "none") return std::nullopt;
    return element.Get(name, Color::White);
}

std::optional<Gradient> ReadGradient(LayoutElement& element) {
    const SourceAttribute* attribute = element.Take("gradient");
    if (!attribute) return std::nullopt;
    const auto words = SplitWords(attribute->value);
    Gradient gradient;
    // Exactly two colours are needed, top first: "FF0000 0000FF" runs from red down to blue. The
    // count is tested first, so that words[0] and words[1] exist when they are parsed.
    if (words.size() != 2 || !LayoutValue::Parse(words[0], gradient.top) ||
        !LayoutValue::Parse(words[1], gradient.bottom)) {
        LayoutElement::Refuse(*attribute);
    }
    return gradient;
}

/// The size where none is given. Given one side, a plain picture keeps its shape, and one still to come is square.
Vec2 NaturalSizeOf(const Sprite& sprite, const BoxRules& rules) {
    const PicturePtr& picture = sprite.GetPicture();
    // Tiled pictures and those with borders can fill any shape, so one fixed side says nothing
    // about the other, and they fall through to the sprite's own natural size.
    const bool stretches = sprite.GetMode() == Sprite::Mode::Tiled || (picture && picture->HasBorders());
    const Vec2 shape = picture ? picture->Size() : Vec2(1, 1);
    // A picture of 200 by 100 with a fixed width of 50 is scaled by 50 / 200 and becomes 50 by 25.
    // With no picture the shape is 1 by 1, and the result is 50 by 50. The width is looked at
    // first, so it sets the scale when both sides are fixed.
    if (!stretches && rules.width.kind == Kind::Fixed) return shape * (rules.width.value / shape.x);
    if (!stretches && rules.height.kind == Kind::Fixed) return shape * (rules.height.value / shape.y);
    return sprite.NaturalSize();
}

void ReadSprite(LayoutElement& element) {
    using Mode = Sprite::Mode;
    using Fill = Sprite::Fill;
    Sprite& sprite = *element.Add<Sprite>();
    ReadWidget(element, sprite);
    sprite.SetSprite(ReadPictureName(element, "name"));
    sprite.SetMode(element.Choose("mode", Mode::Auto,
                                  {{"simple", Mode::Simple}, {"sliced", Mode::Sliced}, {"tiled", Mode::Tiled}}));
    sprite.SetFill(
        element.Choose("fill", Fill::Horizontal,
                       {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}}),
        element.Get("reverse", false));
    sprite.SetFillAmount(element.Get("amount", 1.0f));
    sprite.SetFit(element.Get("fit", false));
    sprite.SetMaterial(
        element.Choose("material", Material::Normal, {{"additive", Material::Additive}, {"grey", Material::Grey}}));
    sprite.SetGradient(ReadGradient(element));
    // The vector serves as a pair of switches, one for each axis: "xy" gives (1, 1) and flips
    // both, and a missing attribute gives (0, 0) and flips neither.
    const Vec2 flip = element.Choose<Vec2>("flip", {}, {{"x", {1, 0}}, {"y", {0, 1}}, {"xy", {1, 1}}});
    sprite.SetFlip(flip.x > 0, flip.y > 0);

    const BoxRules& rules = element.Box().Rules();
    // Picture and mode must be set before this, since NaturalSizeOf reads both from the sprite.
    element.Box().SetNaturalSize(NaturalSizeOf(sprite, rules));
    // Without a size of its own it goes on following whatever picture code gives it.
    if (rules.width.kind != Kind::Unset || rules.height.kind != Kind::Unset) FollowBox(element, sprite);
}

void ReadLabel(LayoutElement& element) {
    using VerticalAlign = Label::VerticalAlign;
    Label& label = *element.Add<Label>();
    ReadWidget(element, label);
    const std::string literal = element.Get<std::string>("literal", "");
    // When both attributes are present, "text" wins over "literal".
    label.SetText(element.Has("text") ? element.String("text") : literal);
    label.SetMarkup(element.Get("markup", true));
    label.SetFontSize(element.Get("font-size", label.FontSize()));
    label.SetLineGap(element.Get("line-gap", 0.0f));
    label.SetAlign(
        element.Choose("align", TextAlign::Center,
                       {{"center", TextAlign::Center}, {"left", TextAlign::Left}, {"right", TextAlign::Right}}));
    label.SetVerticalAlign(element.Choose(
        "valign", VerticalAlign::Center,
        {{"center", VerticalAlign::Center}, {"top", VerticalAlign::Top}, {"bottom", VerticalAlign::Bottom}}));
    label.SetOutline(ReadOptionalColor(element, "outline"), element.Get("outline-width", 0.0f));
    label.SetShadow(ReadOptionalColor(element, "shadow"));
    label.SetGradient(ReadGradient(element));

    const bool wrap = element.Get("wrap", false);
    const Kind height = element.Box().Rules().height.kind;
    // A label may grow downwards if its text wraps and the layout leaves the height open. With a
    // fixed height, or without wrapping, the text shrinks instead.
    const bool grows = wrap && (height == Kind::Unset || height == Kind::Auto);
    label.SetWrap(wrap);
    label.SetOverflow(grows ? Label::Overflow::ResizeHeight : Label::Overflow::Shrink);
    // The box takes ownership of the measurer. Handing it over after the font size, line gap and
    // wrapping are set means that measurements see those settings.
    element.Box().SetText(std::make_unique<LabelText>(label, wrap));
    // A box 100 wide gives a growing label a width of 100.25, the same width that HeightAt(100)
    // measures. A label that shrinks gets the exact size of the box.
    element.Box().WhenResized(
        [&label, grows](Vec2 size) { label.SetSize(size + Vec2(grows ? kWrapAllowance : 0, 0)); });
}

// Runs for the panel tag and for the clip and opacity attributes. Ensure is used instead of Add
// because one element may bring several of these, and they should share one panel. Each run reads
// both attributes, so the order does not matter.
void ReadPanel(LayoutElement& element) {
    Panel& panel = *element.Ensure<Panel>();
    panel.SetClipping(element.Get("clip", false));
    panel.SetAlpha(element.Get("opacity", 1.0f));
    FollowBox(element, panel);
}

// Puts a sprite on the element itself and keeps it at the size of the box. The colour is read here
// along with the picture and is white when left out.
void ReadBackground(LayoutElement& element) {
    Sprite& sprite = *element.Add<Sprite>();
    sprite.SetSprite(ReadPictureName(element, "background"));
    sprite.SetColor(element.Get("background-color", Color::White));
    FollowBox(element, sprite);
}

const LayoutTag kSprite("sprite", ReadSprite);
const LayoutTag kLabel("label", ReadLabel);
const LayoutTag kPanel("panel", ReadPanel);
const LayoutTag kWidget("widget", [](LayoutElement& element) { FollowBox(element, *element.Add<Widget>()); });

const LayoutAttribute kBackground("background", ReadBackground);
const LayoutAttribute kClip("clip", ReadPanel);
const LayoutAttribute kOpacity("opacity", ReadPanel);

const LayoutAttribute kDepth("depth", [](LayoutElement& element) {
    // An element that already has something layered, such as a sprite, gets its depth set
    // directly. Otherwise a plain widget is added to carry the depth.
    Ref<Layered> item = element.GetNode().GetComponent<Layered>();
    if (!item) item = element.Add<Widget>();
    item->SetDepth(element.Get("depth", 0));
});

const LayoutAttribute kSortGroup("sort-group", [](LayoutElement& element) {
    // A value of "false" adds no component, just as if the attribute were absent.
    if (element.Get("sort-group", false)) element.Add<SortGroup>();
});

const LayoutAttribute kSortOrder("sort-order", [](LayoutElement& element) {
    element.GetNode().SetSortOrder(element.Get("sort-order", 0));
});

const LayoutAttribute kLayer("layer", [](LayoutElement& element) {
    element.GetNode().SetLayer(element.Choose("layer", Layer::Normal,
                                              {{"back", Layer::Back},
                                               {"ingame", Layer::Ingame},
                                               {"normal", Layer::Normal},
                                               {"front", Layer::Front},
                                               {"top", Layer::Top}}));
});

}  // namespace

// An absent attribute returns early and is not checked against the known sprites. An unknown name
// is reported through the attribute's own place, so the message belongs to the spot in the layout
// source.
std::string ReadPictureName(LayoutElement& element, std::string_view attribute) {
    const SourceAttribute* name = element.Take(attribute);
    if (!name) return {};
    if (!Sprite::HasSprite(name->value)) name->place.Error(fmt::format("unknown sprite '{}'", name->value));
    return name->value;
}

/*
 * Edits one line of UTF-8 text, with the caret kept as a byte offset into it. Typed text, editing
 * keys, focus changes and SetValue all end in Change, which stores the value and caret, redraws,
 * and then notifies if the value differs. Show derives the label's text and the caret's place from
 * that state. One input at most holds the focus, and Update reads the keyboard only for that one.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr float kPlaceholderAlpha = 0.4f;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr std::string_view kPasswordDot = "•";

Ref<TextInput> focused;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

size_t NextCharacter(std::string_view text, size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && ContinuesCharacter(text[at])) ++at;
    return at;
}

// At 0 it stays at 0. In "aé", which takes three bytes, it goes from 3 to 1 and then to 0.
size_t PreviousCharacter(std::string_view text, size_t at) {
    if (at > 0) --at;
    while (at > 0 && ContinuesCharacter(text[at])) --at;
    return at;
}

int CountCharacters(std::string_view text) {
    return Count(text) - static_cast<int>(std::ranges::count_if(text, ContinuesCharacter));
}

// A count of zero or less gives an empty view, and one beyond the end gives the whole text.
std::string_view FirstCharacters(std::string_view text, int count) {
    size_t end = 0;
    for (int i = 0; i < count; ++i) end = NextCharacter(text, end);
    return text.substr(0, end);
}

}  // namespace

Ref<TextInput> TextInput::Focused() {
    return focused;
}

bool TextInput::HasFocus() const {
    return focused.Get() == this;
}

Ref<Label> TextInput::GetLabel() const {
    return GetNode().GetComponentInChildren<Label>();
}

void TextInput::Awake() {
    Ref<TouchArea> area = GetComponent<TouchArea>();
    if (!area) area = GetNode().AddComponent<TouchArea>();
    area->onClick.Add([this] { SetFocus(true); });

    m_hCaret = GetLabel()->GetNode().AddChild("Caret", false).AddComponent<Sprite>();
    m_hCaret->SetPicture(std::make_shared<Picture>(Image(1, 1, 0xFFFFFFFF)));
    Show();
}

void TextInput::OnDisable() {
    SetFocus(false);
}

void TextInput::SetFocus(bool focus) {
    if (focus == HasFocus() || (focus && !IsActiveAndEnabled())) return;
    // The old holder must let go first: its call stops text input, which would otherwise cut off
    // the input started below.
    if (focus && focused) focused->SetFocus(false);
    focused = focus ? this : nullptr;
    if (focus) {
        Input::StartTextInput(GetLabel()->WorldBounds());
    } else {
        Input::StopTextInput();
    }
    m_strComposing.clear();
    // The value is unchanged, so this only moves the caret to the end, restarts the blink and
    // redraws, without notifying.
    Change(m_strValue, m_strValue.size());
}

void TextInput::SetValue(std::string_view value, Notify notify) {
    if (m_nLimit > 0) value = FirstCharacters(value, m_nLimit);
    // Storing the value beforehand leaves Change no difference to report.
    if (notify == Notify::No) m_strValue = std::string(value);
    Change(notify == Notify::No ? m_strValue : std::string(value), value.size());
}

void TextInput::SetPassword(bool password) {
    m_bPassword = password;
    Show();
}

void TextInput::SetPlaceholder(std::string text) {
    m_strPlaceholder = std::move(text);
    Show();
}

void TextInput::Update() {
    if (!HasFocus()) return;
    const bool pressedElsewhere =
        Input::WasPointerPressed() && TouchArea::At(Input::PointerPosition()) != GetComponent<TouchArea>();
    if (pressedElsewhere || Input::WasKeyReleased(Key::Back)) return SetFocus(false);

    // While the input method is composing, the editing keys are its own.
    const bool wasComposing = !m_strComposing.empty();
    if (std::exchange(m_strComposing, Input::Composition()) != Input::Composition()) Show();
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    // Composition must have been absent both before and after this frame's input. Otherwise the
    // Backspace that removes the last composed letter would also delete one from the value.
    if (!wasComposing && m_strComposing.empty()) ReadKeys();
    // The caret shows for the first half of each second since the last edit. Focus is checked
    // again because Enter may just have given it up.
    m_hCaret->SetActive(HasFocus() && std::fmod(Time::RealNow() - m_fLastEdit, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextInput::Insert(std::string_view typed) {
    std::string text(typed);
    // Drops control characters such as tabs and line breaks. The byte is taken as unsigned because
    // those of a multibyte character could otherwise count as negative and be erased too.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    // With a limit of 10 and 8 characters present, five typed ones are cut to two. When no room is
    // left, nothing is inserted.
    if (m_nLimit > 0) text.resize(FirstCharacters(text, m_nLimit - CountCharacters(m_strValue)).size());
    Change(std::string(m_strValue).insert(m_nCaret, text), m_nCaret + text.size());
}

void TextInput::ReadKeys() {
    const size_t before = PreviousCharacter(m_strValue, m_nCaret);
    const size_t after = NextCharacter(m_strValue, m_nCaret);
    if (Input::WasKeyPressed(Key::Backspace)) Change(std::string(m_strValue).erase(before, m_nCaret - before), before);
    if (Input::WasKeyPressed(Key::Delete)) Change(std::string(m_strValue).erase(m_nCaret, after - m_nCaret), m_nCaret);
    if (Input::WasKeyPressed(Key::Left)) Change(m_strValue, before);
    if (Input::WasKeyPressed(Key::Right)) Change(m_strValue, after);
    if (Input::WasKeyPressed(Key::Home)) Change(m_strValue, 0);
    if (Input::WasKeyPressed(Key::End)) Change(m_strValue, m_strValue.size());
    if (Input::WasKeyPressed(Key::Enter)) {
        // The focus goes first, so a submit handler can give it to another input and have that
        // last.
        SetFocus(false);
        Invoke(m_hOnSubmit);
    }
}

void TextInput::Change(std::string value, size_t caret) {
    const bool changed = value != m_strValue;
    m_strValue = std::move(value);
    m_nCaret = caret;
    m_fLastEdit = Time::RealNow();
    Show();
    // Comes last, so that the handler finds the value, caret and label already up to date.
    if (changed) Invoke(m_hOnChange);
}

std::string TextInput::Displayed(std::string_view text) const {
    if (!m_bPassword) return std::string(text);
    std::string dots;
    for (int i = CountCharacters(text); i > 0; --i) dots += kPasswordDot;
    return dots;
}

float TextInput::WidthOf(const std::string& text) const {
    const Ref<Label> label = GetLabel();
    return TextLayout::Of({.text = text, .markup = false, .font = label->GetFont(), .fontSize = label->FontSize()})
        ->Size()
        .x;
}

void TextInput::Show() {
    // Setters may run before Awake has made the caret; Awake calls this again once it exists.
    if (!m_hCaret) return;
    const Ref<Label> label = GetLabel();
    // The composed text stands at the caret but is not part of the value. It becomes dots too in a
    // password.
    std::string before = Displayed(m_strValue.substr(0, m_nCaret) + m_strComposing);
    std::string after = Displayed(m_strValue.substr(m_nCaret));

    // A long text slides through the box, so that the caret stays in sight.
    while (!before.empty() && WidthOf(before) > label->Width()) before.erase(0, NextCharacter(before, 0));
    // The text before the caret has first claim on the width; what follows it loses characters
    // from its end until both fit.
    while (!after.empty() && WidthOf(before + after) > label->Width()) {
        after.erase(PreviousCharacter(after, after.size()));
    }

    const bool showsPlaceholder = m_strValue.empty() && !HasFocus();
    label->SetMarkup(false);
    label->SetText(showsPlaceholder ? m_strPlaceholder : before + after);
    label->SetAlpha(showsPlaceholder ? kPlaceholderAlpha : 1);

    m_hCaret->SetActive(HasFocus());
    m_hCaret->SetColor(label->GetColor());
    m_hCaret->SetSize({kCaretWidth, label->FontSize() * 1.2f});
    // Measures the text as trimmed above, so the caret lands where the visible part before it
    // ends.
    m_hCaret->GetNode().SetPosition({label->TextBounds().min.x + WidthOf(before), label->TextBounds().Center().y});
}

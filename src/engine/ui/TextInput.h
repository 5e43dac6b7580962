#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One line of text that the player edits; a click gives it the keyboard.
class TextInput : public Component {
public:
    enum class Notify { No, Yes };

    const std::string& Value() const { return m_strValue; }
    /// Cuts the text to the limit, and notifies only when the value changes.
    void SetValue(std::string_view value, Notify notify = Notify::Yes);

    /// In characters; 0 is no limit.
    void SetLimit(int characters) { m_nLimit = characters; }
    void SetPassword(bool password);
    /// Shown faintly while the value is empty.
    void SetPlaceholder(std::string text);

    void SetOnChange(Action action) { m_hOnChange = std::move(action); }
    /// Runs when Enter is pressed, after the focus has gone.
    void SetOnSubmit(Action action) { m_hOnSubmit = std::move(action); }

    bool HasFocus() const;
    void SetFocus(bool focus);
    static Ref<TextInput> Focused();

    Ref<Label> GetLabel() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Insert(std::string_view typed);
    void ReadKeys();
    void Change(std::string value, size_t caret);
    std::string Displayed(std::string_view text) const;
    void Show();
    float WidthOf(const std::string& text) const;

    std::string m_strValue;
    std::string m_strPlaceholder;
    /// What the input method is still composing.
    std::string m_strComposing;
    Action m_hOnChange;
    Action m_hOnSubmit;
    Ref<Sprite> m_hCaret;
    /// A byte offset, always between two characters.
    size_t m_nCaret = 0;
    double m_fLastEdit = 0;
    int m_nLimit = 0;
    bool m_bPassword = false;
};

// The class behind tests/journeys/Gallery.xml, which shows every widget and part of the theme.

#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Label.h"

namespace {

/// Answers every control by writing what happened into one label.
class Gallery : public Component {
    void Bind(Binder& layout) override {
        BIND_FIELDS(layout, m_Pages, m_Tabs, m_Echo, m_Name, m_Popup, m_Title, m_WindowBody, m_Message, m_Extra);
        BIND_ACTIONS(layout, OnTab, OnEcho, OnName, OnOpen, OnCloseWindow, OnMore);
    }

    void Update() override {
        // Acts on the key's release, and does no harm with the popup already hidden.
        if (Input::WasKeyReleased(Key::Back)) OnCloseWindow();
    }

    // Shows the page at `index` and hides the others. The loop runs over the pages and uses the
    // same index for the tabs, so there must be at least as many tabs as pages, in the same order.
    void OnTab(int index) {
        for (int i = 0; i < Count(m_Pages); ++i) {
            m_Pages[i]->SetActive(i == index);
            m_Tabs[i]->SetSprites(i == index ? "Tab_On" : "Tab_Off");
        }
    }

    void OnEcho(const std::string& text) { m_Echo->SetText(text); }
    void OnName() { OnEcho("Hello, " + m_Name->Value()); }

    void OnOpen() {
        m_Title->SetText("Victory!");
        m_Popup->SetActive(true);
        // The offset is set before the tween begins, so that the window body has a way to go to
        // its target, {}, in half a second.
        m_WindowBody->SetY(50);
        TweenPosition::Begin(*m_WindowBody, 0.5f, {}, Ease::BounceIn);
    }

    void OnCloseWindow() { m_Popup->SetActive(false); }

    // Lasts beyond closing: neither OnCloseWindow nor OnOpen puts the message or the extra node
    // back.
    void OnMore() {
        m_Message->SetText("The popup grows with its text, and makes room for whatever the code shows.");
        m_Extra->SetActive(true);
    }

    std::vector<Ref<Node>> m_Pages;
    std::vector<Ref<Button>> m_Tabs;
    Ref<Label> m_Echo;
    Ref<TextInput> m_Name;
    Ref<Node> m_Popup;
    Ref<Label> m_Title;
    Ref<Node> m_WindowBody;
    Ref<Label> m_Message;
    Ref<Node> m_Extra;
};

REGISTER_COMPONENT(Gallery);

}  // namespace

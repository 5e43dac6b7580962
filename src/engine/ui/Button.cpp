/*
 * Turns touch events into a button state, and lays that state's sprite and colour over the node's
 * own. Touch handlers change the pressed and hovered flags, then ShowState takes the old look off
 * and puts the new one on. Update separately eases the node's scale towards the press scale and
 * back.
 */
#include "engine/ui/Button.h"

#include "engine/input/TouchArea.h"
#include "engine/ui/ShowHook.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr float kPressSeconds = 0.07f;
constexpr Button::State kAllStates[] = {Button::State::Normal, Button::State::Hover, Button::State::Pressed,
                                        Button::State::Disabled};

Action& ClickSound() {
    static Action play;
    return play;
}

}  // namespace

void Button::SetClickSound(Action play) {
    ClickSound() = std::move(play);
}

void Button::PlayClickSound() {
    Invoke(ClickSound());
}

void Button::Awake() {
    Ref<TouchArea> area = GetComponent<TouchArea>();
    if (!area) area = GetNode().AddComponent<TouchArea>();
    area->onPress.Add([this] { SetPressed(true); });
    area->onDragStart.Add([this] { SetPressed(false); });
    area->onRelease.Add([this] { SetPressed(false); });
    area->onClick.Add([this] { Click(); });
    area->onHover.Add([this](bool hovered) {
        m_bHovered = hovered;
        ShowState();
    });
    GetNode().AddComponent<ShowHook>([this] { ShowState(); });
}

void Button::OnEnable() {
    ShowState();
}

void Button::OnDisable() {
    m_bHovered = false;
    SetPressed(false);
    // Update no longer runs to ease the scale back, so it returns to rest at once.
    SetShrink(0);
}

void Button::Update() {
    SetShrink(MoveTowards(m_fShrink, m_bPressed ? 1.0f : 0.0f, Time::RealDelta() / kPressSeconds));
}

void Button::Click() {
    if (!IsEnabled()) return;
    if (!m_bSilent) PlayClickSound();
    Invoke(m_hOnClick);
}

Button::State Button::GetState() const {
    if (!IsEnabled()) return State::Disabled;
    if (m_bPressed) return State::Pressed;
    return m_bHovered ? State::Hover : State::Normal;
}

Ref<Sprite> Button::Face() const {
    return GetComponent<Sprite>();
}

void Button::SetStateSprite(State state, std::string name) {
    // The normal look must be back on the face before a slot is edited. A name for Normal then
    // waits in its slot until ShowState moves it to the face.
    Uncover();
    LookOf(state).sprite = std::move(name);
    ShowState();
}

void Button::SetStateColor(State state, Color color) {
    Uncover();
    LookOf(state).color = color;
    ShowState();
}

void Button::SetSprites(const std::string& name) {
    for (const State state : kAllStates) SetStateSprite(state, name);
}

void Button::SetColors(Color color) {
    for (const State state : kAllStates) SetStateColor(state, color);
}

void Button::SetPressed(bool pressed) {
    m_bPressed = pressed && IsEnabled();
    ShowState();
}

// Brings the normal look back, except where code has changed the face in the meantime.
void Button::Uncover() {
    const Ref<Sprite> face = Face();
    const Look normal = std::exchange(LookOf(State::Normal), {});
    const Look& shown = LookOf(std::exchange(m_nShown, State::Normal));
    if (!face) return;
    // A saved sprite returns only if the face still shows what the state put there, or if the
    // state had no sprite of its own.
    if (normal.sprite && (!shown.sprite || shown.sprite == face->SpriteName())) face->SetSprite(*normal.sprite);
    if (normal.color && (!shown.color || shown.color == face->GetColor())) face->SetColor(*normal.color);
}

void Button::ShowState() {
    // Going from Hover straight to Pressed would otherwise save the hover sprite as the normal
    // one.
    Uncover();
    const Ref<Sprite> face = Face();
    if (!face || GetState() == State::Normal) return;

    m_nShown = GetState();
    const Look& look = LookOf(m_nShown);
    if (look.sprite) {
        LookOf(State::Normal).sprite = face->SpriteName();
        face->SetSprite(*look.sprite);
    }
    if (look.color) {
        LookOf(State::Normal).color = face->GetColor();
        face->SetColor(*look.color);
    }
}

void Button::SetShrink(float shrink) {
    if (shrink == m_fShrink || m_fPressScale == 1) return;
    // The rest scale is taken only on leaving rest, since later the node's scale is already
    // shrunk. With a press scale of 0.9, a shrink of 0.5 gives 0.95 of it.
    if (m_fShrink == 0) m_hRestScale = GetNode().Scale();
    m_fShrink = shrink;
    GetNode().SetScale(m_hRestScale * Lerp(1.0f, m_fPressScale, shrink));
}

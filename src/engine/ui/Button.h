#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Sprite;

/// Calls an action when its node's touch area is clicked, and shows its state on the node's sprite.
class Button : public Component {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    /// What every button and toggle plays when it is clicked.
    static void SetClickSound(Action play);
    static void PlayClickSound();

    void SetOnClick(Action action) { m_hOnClick = std::move(action); }
    /// As if the player had clicked it.
    void Click();

    /// A disabled button (`SetEnabled(false)`) still swallows touches.
    State GetState() const;

    /// A state without a sprite or colour of its own shows the normal one.
    void SetStateSprite(State state, std::string name);
    void SetStateColor(State state, Color color);
    /// The same for all four states.
    void SetSprites(const std::string& name);
    void SetColors(Color color);

    void SetPressScale(float scale) { m_fPressScale = scale; }
    void SetSilent(bool silent) { m_bSilent = silent; }
    bool IsSilent() const { return m_bSilent; }

    /// The sprite on its own node, if there is one.
    Ref<Sprite> Face() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Look {
        std::optional<std::string> sprite;
        std::optional<Color> color;
    };

    void SetPressed(bool pressed);
    Look& LookOf(State state) { return m_hLooks[static_cast<int>(state)]; }
    void ShowState();
    void Uncover();
    void SetShrink(float shrink);

    Action m_hOnClick;
    /// By state. The normal one is held only while another covers it, since code may change the face directly.
    std::array<Look, 4> m_hLooks;
    State m_nShown = State::Normal;
    Vec2 m_hRestScale;
    float m_fPressScale = 1;
    /// From 0, at rest, to 1, at the press scale.
    float m_fShrink = 0;
    bool m_bPressed = false;
    bool m_bHovered = false;
    bool m_bSilent = false;
};

#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A check box or radio button; while disabled (`SetEnabled(false)`) it is dimmed and ignores clicks.
class Toggle : public Component {
public:
    enum class Notify { No, Yes };

    bool IsOn() const { return m_bOn; }
    /// Notifies only when the value changes.
    void SetOn(bool on, Notify notify = Notify::Yes);
    void SetOnChange(Action action) { m_hOnChange = std::move(action); }

    /// Switching one on switches off the others of that group beneath `scope`; a click never switches one off.
    void SetGroup(std::string group, Node& scope);
    bool IsInGroup() const { return static_cast<bool>(m_hGroupScope); }
    /// The nodes to show while it is on and off; either may be absent.
    void SetMarks(Ref<Node> on, Ref<Node> off);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void ShowState();

    Action m_hOnChange;
    std::string m_strGroup;
    Ref<Node> m_hGroupScope;
    Ref<Node> m_hOnMark;
    Ref<Node> m_hOffMark;
    bool m_bOn = false;
};

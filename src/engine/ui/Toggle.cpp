/*
 * Keeps an on/off value, and shows it through two mark nodes and the alpha of the node's panel.
 * Clicks and code both go through SetOn, which redraws, switches off the rest of the group and
 * then notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/input/TouchArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShowHook.h"
#include "engine/widgets/Panel.h"

namespace {

constexpr float kDisabledAlpha = 0.45f;

}  // namespace

void Toggle::Awake() {
    Ref<TouchArea> area = GetComponent<TouchArea>();
    if (!area) area = GetNode().AddComponent<TouchArea>();
    area->onClick.Add([this] { OnClick(); });
    GetNode().AddComponent<ShowHook>([this] { ShowState(); });
}

void Toggle::OnEnable() {
    ShowState();
}

void Toggle::OnDisable() {
    ShowState();
}

void Toggle::SetGroup(std::string group, Node& scope) {
    m_strGroup = std::move(group);
    m_hGroupScope = scope;
}

void Toggle::SetMarks(Ref<Node> on, Ref<Node> off) {
    m_hOnMark = std::move(on);
    m_hOffMark = std::move(off);
    ShowState();
}

void Toggle::OnClick() {
    if (!IsEnabled()) return;
    Button::PlayClickSound();
    // In a group this always asks for on, so clicking one that is already on plays the sound but
    // changes nothing.
    SetOn(!m_bOn || m_hGroupScope);
}

void Toggle::SetOn(bool on, Notify notify) {
    if (std::exchange(m_bOn, on) == on) return;
    ShowState();
    if (on && m_hGroupScope) {
        for (const Ref<Toggle>& other : m_hGroupScope->GetComponentsInChildren<Toggle>()) {
            // Switching off never enters this loop, so the calls go no deeper. The others notify
            // before this one does.
            if (other.Get() != this && other->m_strGroup == m_strGroup) other->SetOn(false, notify);
        }
    }
    if (notify == Notify::Yes) Invoke(m_hOnChange);
}

void Toggle::ShowState() {
    if (m_hOnMark) m_hOnMark->SetActive(m_bOn);
    if (m_hOffMark) m_hOffMark->SetActive(!m_bOn);
    if (const Ref<Panel> panel = GetComponent<Panel>()) panel->SetAlpha(IsEnabled() ? 1 : kDisabledAlpha);
}

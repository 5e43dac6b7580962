// The session store's floating labels: stat changes, and amounts gained or spent.

#include "data/SessionData.h"
#include "data/services/ShellServices.h"
#include "engine/layout/Layouts.h"
#include "shell/labels/AnimateItemAddLabel.h"
#include "shell/labels/StatAnimation.h"

namespace {

constexpr float kStatLabelGap = 0.4f;

}  // namespace

void SessionData::ResetStatAnimation() {
    // Labels still waiting for their turn are dropped, and the next one starts from the first
    // delay again.
    StopRoutine(&SessionData::CreateStatAnimationProcess);
    m_fStatAnimationDelay = kFirstStatAnimationDelay;
}

void SessionData::CreateStatAnimation(std::string_view statId, float change) {
    // The label shows whole numbers, so a change of 0.6 would have nothing to show.
    if (std::abs(change) < 1) return;
    // A loss gets no sign here because the negative number brings its own.
    const char* colorAndSign = change > 0 ? "[00ee00] +" : "[ee0000] ";
    StartRoutine(&SessionData::CreateStatAnimationProcess,
                 fmt::format("{}{}{}[-]", GetString(statId), colorAndSign, ToInt32(change)));
    m_fStatAnimationDelay += kStatLabelGap;
}

// The text is taken by value: the routine outlives the caller's temporary string.
Routine SessionData::CreateStatAnimationProcess(std::string text) {
    co_await Seconds(m_fStatAnimationDelay);
    // The area is looked up after the wait, when it is needed. If there is none by then, the label
    // is skipped.
    if (const Ref<Node> area = ShellServices::Get().StatAnimationArea()) {
        Layouts::Instantiate<StatAnimation>("Effect/Label_StatAnimation", *area)->StartAnimation(text);
    }
}

void SessionData::ShowAddItemCount(int value, const std::string& icon, Vec2 worldPosition, Node& parent, float rise) {
    const auto label = Layouts::Instantiate<AnimateItemAddLabel>("UI/AnimateItemAddLabel", parent);
    // The rise is added after the conversion, so it is measured in the parent's own units.
    label->GetNode().SetPosition(parent.ToLocal(worldPosition) + Vec2(0, rise));
    label->SetNumber(icon, value);
}

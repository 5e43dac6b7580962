/*
 * Shows progress as a row of dots and bars that share four pictures. Init or SetSize lays out a
 * dark row, and SetProgress then starts a routine that blinks the bar before the new step and
 * lights all up to it.
 */
#include "shell/widgets/DotProgress.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(DotProgress);

namespace {

constexpr const char* kBarOff = "IngameProgressBar_01";
constexpr const char* kDotOff = "IngameProgressBar_02";
constexpr const char* kBarLit = "IngameProgressBar_03";
constexpr const char* kDotLit = "IngameProgressBar_04";
constexpr int kBlinks = 5;
constexpr float kBlinkSeconds = 0.5f;

void ShowFirst(const std::vector<Ref<Sprite>>& sprites, int count, const char* picture) {
    for (int i = 0; i < Count(sprites); ++i) {
        sprites[i]->SetActive(i < count);
        sprites[i]->SetSprite(picture);
    }
}

void LightFirst(const std::vector<Ref<Sprite>>& sprites, int count, const char* picture) {
    for (int i = 0; i < std::min(count, Count(sprites)); ++i) sprites[i]->SetSprite(picture);
}

}  // namespace

void DotProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_CircleList, m_BarList);
}

void DotProgress::Init(int size) {
    m_nMaxSize = size;
    SetSize(size);
}

void DotProgress::SetSize(int size) {
    // A blink still running would light sprites again after they are reset.
    StopAllRoutines();
    ShowFirst(m_CircleList, size, kDotOff);
    ShowFirst(m_BarList, size - 1, kBarOff);
}

void DotProgress::SetProgress(int progress) {
    m_nProgress = progress;
    // A step out of range, or one set while hidden, is only remembered. Lighting only adds, so
    // going back a step needs SetSize first.
    if (IsActiveInScene() && progress >= 1 && progress <= m_nMaxSize) StartRoutine(&DotProgress::Advance, progress);
}

Routine DotProgress::Advance(int progress) {
    // Step 3 is reached over bar 1, the second one. Step 1 gives -1, has no bar and lights up at
    // once.
    const int bar = progress - 2;
    for (int blink = 0; HasIndex(m_BarList, bar) && blink < kBlinks; ++blink) {
        m_BarList[bar]->SetSprite(blink % 2 == 0 ? kBarOff : kBarLit);
        co_await Seconds(kBlinkSeconds);
    }
    LightFirst(m_CircleList, progress, kDotLit);
    LightFirst(m_BarList, progress - 1, kBarLit);
}

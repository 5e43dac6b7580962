#pragma once

#include <cstdint>
#include <functional>

#include "data/enums/eGameType.h"
#include "engine/core/Shared.h"
#include "shell/window/CWindow.h"

class HeroPortrait;
class Label;
class StarArea;
class Toggle;
struct CHeroData;

/// `Refresh` says that the deck's leader has changed; the popup stays open after it.
enum class eHeroDeckConfirmResult { None = 0, Info = 1, Release = 2, Refresh = 3 };

/// The popup of a filled deck slot: look at the hero, take it out, or make it the deck's leader.
class HeroDeckConfirmWindow : public CWindow {
public:
    using OnAnswer = std::function<void(HeroDeckConfirmWindow&)>;

    void ShowHeroDeckConfirmWindow(const Shared<CHeroData>& hero, eGameType type, OnAnswer onAnswer);
    void OnInfo() { CloseWith(eHeroDeckConfirmResult::Info); }
    void OnRelease() { CloseWith(eHeroDeckConfirmResult::Release); }
    void OnLeaderSetting();

    void Bind(Binder& layout) override;

    eHeroDeckConfirmResult m_Result = eHeroDeckConfirmResult::None;

private:
    void Report(eHeroDeckConfirmResult result);
    void CloseWith(eHeroDeckConfirmResult result);

    Ref<Label> m_HeroName;
    Ref<Label> m_HeroDesc;
    Ref<HeroPortrait> m_HeroSprite;
    Ref<StarArea> m_StarArea;
    Ref<Toggle> m_LeaderCheck;
    OnAnswer m_hDelegate;
    int64_t m_nHeroSID = 0;
    eGameType m_hGameType = eGameType::None;
};

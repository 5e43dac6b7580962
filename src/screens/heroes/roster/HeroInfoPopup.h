/*
 * Declares a popup that shows one hero and ends in one of three answers. The button handlers pass
 * theirs to Answer, which stores it and closes the window; the callback then finds the answer and
 * the hero in the public fields. Both are set anew at each showing, so they hold only until the
 * next one.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Shared.h"
#include "shell/window/CWindow.h"

class HeroItem_Simple;
class Label;
class PotenProgress;
class Sprite;
struct CHeroData;

enum class eHeroInfoPopupMode { None = 0, ConsumableOpen = 1, ShowResult = 2 };
enum class eHeroInfoPopupResult { Cancel = 0, UseNext = 1, ShowDetail = 2 };

/// Presents a hero who has just joined, from a reward or out of a consumable.
class HeroInfoPopup : public CWindow {
public:
    using OnClose = std::function<void(HeroInfoPopup&)>;

    /// A result is hero `count` of `all`.
    void ShowHeroInfoPopup(int64_t heroSid, OnClose onClose, eHeroInfoPopupMode mode, int count = 0, int all = 0);
    void OnNext() { Answer(eHeroInfoPopupResult::UseNext); }
    void OnDetail() { Answer(eHeroInfoPopupResult::ShowDetail); }
    void OnCancel() { Answer(eHeroInfoPopupResult::Cancel); }
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    eHeroInfoPopupResult m_Result = eHeroInfoPopupResult::Cancel;
    // Null when the serial given was unknown, in which case the callback still runs and must check
    // for it.
    Shared<CHeroData> m_HeroData;

private:
    void ShowHero();
    void Answer(eHeroInfoPopupResult result);

    Ref<HeroItem_Simple> m_HeroItem;
    Ref<PotenProgress> m_Poten;
    Ref<Label> m_HeroNameLabel;
    Ref<Label> m_CPLabel;
    Ref<Sprite> m_RangeIcon;
    Ref<Node> m_ProgressArea;
    Ref<Label> m_Numerator;
    Ref<Label> m_Denoiantor;
    Ref<Node> m_UseButtonSet;
    Ref<Node> m_ConfirmButtonSet;
    OnClose m_hDelegate;
};

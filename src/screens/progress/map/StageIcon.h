#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Label;
class LEDBox;
class Sprite;
class StageList;

/// One area on the map: its stretch of landscape, its medallion and its name.
class StageIcon : public Component {
public:
    static constexpr float kHeight = 220;
    /// The room that the area panel takes.
    static constexpr float SLIDE_SIZE = 470;

    void SetStageList(StageList& list);
    void SetBasePosition(Vec2 position);
    void SetStageNumber(int area);
    int GetStageNumber() const { return m_nStageNumber; }
    void SetEnable(bool enable);
    /// The panel hangs below this area.
    void SetSelection(bool current) { m_bCurrent = current; }

    /// Down, out of the panel's way, and back.
    void SlidingOpen() { Slide(true); }
    void SlidingClose() { Slide(false); }
    void OnSelectDungeon();

    void Bind(Binder& layout) override;

    Ref<Sprite> m_Background;
    Ref<LEDBox> m_LED;

private:
    void ShowLandscape(const std::string& place);
    void ShowGrade();
    void Slide(bool open);
    void Update() override;

    Ref<Sprite> m_Land;
    Ref<Node> m_Signpost;
    Ref<Node> m_ClosedArea;
    Ref<Node> m_Mist;
    Ref<Label> m_Label;
    Ref<Label> m_NameLabel;
    Ref<Label> m_ProgressLabel;
    Ref<Sprite> m_ArrowIcon;
    /// The straight road that fills the gap below.
    Ref<Sprite> m_VerticalLine;
    Ref<Sprite> m_StageSprite;

    Ref<StageList> m_Parent;
    int m_nStageNumber = 0;
    Vec2 m_BasePosition;
    Color m_BaseColor;
    bool m_bOpen = false;
    bool m_bSlide = false;
    bool m_bCurrent = false;
    bool m_bEnable = false;
    /// The last area that the server has opened.
    int m_nMaxDungeonAreaCode = 0;
    bool m_bComplete = false;
};

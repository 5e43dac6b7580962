#pragma once

#include <functional>

#include "data/enums/eVillageCode.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
class TouchArea;

/// One building on the village map, or the site where it will stand.
class VillageStructure : public Component {
public:
    using OnTouch = std::function<void(VillageStructure&)>;

    /// Level 0 is a building site.
    void SetStructure(int level, OnTouch onTouch);
    void OnClickStructure();
    void CheckCircus();
    void CheckMainTower();
    bool IsTowerRewardComplete() const;
    /// The building rises out of the ground.
    void ShowLevelUpEffect();

    void Bind(Binder& layout) override;

    eVillageCode m_nStructureID = eVillageCode::None;
    bool m_bCircusRewardExist = false;
    Ref<Node> m_LevelUpArrowArea;

private:
    void DrawPicture();
    void DrawName();
    void ShowRewardBubble();
    Routine StandingProcess();

    Ref<Sprite> m_StructureSprite;
    Ref<Node> m_Construct;
    Ref<Node> m_Message;
    Ref<Node> m_LevelUpIcon;
    Ref<Node> m_LevelUpIconShadow;
    Ref<Label> m_NameLabel;
    Ref<TouchArea> m_TouchArea;
    OnTouch m_hDelegate;
    int m_nLevel = 0;
};

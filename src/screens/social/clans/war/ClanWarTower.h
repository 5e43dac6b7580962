#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct CClanWarMemberData;

/// A member's tower on the war map. Tapping it starts an attack, or a friendly battle against a clan mate.
class ClanWarTower : public Component {
public:
    void SetClanMemberData(int index, const Shared<CClanWarMemberData>& member, bool allyView);

    /// Which of its star pictures the tower at that place shows; -1 for none.
    static int StarPicture(int index, int stars);

    void Bind(Binder& layout) override;

private:
    void UpdateStruct();
    void OnAttack();
    void StartClanWarInfo(int64_t targetSerial, const Text& heroList, int64_t power, const Text& mode);

    Ref<Sprite> m_Struct;
    Ref<Sprite> m_ClanMark;
    Ref<Label> m_NameLabel;
    Ref<Label> m_LevelLabel;
    std::vector<Ref<Node>> m_StarList;
    Ref<Node> m_AttackEffect;
    Ref<Node> m_FireEffect;
    Ref<Node> m_SmokeEffect;
    int m_nIndex = 0;
    int m_nStructLevel = 0;
    bool m_bAllyView = true;
    Shared<CClanWarMemberData> m_hClanWarMemberData;
};

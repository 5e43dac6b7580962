#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class LineSprite;
class Sprite;
struct CClanWarMemberData;

/// One member in the war status, with the line of their last attack.
class ClanMemberLabel : public Component {
public:
    using Side = std::vector<Ref<ClanMemberLabel>>;
    enum class Attacker { Ally = 1, Enemy = 2 };

    /// Hides the label when there is no member. Either way the line is gone until `FindTarget` draws it.
    void SetClanMemberData(const Shared<CClanWarMemberData>& member);
    void FindTarget(const Side& targets, Attacker attacker);

    void Bind(Binder& layout) override;

    Ref<LineSprite> m_LineSprite;

private:
    bool EqualMemberSID(int64_t memberSerial) const;
    /// The two clans' lines start and end apart, so that an exchange of blows shows both.
    Node& PointOf(Attacker attacker) const { return attacker == Attacker::Ally ? *m_Point1 : *m_Point2; }

    Ref<Label> m_MemberLabel;
    Ref<Label> m_PointLabel;
    Ref<Sprite> m_GradeSprite;
    Ref<Node> m_Point1;
    Ref<Node> m_Point2;
    Shared<CClanWarMemberData> m_hMemberData;
};

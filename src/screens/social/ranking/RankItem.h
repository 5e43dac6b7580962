/*
 * A row that is filled through SetItem and keeps only its widgets, not the record that was drawn.
 */
#pragma once

#include <string>

#include "shell/widgets/BaseListItem.h"

class Label;
class Sprite;
struct CRankData;

/// One row of a ranking.
class RankItem : public BaseListItem {
public:
    void SetItem(const CRankData& row, const std::string& unitFormatId);

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_RankLabel;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_NameLabel;
    Ref<Label> m_ValueLabel;
    Ref<Sprite> m_SpecialMark;
    Ref<Sprite> m_Medal;
    Ref<Node> m_OwnMark;
};

#pragma once

/// What a local notification is about. The values are also the channel ids, and the bases of the notification ids.
enum class ePushType {
    None = 0,
    ShopItem = 1,
    TowerReward = 2,
    SummonHero = 3,
    MonthlyItem = 4,
    BoxAlert = 10000,
    CraftShop = 20000,
    CarrotFarm = 30000,
    SpecialDungeon = 40000,
    Quest = 50000,
};

/// A kind of notification, with the string id of its name.
struct PushChannel {
    ePushType m_Type;
    const char* m_strTitle;
};

inline constexpr PushChannel kPushChannels[] = {
    {ePushType::BoxAlert, "MSG_PUSH_BOX_TITLE"},
    {ePushType::CarrotFarm, "MSG_PUSH_CARROT_TITLE"},
    {ePushType::CraftShop, "MSG_PUSH_CRAFT_TITLE"},
    {ePushType::MonthlyItem, "MSG_PUSH_MONTHLY_TITLE"},
    {ePushType::Quest, "MSG_PUSH_QUEST_TITLE"},
    {ePushType::ShopItem, "MSG_PUSH_SHOP_TITLE"},
    {ePushType::SpecialDungeon, "MSG_PUSH_SPECIAL_TITLE"},
    {ePushType::SummonHero, "MSG_PUSH_SUMMON_TITLE"},
    {ePushType::TowerReward, "MSG_PUSH_TOWER_TITLE"},
};

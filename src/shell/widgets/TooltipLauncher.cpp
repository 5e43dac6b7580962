/*
 * Shows a tooltip while its element is pressed, and hides it on a drag, a release or when it is
 * disabled. The text is either fixed by the layout or worked out at the press from the name of a
 * sprite: a consumable, a stone or a currency. A count can come from `ShowCount`; otherwise the
 * session supplies what the player holds, unless the launcher is countless.
 */
#include "shell/widgets/TooltipLauncher.h"

#include "data/Util.h"
#include "engine/input/TouchArea.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/labels/ConsumableLook.h"
#include "shell/widgets/TooltipWindow.h"

REGISTER_COMPONENT(TooltipLauncher);

namespace {

constexpr std::string_view kConsumablePrefix = "Items_";
constexpr std::string_view kStonePrefix = "Stone_";
constexpr std::string_view kURSuffix = "_ur";

// Ties the sprite of a currency to its item code, to the player field that holds its amount and to
// the string id of its description.
struct Currency {
    std::string_view sprite;
    int itemCode;
    Text CPlayerInfoResultData_PlayerInfo::* amount;
    const char* description;
};

using Player = CPlayerInfoResultData_PlayerInfo;
constexpr Currency kCurrencies[] = {
    {"Icon_MoonStone", 1, &Player::pl_cash, "LABEL_MONEY_DESC1"},
    {"Icon_Gold", 2, &Player::pl_coin, "LABEL_MONEY_DESC2"},
    {"Icon_Carrot", 3, &Player::pl_strength, "LABEL_MONEY_DESC3"},
    {"Icon_TobbleStone", 4, &Player::pl_stone, "LABEL_MONEY_DESC4"},
    {"Icon_Exp", 5, &Player::pl_exp, "ITEM_MONEY_TYPE5"},
};

std::string Highlighted(const std::string& text) {
    return "[FFFF00]" + text + "[-]";
}

// A null amount leaves the name alone in the heading; an amount of 50 adds " x50" to it.
std::string Describe(const std::string& name, const Text& amount, const std::string& description) {
    return Highlighted(amount.IsNull() ? name : name + " x" + amount.Str()) + "\n\n" + description;
}

std::string DescribeConsumable(int code, std::optional<int64_t> count, bool countless) {
    const SessionData& session = SessionData::Instance();
    const auto row = session.GetConsumableItemCode(code);
    // An unknown code gives an empty text rather than `nullopt`, so it replaces the launcher's own
    // text, while an unknown stone keeps that text.
    if (!row) return {};
    if (!count && !countless && session.GetConsumableItemData(code)) count = session.GetConsumableItemCount(code);
    return Describe(row->im_name(), count ? Text(ToText(*count)) : Text(), ConsumableDescription(*row));
}

/// Names the count as a consumable's tooltip does, since a stone is shown beside how many there are: those that a
/// reward gives, or else those that the player holds.
std::optional<std::string> DescribeStone(std::string_view code, std::optional<int64_t> count, bool countless) {
    // The suffix has to come off before the rest is read as a number: "12_ur" is hero 12 with the
    // UR count and texts.
    const bool isUR = code.ends_with(kURSuffix);
    if (isUR) code.remove_suffix(kURSuffix.size());
    const SessionData& session = SessionData::Instance();
    const int heroCode = Util::ToInt(code, -1);
    const auto hero = session.GetHeroCode(heroCode);
    if (!hero) return std::nullopt;
    if (!count && !countless) {
        count = isUR ? session.GetHeroStoneCount_UR(heroCode) : session.GetHeroStoneCount(heroCode);
    }
    const std::string name = GetString(isUR ? "LABEL_UR_ORB" : "LABEL_HERO_STONE_NAME", hero->hr_name());
    return Describe(name, count ? Text(ToText(*count)) : Text(),
                    GetString(isUR ? "LABEL_HERO_STONE_DESC_UR" : "LABEL_HERO_STONE_DESC", hero->hr_name()));
}

/// Nothing for a picture that does not speak for itself. Without a count, it names what the player holds, unless it is
/// to name none.
std::optional<std::string> DescribeSprite(std::string_view sprite, std::optional<int64_t> count, bool countless) {
    if (sprite.starts_with(kConsumablePrefix)) {
        return DescribeConsumable(Util::ToInt(sprite.substr(kConsumablePrefix.size()), -1), count, countless);
    }
    if (sprite.starts_with(kStonePrefix)) return DescribeStone(sprite.substr(kStonePrefix.size()), count, countless);

    const auto* currency = std::ranges::find(kCurrencies, sprite, &Currency::sprite);
    if (currency == std::end(kCurrencies)) return std::nullopt;
    SessionData& session = SessionData::Instance();
    // A given count wins, then countless, and only then is the player's own amount read through
    // the member pointer: "Icon_Gold" reads `pl_coin`.
    const Text amount = count ? Text(ToText(*count)) : countless ? Text() : (*session.PLAYER_INFO).*currency->amount;
    return Describe(session.GetItemName(currency->itemCode), amount, GetString(currency->description));
}

/// tooltip="STRING_ID" shows that text; tooltip="icon" describes the last sprite on or beneath the element, and
/// tooltip="prize" does so without a count.
const LayoutAttribute kTooltip("tooltip", [](LayoutElement& element) {
    TooltipLauncher& launcher = *element.Ensure<TooltipLauncher>();
    const std::string value = element.Get<std::string>("tooltip", "");
    if (value != "icon" && value != "prize") {
        launcher.m_strText = element.String("tooltip");
        return;
    }
    launcher.m_bCountless = value == "prize";
    // The search for sprites is put off until the element is placed. The last one found is kept,
    // and with none the launcher has no sprite to describe.
    element.WhenPlaced([&element, &launcher] {
        const auto sprites = element.GetNode().GetComponentsInChildren<Sprite>();
        if (!sprites.empty()) launcher.m_ItemSprite = sprites.back();
    });
});

}  // namespace

void TooltipLauncher::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ItemCategory, m_strText, m_bAlignLeft);
    BIND_OPTIONAL(layout, m_ItemSprite);
}

void TooltipLauncher::Awake() {
    // A touch area that the element already has is shared, and the handlers are added to it. A new
    // one takes its size from the layout if the node has no widget.
    Ref<TouchArea> area = GetComponent<TouchArea>();
    if (!area) {
        area = GetNode().AddComponent<TouchArea>();
        if (!GetComponent<Widget>()) area->SetSize(Layouts::SizeOf(GetNode()));
    }
    area->onPress.Add(WhileAlive([this] { OnShowToolTip(); }));
    // A press that turns into a drag, such as scrolling a list, takes the tooltip away.
    area->onDragStart.Add(WhileAlive([this] { OnHideToolTip(); }));
    area->onRelease.Add(WhileAlive([this] { OnHideToolTip(); }));
}

void TooltipLauncher::OnDisable() {
    OnHideToolTip();
}

void TooltipLauncher::ShowCount(const Node& node, int64_t count) {
    // A node without a launcher is passed over. The count is used from the next press on, in place
    // of what the player holds.
    if (const Ref<TooltipLauncher> launcher = node.GetComponentInChildren<TooltipLauncher>()) {
        launcher->m_nCount = count;
    }
}

void TooltipLauncher::SetEmpty() {
    m_ItemCategory = eItemCategory::None;
    m_strText.clear();
}

void TooltipLauncher::OnShowToolTip() {
    if (m_ItemSprite) {
        m_ItemCategory = eItemCategory::None;
        // Worked out at each press, so a changed sprite or amount shows. A sprite that cannot be
        // described leaves `m_strText` as it is.
        m_strText = DescribeSprite(m_ItemSprite->SpriteName(), m_nCount, m_bCountless).value_or(m_strText);
    }
    m_bLaunching = true;
    MainScene::Instance().m_Tooltip->ShowToolTip(*this);
}

void TooltipLauncher::OnHideToolTip() {
    // Only the launcher that has opened the tooltip hides it, so disabling another one does not
    // close it. The scene may be gone already when this runs from `OnDisable`.
    if (!std::exchange(m_bLaunching, false) || !MainScene::Exists()) return;
    // A tooltip that has not been built has nothing to hide, so it is left alone.
    if (MainScene::Instance().m_Tooltip.IsBuilt()) MainScene::Instance().m_Tooltip->HideToolTip();
}

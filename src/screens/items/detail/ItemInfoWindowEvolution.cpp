// Evolution, its last five steps, and the steps that only a shield takes beyond them.

#include "data/rules/ItemRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/detail/SendUnderHammer.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/labels/PriceLabel.h"

namespace {

using ItemRules::EvolutionStage;
using ItemRules::kPlainEvolutions;

// The first change of look is counted out of this many steps; LookProgress numbers the later ones
// differently.
constexpr int kStepsPerMilestone = 5;

/// The way to the next look, which rings and pendants never change.
std::string LookProgress(const CItemData& item) {
    const int step = item.im_evolution_i();
    const bool jewellery = item.ITEM_TYPE() == eEquipItemType::Ring || item.ITEM_TYPE() == eEquipItemType::Pendant;
    if (jewellery || step >= kPlainEvolutions) return "";
    // Step 3 reads " 3/5". From step 5 the count starts again at 1, because 4 is taken off: step 5
    // reads " 1/6" and step 7 reads " 3/6". The leading space parts it from the item's name.
    return step < kStepsPerMilestone ? fmt::format(" {}/5", step) : fmt::format(" {}/6", step - 4);
}

/// Empty for an ordinary item before its last steps.
std::string SpecialEffect(const CItemData& item, const ItemCode& row) {
    const int step = item.im_evolution_i();
    const int option = ItemRules::LastEvolutionOption(item, row);
    // An option earned by the last steps takes precedence over the text for special items. If its
    // row is not found, the code falls through to that text, which is empty for an ordinary item.
    if (option > 0 && step >= kPlainEvolutions) {
        const auto optionRow = SessionData::Instance().GetItemOptionCode(option);
        const int points = ItemRules::LastEvolutionPoints(step);
        if (optionRow) return fmt::format("{} +{}%", optionRow->im_option_name(), points);
    }
    return item.IsSpecial() ? GetString("LABEL_ITEM_EVOLUTION_SP", ItemRules::EvolutionFireChance(item)) : "";
}

}  // namespace

void ItemInfoWindow::BindEvolution(Binder& layout) {
    BIND_FIELDS(layout, m_ItemEvolutionWeaponSprite, m_ItemEvolution1, m_ItemEvolution2, m_ItemEvolution3,
                m_ItemEvolution_Special, m_EvolutionArea, m_TransformArea, m_EvolutionArea_Empty,
                m_ItemEvolutionItemSprite, m_ItemEvolutionPrice_Item, m_ItemEvolutionPrice_Cash,
                m_ItemEvolutionItemSprite_Rest, m_ItemEvolutionItemLabel_Rest, m_ShieldExtraArea, m_ShieldExtraTitle,
                m_ShieldExtraDesc, m_ShieldExtraItem, m_ShieldExtraButton, m_ShieldExtraMax);
    BIND_ACTIONS(layout, OnEvolution_Item, OnEvolution_Cash);
}

// Shows the areas that belong to the item's stage, then fills them. Transform is the one stage
// that lights two areas, the evolution area and the transform area inside the same page;
// ShieldExtra and Complete light one each.
void ItemInfoWindow::UpdateEvolution() {
    const ItemCode& row = Row();
    const EvolutionStage stage = ItemRules::StageOf(*m_ItemData, row);
    m_EvolutionArea->SetActive(stage == EvolutionStage::Evolve || stage == EvolutionStage::Transform);
    m_TransformArea->SetActive(stage == EvolutionStage::Transform);
    m_ShieldExtraArea->SetActive(stage == EvolutionStage::ShieldExtra);
    m_EvolutionArea_Empty->SetActive(stage == EvolutionStage::Complete);
    m_ItemEvolutionWeaponSprite->SetSprite(SessionData::GetItemObjectIcon(m_ItemData));
    ShowEvolutionEffects(row);
    ShowEvolutionPrices(row);
    // The shield texts are filled just for their own stage, since their area is hidden in the
    // others.
    if (stage == EvolutionStage::ShieldExtra) ShowShieldExtra(row);
}

void ItemInfoWindow::ShowEvolutionEffects(const ItemCode& row) {
    const CItemData& item = *m_ItemData;
    const int step = item.im_evolution_i();
    // The label counts towards the last step this item can reach: kMaxEvolution if it can
    // transform, otherwise kPlainEvolutions.
    const int lastStep = ItemRules::CanTransform(item, row) ? CItemData::kMaxEvolution : kPlainEvolutions;
    const std::string name = SessionData::Instance().GetItemName(m_ItemData, false);
    m_ItemEvolution1->SetText(fmt::format("{}{} ({}/{})", name, LookProgress(item), step, lastStep));
    m_ItemEvolution2->SetText(GetString("LABEL_EVOLUTION_RATIO", ItemRules::EvolutionBonusPercent(step)));
    m_ItemEvolution3->SetText(Util::Format(row.im_evolution_text(), ItemRules::EvolutionEffect(item)));

    const std::string special = SpecialEffect(item, row);
    m_ItemEvolution_Special->SetText(special);
    // Hidden when there is no text, so that an ordinary item shows no blank line.
    m_ItemEvolution_Special->SetActive(!special.empty());
}

// An evolution can be paid for with goods or with cash, and each price is shown against what the
// player owns of it. The goods' code also picks both icons, so price, icon and stock refer to the
// same item.
void ItemInfoWindow::ShowEvolutionPrices(const ItemCode& row) {
    const SessionData& session = SessionData::Instance();
    const ItemRules::Choice price = ItemRules::EvolutionPrice(*m_ItemData, row);
    const int owned = session.GetConsumableItemCount(price.goods.code);
    PriceLabel::Show(*m_ItemEvolutionPrice_Item, price.goods.count, owned);
    PriceLabel::Show(*m_ItemEvolutionPrice_Cash, price.cash, session.PLAYER_INFO->CASH());
    m_ItemEvolutionItemSprite->SetSprite(session.GetItemIcon(price.goods.code));
    m_ItemEvolutionItemSprite_Rest->SetSprite(session.GetItemIcon(price.goods.code));
    m_ItemEvolutionItemLabel_Rest->SetText(Util::ToNumber(owned));
}

void ItemInfoWindow::ShowShieldExtra(const ItemCode& row) {
    const int extra = m_ItemData->im_shield_extra_i();
    const ItemRules::Cost stones = ItemRules::EvolutionPrice(*m_ItemData, row).goods;
    m_ShieldExtraTitle->SetText(GetString("LABEL_SHIELD_EXTRA_TITLE", extra));
    // The description takes twice the number of extra steps: with 3 taken, it is given 6.
    m_ShieldExtraDesc->SetText(GetString("LABEL_SHIELD_EXTRA_DESC", 2 * extra));
    PriceLabel::Show(*m_ShieldExtraItem, stones.count, SessionData::Instance().GetConsumableItemCount(stones.code));
    // The button and the maximum mark are exact opposites, so one of the two is visible at any
    // count.
    m_ShieldExtraButton->SetActive(extra < ItemRules::kMaxShieldExtra);
    m_ShieldExtraMax->SetActive(extra >= ItemRules::kMaxShieldExtra);
}

// Below kMaxEvolution the ordinary question is asked, and from there on the one for shields; each
// has a flag of its own. The lambdas keep the pointer and not the text, so `mode` must still be
// valid when the question is answered, as a string literal is.
void ItemInfoWindow::EvolutionItemInfo(const char* mode) {
    if (m_ItemData->im_evolution_i() < CItemData::kMaxEvolution) {
        return AskThen(m_bEvolutionItemAsk, "#MSG_EVOLUTION_CONFIRM", [this, mode] { SendEvolutionItem(mode); });
    }
    AskThen(m_bEvolutionShieldAsk, "#MSG_EVOLUTION_CONFIRM_SHIELD", [this, mode] {
        // Once the shield question is switched off, the ordinary one is switched off with it. The
        // reverse does not hold: the branch above leaves the shield's flag alone.
        if (!m_bEvolutionShieldAsk) m_bEvolutionItemAsk = false;
        SendEvolutionItem(mode);
    });
}

// Sends the evolution with the hammer placed over the weapon's picture. The handler runs when
// SendUnderHammer reveals a successful reply, so the new step stays hidden until then.
void ItemInfoWindow::SendEvolutionItem(const char* mode) {
    CEvolutionItemInfo request;
    request.m_nItemSID = ToText(m_nItemSID);
    request.m_strMode = mode;
    SendUnderHammer(&Server::EvolutionItem, request, m_ItemEvolutionWeaponSprite->GetNode(),
                    [this](const CEvolutionItemInfoResultData& reply) {
                        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
                        // Step and costume are stored before ShowUpgrade, since whatever it draws
                        // from the item must find the new values there.
                        m_ItemData->im_evolution = reply.im_evolution;
                        m_ItemData->im_costume = reply.im_costume;
                        ShowUpgrade();
                        Util::CreatePrefab("Effect/EnchantEffect", m_ItemEvolutionWeaponSprite->GetNode());
                        AudioPlayer::Instance().LevelUpHero();
                    });
}

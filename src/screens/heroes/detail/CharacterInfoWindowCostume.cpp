// The hero's look, and the options that come with it.

#include <cmath>

#include "data/tables/rows/ItemOptionCode.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/labels/PriceLabel.h"
#include "shell/message/MessageBox.h"

using UpgradeRules::kCostumeOptions;
using UpgradeRules::kFirstHiddenCostume;

namespace {

/// By `eCostumeItemType`.
constexpr const char* kPaymentModes[] = {"STONE", "CASH", "ITEM"};

// Slots count from 1, so 0 means that no option is locked.
int LockedSlot(const CHeroData& hero) {
    return Util::ToInt(hero.hr_slot, 0);
}

// Brings the hero in line with the server's reply. Kept options are left untouched; otherwise the
// new ones overwrite the slots from 1 upwards, and any beyond `kCostumeOptions` are dropped.
void Dress(CHeroData& hero, const CChangeCostumeInfoResultData& reply) {
    const int newOptions = reply.keep_option == "1" ? 0 : std::min(Count(reply.COSTUME_INFO), kCostumeOptions);
    for (int index = 0; index < newOptions; ++index) {
        const auto& option = reply.COSTUME_INFO[index];
        // `CostumeOption` gives access to the hero's own type and value fields, so assigning the
        // pair writes into the hero. List index 0 belongs to slot 1.
        UpgradeRules::CostumeOption(hero, index + 1) = std::pair(option->hr_option_type, option->hr_option_value);
    }
    hero.hr_costume = reply.hr_costume;

    SessionData& session = SessionData::Instance();
    if (reply.HERO_STONE) session.SetHeroStone({reply.HERO_STONE});
    session.m_bCheckNewHero = false;
}

}  // namespace

void CharacterInfoWindow::BindCostume(Binder& layout) {
    BIND_FIELDS(layout, m_CostumeSprite, m_BlindCostume, m_CostumeLeftButton, m_CostumeRightButton, m_CostumeDescLabel);
    BIND_FIELDS(layout, m_CostumeEmptyArea, m_CostumeStatArea, m_CostumeStatIcon, m_CostumeStatList);
    BIND_FIELDS(layout, m_CostumeStoneLabel, m_CostumeCashLabel, m_CostumeCurrentPower);
    BIND_FIELDS(layout, m_ChangeCostumeButton_Cash, m_ChangeCostumeButton_Item);
    BIND_ACTIONS(layout, OnNextCostume, OnPrevCostume, OnChangeBaseCostume, LockCostume);
    BIND_ACTIONS(layout, OnChangeCostume, OnChangeCostume_Cash, OnChangeCostume_Item);
}

void CharacterInfoWindow::SetCostume() {
    // The hidden looks share one place in the row; while one is worn, a further place offers another.
    const int worn = m_HeroData->hr_costume_i();
    // If the first hidden number were 5, a hero wearing 2 would start at 2 with a highest of 5,
    // and one wearing 7 would start at 5 with a highest of 6.
    m_nCurrentCostume = std::min(worn, kFirstHiddenCostume);
    m_nCostumeMax = worn < kFirstHiddenCostume ? kFirstHiddenCostume : kFirstHiddenCostume + 1;

    // The figure uses the number really worn, not the capped one, so a hidden look is drawn as
    // itself.
    m_Animator->SetLibrary(SessionData::GetCharacterPrefabPath(m_HeroCode->hr_type_e(), m_nHeroCode, worn));
    m_Animator->Play("Idle_Down");

    // The first option stands for all: without it the whole list gives way to the empty notice.
    const bool hasOptions = Util::ToInt(m_HeroData->hr_option_type1, 0) > 0;
    m_CostumeEmptyArea->SetActive(!hasOptions);
    m_CostumeStatArea->SetActive(hasOptions);
    for (int slot = 1; slot <= kCostumeOptions; ++slot) SetCostumeOption(slot);
    m_CostumeDescLabel->SetText(GetString(m_HeroCode->IsLeader() ? "LABEL_COSTUME_DESC" : "LABEL_COSTUME_DESC_MON"));
}

// Slots count from 1 while the icon and label arrays count from 0. A slot whose type has no option
// row is hidden, and the early return keeps the null row from being read.
void CharacterInfoWindow::SetCostumeOption(int slot) {
    const auto [type, value] = UpgradeRules::CostumeOption(*m_HeroData, slot);
    const Shared<ItemOptionCode> option = SessionData::Instance().GetItemOptionCode(Util::ToInt(type, 0));
    Sprite& icon = *m_CostumeStatIcon[slot - 1];
    Label& label = *m_CostumeStatList[slot - 1];
    icon.SetActive(option != nullptr);
    label.SetActive(option != nullptr);
    if (!option) return;

    const bool locked = slot == LockedSlot(*m_HeroData);
    icon.SetSprite(locked ? "Icon_Lock" : "Icon_Unlock");
    icon.SetColor(locked ? Color::Green : Color::White);
    icon.SetMaterial(locked ? Material::Normal : Material::Grey);
    // Values are stored in tenths of a percent, so 125 stands for 12.5%.
    label.SetText(fmt::format("{} +{}%", option->im_option_name(), Util::ToFloatText(Util::ToFloat(value, 0) / 10)));
}

void CharacterInfoWindow::UpdateCostumeArea() {
    // True on the shared hidden place while a hidden look is worn. With a first hidden number of 5
    // and 7 worn, place 5 shows look 7 openly and place 6 is covered; with 2 worn, place 5 is the
    // covered one.
    const bool isWornLook = m_nCurrentCostume == kFirstHiddenCostume && m_nCostumeMax > kFirstHiddenCostume;
    const bool covered = m_nCurrentCostume >= kFirstHiddenCostume && !isWornLook;
    m_BlindCostume->SetActive(covered);
    m_CostumeSprite->SetActive(!covered);
    const int look = isWornLook ? m_HeroData->hr_costume_i() : m_nCurrentCostume;
    m_CostumeSprite->SetSprite(SessionData::GetCharacterSpriteName(m_nHeroCode, look));
    m_CostumeLeftButton->SetActive(m_HeroCode->IsLeader());
    m_CostumeRightButton->SetActive(m_HeroCode->IsLeader());
    ShowCostumePrice();

    // The second sum leaves the hero's true stats behind.
    const float plain = m_HeroData->CalcCP(false, false);
    const float dressed = m_HeroData->CalcCP(false, true);
    // The gain is rounded down, so it is not overstated: 2000 plain and 2250 dressed give 12.5,
    // shown as +12%.
    m_CostumeCurrentPower->SetText(fmt::format("{}: {} ([00FF00]+{}%[-])", GetString("LABEL_HERO_SORT_CP"),
                                               Util::ToNumber(ToInt64(dressed)),
                                               ToInt32(std::floor(dressed / plain * 100 - 100))));
}

// Depends on the costume being browsed, so it runs again at each step of the arrows. A ticket in
// the inventory swaps the cash button for the ticket button; the two are not offered together.
void CharacterInfoWindow::ShowCostumePrice() {
    const SessionData& session = SessionData::Instance();
    const bool hasTicket = session.GetConsumableItemCount(UpgradeRules::kCostumeTicket) > 0;
    m_ChangeCostumeButton_Item->SetActive(hasTicket);
    m_ChangeCostumeButton_Cash->SetActive(!hasTicket);

    const bool locked = LockedSlot(*m_HeroData) > 0;
    // The cost is worked out twice, at ratio 1 and at the event's ratio, so that the cash label
    // can set the sale price against the listed one.
    const auto listed = UpgradeRules::CostumeCost(m_nCurrentCostume, locked, 1);
    const auto cost = UpgradeRules::CostumeCost(m_nCurrentCostume, locked, session.GetEventRatio("COSTUME"));
    PriceLabel::Show(*m_CostumeStoneLabel, cost.m_nHeroStones, m_nHeroStoneCnt);
    PriceLabel::ShowSale(*m_CostumeCashLabel, cost.m_nCash, listed.m_nCash, session.PLAYER_INFO->CASH());
}

void CharacterInfoWindow::OnNextCostume() {
    // Costume numbers start at 1, so stepping past the highest returns to 1, not 0.
    if (++m_nCurrentCostume > m_nCostumeMax) m_nCurrentCostume = 1;
    UpdateCostumeArea();
}

void CharacterInfoWindow::OnPrevCostume() {
    if (--m_nCurrentCostume < 1) m_nCurrentCostume = m_nCostumeMax;
    UpdateCostumeArea();
}

// A hero that is not a leader gets a plain question and cannot keep its options. A leader's box
// has a tick for keeping them, which arrives as `OK_OPTION`; any answer other than the two OK ones
// buys nothing.
void CharacterInfoWindow::ChangeCostume(eCostumeItemType payment) {
    MainScene& scene = MainScene::Instance();
    if (!m_HeroCode->IsLeader()) {
        scene.Confirm("#MSG_COSTUME_CHANGE_MON", [this, payment] { BuyCostume(payment, false); });
        return;
    }

    const auto onAnswer = [this, payment](eMessageBoxResultType answer) {
        const bool keepOptions = answer == eMessageBoxResultType::OK_OPTION;
        if (keepOptions || answer == eMessageBoxResultType::OK) BuyCostume(payment, keepOptions);
    };
    const char* question = m_nCurrentCostume < kFirstHiddenCostume ? "#MSG_COSTUME_CHANGE1" : "#MSG_COSTUME_CHANGE2";
    scene.ShowMessageBox(question, eMessageBoxType::OKCANCEL_CHK_OPTION, "", onAnswer)
        .AddCustomCheckBox("[FF0000]" + GetString("LABEL_COSTUME_CHANGE_OP") + "[-]");
}

void CharacterInfoWindow::BuyCostume(eCostumeItemType payment, bool keepOptions) {
    // Keeping the options while buying the visible look already worn would change nothing, so it
    // is refused. Wearing 2 and browsing 2, the purchase goes through without the tick, for new
    // options. Hidden places are exempt, since their number does not say which look will come.
    if (keepOptions && m_nCurrentCostume < kFirstHiddenCostume && m_nCurrentCostume == m_HeroData->hr_costume_i()) {
        MainScene::Instance().ShowMessageBox("#MSG_COSTUME_CHANGE_ERR");
        return;
    }
    // The enum value is the index into `kPaymentModes`, so the two must keep the same order.
    ChangeCostumeInfo(kPaymentModes[static_cast<int>(payment)], keepOptions ? 1 : 0);
}

void CharacterInfoWindow::OnChangeBaseCostume() {
    MainScene::Instance().Confirm("#MSG_CHANGE_BASE_COSTUME", [this] { ChangeCostumeInfo("BASE", 1); });
}

void CharacterInfoWindow::LockCostume(int slot) {
    // One field holds the lock, so locking a slot replaces the earlier lock. With slot 2 locked,
    // tapping 2 unlocks it, and tapping 1 moves the lock to 1.
    slot == LockedSlot(*m_HeroData) ? ChangeCostumeInfo("UNLOCK", 0) : ChangeCostumeInfo("LOCK", slot);
}

// What `keepOption` means depends on the mode: for "LOCK" it is the slot number, for "UNLOCK" 0,
// and otherwise 1 or 0 for keeping the options or not.
void CharacterInfoWindow::ChangeCostumeInfo(const std::string& mode, int keepOption) {
    CChangeCostumeInfo request;
    request.m_nHeroSID = ToText(m_nHeroSID);
    request.m_nCostume = ToText(m_nCurrentCostume);
    request.m_nKeepOption = ToText(keepOption);
    request.m_strMode = mode;
    // The hero is captured so that the reply changes the one it was asked for, even if the page
    // has moved on. The redraw then shows whichever hero is current.
    const auto onReply = [this, hero = m_HeroData, mode, keepOption](const CChangeCostumeInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        if (mode == "LOCK" || mode == "UNLOCK") {
            // The lock is taken from the request, not the reply; `Dress` must not run here, as it
            // would also overwrite the costume.
            hero->hr_slot = ToText(keepOption);
        } else {
            Dress(*hero, reply);
        }
        Redraw();
    };
    Send(&Server::ChangeCostume, request, onReply);
}

// What is written on and around an event's banner.

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/records/mail/CEventData_Label.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "screens/progress/events/EventWindow.h"

namespace {

/// No list of labels is this short.
constexpr size_t kBlankLabelsLength = 20;
constexpr Color kInk{0.22f, 0.13f, 0.2f, 1};

// Written in the device's local time with padding: 5 March 2024, 9:07 becomes "2024-03-05
// (09:07)".
std::string ToDateText(const Text& timestamp) {
    const DateTime date = TimeManager::LocalDateTimeFromUnixTimestamp(Util::ToLong(timestamp, -1));
    return fmt::format("{:04}-{:02}-{:02} ({:02}:{:02})", date.Year, date.Month, date.Day, date.Hour, date.Minute);
}

// Colour "ff0000" and text "Sale" give "[ff0000]Sale[-]".
std::string Coloured(const Text& colour, const std::string& text) {
    return fmt::format("[{}]{}[-]", colour, text);
}

Vec2 ToPoint(const Text& x, const Text& y) {
    return {Util::ToFloat(x, -1), Util::ToFloat(y, -1)};
}

// The search resumes behind the inserted value, so a value that contains the mark is not replaced
// again: "%s" by "%s!" in "a%s" gives "a%s!" and stops. The mark must not be empty, since an empty
// one is found at every position.
std::string Replaced(std::string text, std::string_view mark, std::string_view value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

// Alignment and pivot change together, so the label's x is its left edge for LEFT and its right
// edge for RIGHT. Other values keep what the layout set.
void Align(Label& label, const Text& side) {
    if (side != "LEFT" && side != "RIGHT") return;
    const bool left = side == "LEFT";
    label.SetAlign(left ? TextAlign::Left : TextAlign::Right);
    label.SetPivot({left ? 0.0f : 1.0f, 0.5f});
}

}  // namespace

// Runs when an event is shown and again once prices arrive, so each step has to replace its
// earlier result rather than add to it.
void EventWindow::UpdateExtraData() {
    const CEventData& event = *m_hEventData;
    m_NewBadge->SetActive(!SessionData::Instance().IsReadEvent(Util::ToLong(event.ev_sid, -1)));
    m_ExpireDateLabel->SetText(ToDateText(event.ev_startdate) + " ~ " + ToDateText(event.ev_enddate));
    ShowPrice();
    ShowDescriptions();
    ShowPurchaseCounter();
}

void EventWindow::ShowPrice() {
    const CEventData& event = *m_hEventData;
    const int size = Util::ToInt(event.ev_pricesize, -1);
    // Cleared first, so that the previous event's price cannot remain when no product matches.
    m_PriceLabel->SetText("");
    m_PriceLabel->SetActive(size > 0 && event.ev_place != "BUYITEM");
    if (size <= 0) return;

    m_PriceLabel->GetNode().SetPosition(ToPoint(event.ev_pricex, event.ev_pricey));
    m_PriceLabel->SetFontSize(size);
    // There is no break: if several products share the code, the last one's price stays.
    for (const auto& product : SessionData::Instance().PAYMENT_ITEM_LIST) {
        if (product->pi_code != event.ev_item) continue;
        m_PriceLabel->SetText(Coloured(event.ev_pricecolor, product->GetPrice()));
    }
}

void EventWindow::ShowDescriptions() {
    // Comes before the early return, or an event without labels would keep those of the event
    // before it.
    m_LabelArea->DestroyChildren();
    const std::string& json = m_hEventData->ev_labels.Str();
    if (json.size() <= kBlankLabelsLength) return;

    std::vector<CEventData_Label> descriptions;
    // The whole list is read before any label is made, so unreadable text costs the banner all its
    // labels but nothing else.
    try {
        Json::ReadInto(json, descriptions);
    } catch (const std::exception& error) {
        return Log::Warning("Cannot read the labels of event {}: {}", m_hEventData->ev_sid, error.what());
    }
    for (const CEventData_Label& description : descriptions) AddDescription(description);
}

void EventWindow::AddDescription(const CEventData_Label& description) {
    // The size is a percentage: "150" gives 1.5. Zero or a negative size skips the label.
    const float scale = Util::ToFloat(description.ev_descsize, -1) / 100;
    if (scale <= 0) return;

    // The text carries a line break as a backslash and an n, which become one real newline.
    std::string text = Replaced(description.ev_desctext, "\\n", "\n");
    if (!description.ev_param.IsEmpty()) text = Replaced(text, "%s", description.ev_param.Str());

    // The letters grow and the box does not, so that no text leaves the banner.
    Label& label = *Layouts::Instantiate<Label>("UI/EventDescLabel", *m_LabelArea);
    label.SetText(Coloured(description.ev_desccolor, text));
    label.SetFontSize(label.FontSize() * scale);
    label.GetNode().SetPosition(ToPoint(description.ev_descx, description.ev_descy));
    Align(label, description.ev_desctype);

    // The effect grows with the letters: size 2 at 150 percent gives an outline distance of 3 or a
    // shadow offset of {3, -3}.
    const float distance = Util::ToFloat(description.ev_texteffect_size, 0) * scale;
    if (description.ev_texteffect_type == "OUTLINE") label.SetOutline(kInk, distance);
    if (description.ev_texteffect_type == "SHADOW") label.SetShadow(kInk, {distance, -distance});
}

void EventWindow::ShowPurchaseCounter() {
    const CEventData& event = *m_hEventData;
    const auto& purchases = SessionData::Instance().PURCHASE_INFO;
    m_ProgressObject->SetActive((event.ev_place == "PACKAGE" || event.ev_place == "BUYITEM") && !purchases.IsNull());

    // An event without a purchase record counts as "0"; two bought with an ev_cnt of 5 reads
    // "2/5".
    const auto record = std::ranges::find_if(purchases, [&](const auto& each) { return each->ev_sid == event.ev_sid; });
    const std::string bought = record == purchases.end() ? "0" : (*record)->ep_cnt.Str();
    m_ProgressLabel->SetText(bought + "/" + event.ev_cnt.Str());
}

#include "shell/labels/PriceLabel.h"

#include "data/Util.h"
#include "engine/widgets/Label.h"

namespace PriceLabel {
namespace {

constexpr Color kTooDear = Color::FromRgb(0xFF5A52);

}  // namespace

void Show(Label& label, int64_t price, int64_t balance) {
    label.SetText(Util::ToUnit(price));
    // A balance equal to the price is enough and stays white.
    label.SetColor(balance < price ? kTooDear : Color::White);
}

void ShowSale(Label& label, int64_t price, int64_t listed, int64_t balance) {
    Show(label, price, balance);
    // Show must run first, as its text is read back here. A price of 80 listed at 100 gets 100
    // appended.
    if (listed > price) label.SetText(fmt::format("{} [sup][ff0000][s]{}[-][-]", label.GetText(), listed));
}

}  // namespace PriceLabel

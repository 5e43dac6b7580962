#pragma once

#include <cstdint>

class Label;

/// Prices on labels of the `light` or `caption` style.
namespace PriceLabel {

/// White, or red while the player has less than the price.
void Show(Label& label, int64_t price, int64_t balance);
/// The same; a `listed` price that is higher follows it, small and struck out.
void ShowSale(Label& label, int64_t price, int64_t listed, int64_t balance);

}  // namespace PriceLabel

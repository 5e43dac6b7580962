#include "data/records/item/CConsumableItemData.h"

namespace {

constexpr int kLastNormalCode = 10700;
// Keys and tickets: special, but spent rather than traded in.
constexpr int kFirstTicketCode = 10900;
constexpr int kLastTicketCode = 10950;

}  // namespace

eConsumableType CConsumableItemData::ITEM_TYPE() const {
    return im_code_i() <= kLastNormalCode ? eConsumableType::Normal : eConsumableType::Special;
}

bool CConsumableItemData::IsExchanger() const {
    const int code = im_code_i();
    return code > kLastNormalCode && (code < kFirstTicketCode || code > kLastTicketCode);
}

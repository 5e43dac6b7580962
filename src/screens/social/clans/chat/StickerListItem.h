/*
 * Declares a cell that remembers its sticker number and callback, so that a tap can pass the one
 * to the other.
 */
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Sprite;

/// One sticker on the sheet.
class StickerListItem : public Component {
public:
    void SetIdx(int sticker, std::function<void(int)> onSelect);

    void Bind(Binder& layout) override;

private:
    void OnSelectSticker() { Invoke(m_hDelegate, m_nStickerIdx); }

    Ref<Sprite> m_StickerIcon;
    std::function<void(int)> m_hDelegate;
    int m_nStickerIdx = 0;
};

#include "screens/heroes/HeroDetail.h"

void ShowHeroDetail(int64_t heroSid, const std::vector<Shared<CHeroData>>& neighbours, Action onClose) {
    // TODO(heroes): SetHeroNavigatorList and ShowCharacterInfoWindow of m_CharacterInfoWindow; onClose when it closes.
    Invoke(onClose);
}

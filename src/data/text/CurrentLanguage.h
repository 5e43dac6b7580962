#pragma once

#include "data/enums/LanguageType.h"
#include "data/text/FormatArg.h"

/// The language that the player reads, for headers that cannot include the session store.
namespace CurrentLanguage {

LanguageType Get();
std::string GetString(const Text& id, const FormatArgs& values = {});

inline bool IsKorean() {
    return Get() == LanguageType::Korean;
}

}  // namespace CurrentLanguage

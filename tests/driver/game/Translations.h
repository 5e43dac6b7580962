#pragma once

#include "data/enums/LanguageType.h"

class Phrasebook;

/// Adds every string and table text of the built content, in that language.
void LearnTranslations(Phrasebook& phrasebook, LanguageType language);

#pragma once

/// Which script's letter forms a text prefers; whatever that font lacks comes from the others.
enum class Font { Global, Korean, Japanese, ChineseSimplified, ChineseTraditional, Thai };

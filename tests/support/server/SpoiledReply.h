#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"

/// The ways in which a faulty relay spoils a reply. The first three break the digest; the rest are signed again, so
/// that they pass it and must be caught, or borne, by whatever reads the reply next.
enum class Spoil { WrongDigest, NotJson, CutShort, HugeNumbers, NegativeNumbers, NumberForText };
constexpr int kWaysToSpoil = 6;

/// What the relay hands on in place of `reply`, a signed JSON object. `salt` signs it again where the way asks for
/// that; `random` chooses where the spoiling falls.
std::string SpoilReply(std::string reply, Spoil way, Random& random, std::string_view salt);

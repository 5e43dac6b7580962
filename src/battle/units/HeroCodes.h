#pragma once

/// The heroes that have battle rules of their own.
namespace HeroCodes {

inline constexpr int kBerrybop = 1;
inline constexpr int kDeath = 23;

inline constexpr int kWren = 76;
inline constexpr int kShade = 77;
inline constexpr int kMaud = 78;
inline constexpr int kDolly = 79;
inline constexpr int kToadflax = 80;
inline constexpr int kTuuli = 81;
inline constexpr int kPatch = 82;
inline constexpr int kLark = 83;
inline constexpr int kDynamo = 84;
inline constexpr int kJin = 85;

/// Partners have the codes below this one.
inline constexpr int kFirstLeader = 1000;
inline constexpr int kGarrick = 1000;
inline constexpr int kKestrel = 1001;
inline constexpr int kBrunna = 1002;
inline constexpr int kRowan = 1004;
inline constexpr int kFenna = 2000;
inline constexpr int kNeve = 2001;
inline constexpr int kAshka = 2002;
inline constexpr int kPascal = 2003;
inline constexpr int kMirabel = 3000;
inline constexpr int kCorvin = 3001;
inline constexpr int kNettie = 3002;

inline constexpr int kGravemaw = 10000;
inline constexpr int kMaelstrom = 10001;

/// The costume that comes with the top rarity.
inline constexpr int kURCostume = 8;

}  // namespace HeroCodes

/// The grades at which a partner opens its first, second and third bonus.
namespace PartnerGrade {

inline constexpr int kFirst = 1;
inline constexpr int kSecond = 4;
inline constexpr int kThird = 7;

}  // namespace PartnerGrade

#pragma once

/// The values for `Node::SetLayer`, from back to front. A node that is not told is on `Normal`.
namespace Layer {

inline constexpr int Back = 0;
inline constexpr int Ingame = 1;
inline constexpr int Normal = 2;
inline constexpr int Front = 3;
inline constexpr int Top = 4;

}  // namespace Layer

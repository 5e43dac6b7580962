#pragma once

/// How a picture is put on the screen: as it is, adding its light, or without its colours.
enum class Material { Normal, Additive, Grey };

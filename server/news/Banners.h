#pragma once

#include <string>

namespace server {

class World;

/// Where this server offers the picture "Banner_<name>" of the game's art.
std::string BannerUrl(const World& world, const std::string& name);

}  // namespace server

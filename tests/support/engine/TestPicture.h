#pragma once

#include "engine/draw/Pictures.h"
#include "engine/system/Files.h"

/// Writes `image` into the data folder and makes it a named picture of one layout unit to a pixel.
inline PicturePtr AddTestPicture(const std::string& name, const Image& image, Picture::Borders borders = {}) {
    const std::string path = Files::DataFolder() + "/" + name + ".png";
    Files::Write(path, image.ToPng());
    Pictures::Add(
        std::make_shared<const Picture>(name, path, Vec2(image.width, image.height), Vec2(0.5f, 0.5f), borders));
    return Pictures::Find(name);
}

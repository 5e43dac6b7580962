/*
 * Supplies a picture's pixels, either from the image it was made with or by reading its file anew
 * at each call.
 */
#include "engine/draw/Picture.h"

#include "engine/core/Log.h"
#include "engine/system/Files.h"

Picture::Picture(std::string name, std::string path, Vec2 size, Vec2 pivot, Borders borders)
    : m_strName(std::move(name)), m_strPath(std::move(path)), m_hSize(size), m_hPivot(pivot), m_hBorders(borders) {}

// The size comes from the member, as the argument has been moved from by then.
Picture::Picture(Image image) : m_hImage(std::move(image)), m_hSize(m_hImage.width, m_hImage.height) {}

Image Picture::Rasterise(float density) const {
    if (m_strPath.empty()) return m_hImage;
    std::optional<Image> image = Image::FromPng(Files::Read(m_strPath).value_or(""));
    if (!image) Log::Error("The picture \"{}\" cannot be read from {}", m_strName, m_strPath);
    // After a failed read the result is an image of 0 by 0 pixels.
    return std::move(image).value_or(Image());
}

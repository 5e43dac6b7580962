#pragma once

#include <string>
#include <string_view>

class LayoutElement;

/// The picture that an attribute names; empty when it is absent. An unknown picture is an error.
std::string ReadPictureName(LayoutElement& element, std::string_view attribute);

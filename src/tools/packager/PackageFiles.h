#pragma once
// Writing the files of a package: textures as PNG or JPEG and raw bytes, each into a folder made
// first. Every write logs what it writes and returns a failure with its reason.

#include <cstdint>
#include <span>
#include <string>

#include "engine/OperationResult.h"
#include "engine/render/Texture2D.h"

namespace Tintora::Tools::Packager {

// Logs "ColoringUtils.SaveTextureToPNG <path>", encodes (smallest file) and writes.
Engine::OperationResult SaveTextureToPNG(const Engine::Texture2D& texture, const std::string& path);
// Logs "ColoringUtils.SaveTextureToJPG <path>", encodes at the quality and writes.
Engine::OperationResult SaveTextureToJPG(const Engine::Texture2D& texture, const std::string& path, int quality);
// Creates the path's folder when needed and writes the bytes, replacing an existing file.
Engine::OperationResult SaveFile(std::span<const uint8_t> bytes, const std::string& path);

// Image optimisation and resizing are not available in this build: both log the error line and
// leave the file as written.
inline constexpr const char* ImageOptimisationUnavailable =
    "Image optimisation work only on Windows! Do not upload this pattern!";
void CompressImage(const std::string& path, const std::string& arguments);
void ResizeImage(const std::string& path, int width, int height);

}  // namespace Tintora::Tools::Packager

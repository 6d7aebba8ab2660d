/*
 * Encodes textures and writes bytes for the package. Both texture savers encode in memory and hand
 * the outcome to SaveEncoded, which passes good bytes on to SaveFile, so a texture that can't be
 * encoded never touches the disk. Failures travel back as results, except in the two image tools,
 * which only log.
 */
#include "tools/packager/PackageFiles.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"

namespace Tintora::Tools::Packager {
namespace {

Engine::OperationResult SaveEncoded(const Engine::ImageEncodeResult& encoded, const std::string& path) {
    // The codec knows only its own reason, so the path is added here.
    if (!encoded.ok) {
        const std::string error = "ColoringUtils : can't encode " + path + ": " + encoded.error;
        Engine::Log::Error(error);
        return Engine::OperationResult::Failure(error);
    }
    return SaveFile(encoded.bytes, path);
}

}  // namespace

Engine::OperationResult SaveTextureToPNG(const Engine::Texture2D& texture, const std::string& path) {
    Engine::Log::Info("ColoringUtils.SaveTextureToPNG " + path);
    return SaveEncoded(Engine::EncodePng(texture.Pixels(), Engine::PngMaxCompressionLevel), path);
}

Engine::OperationResult SaveTextureToJPG(const Engine::Texture2D& texture, const std::string& path, int quality) {
    Engine::Log::Info("ColoringUtils.SaveTextureToJPG " + path);
    return SaveEncoded(Engine::EncodeJpeg(texture.Pixels(), quality), path);
}

Engine::OperationResult SaveFile(std::span<const uint8_t> bytes, const std::string& path) {
    // The write needs an existing folder; a failure to make it is returned before any byte is
    // written.
    const Engine::FileResult folder = Engine::Files::CreateDirectories(std::filesystem::path(path).parent_path());
    if (!folder.ok) return folder;
    return Engine::Files::WriteBytesAtomic(path, bytes);
}

// Returns nothing, so a caller can't tell that the image is unchanged and carries on.
void CompressImage(const std::string& /*path*/, const std::string& /*arguments*/) {
    Engine::Log::Error(ImageOptimisationUnavailable);
}

void ResizeImage(const std::string& /*path*/, int /*width*/, int /*height*/) {
    Engine::Log::Error(ImageOptimisationUnavailable);
}

}  // namespace Tintora::Tools::Packager

#include "platform/ShareService.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "platform/share/Outbox.h"

namespace Tintora::Core::Platform {
namespace {

std::span<const uint8_t> TextBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The text, with the address on a line of its own after it when there is one.
std::string TextWithUrl(std::string_view text, std::string_view url) {
    std::string whole(text);
    if (!url.empty()) whole.append("\n").append(url);
    return whole;
}

bool WriteImage(const Engine::Texture2D& image) {
    const std::vector<uint8_t> jpeg = image.EncodeToJPG(DesktopShareService::ImageQuality);
    if (jpeg.empty()) {
        Engine::Log::Error("DesktopShareService: the image '" + image.Name() + "' could not be made a JPEG");
        return false;
    }
    const auto path = Outbox::Write(DesktopShareService::ImageFileName, jpeg);
    if (path) Engine::Log::Info("DesktopShareService: shared image " + path->string());
    return path.has_value();
}

}  // namespace

IShareService*& ShareServiceSlot() { return Engine::DefaultedSlot<IShareService, DesktopShareService>(); }

void DesktopShareService::Report(bool shared) {
    if (shared) {
        Completed().Raise();
    } else {
        Failed().Raise();
    }
}

void DesktopShareService::ShareText(std::string_view text, const Engine::Texture2D* image, std::string_view url) {
    const auto path = Outbox::Write(TextFileName, TextBytes(TextWithUrl(text, url)));
    if (path) Engine::Log::Info("DesktopShareService: shared text " + path->string());
    const bool imageShared = !image || WriteImage(*image);
    Report(path && imageShared);
}

void DesktopShareService::ShareFile(const std::filesystem::path& file, std::string_view name, std::string_view) {
    const auto bytes = Engine::Files::ReadBytes(file);
    if (!bytes) {
        Engine::Log::Error("DesktopShareService: can't share " + file.string() + ": " + bytes.error);
        Report(false);
        return;
    }
    // Shared under its name, keeping the file's kind when the name gives none.
    std::filesystem::path sharedName = name.empty() ? file.filename() : std::filesystem::path(name);
    if (!sharedName.has_extension()) sharedName += file.extension();
    const auto path = Outbox::Write(sharedName.string(), bytes.value);
    if (path) Engine::Log::Info("DesktopShareService: shared file " + path->string());
    Report(path.has_value());
}

}  // namespace Tintora::Core::Platform

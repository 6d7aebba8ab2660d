#pragma once
// The platform's share service: whether sharing is supported here, a text with an optional
// image, or a file, and the outcome of each share as an event (completed, cancelled by the
// player, failed). The program reaches it through CurrentShareService(), the desktop stand-in
// unless a test installs another for a scope (ScopedShareService).
//
// The desktop stand-in is supported, writes what is shared into the outbox (see
// share/Outbox.h): the text as a ".txt" file and the image as a JPEG beside it, or a copy of the
// file; it raises Completed when everything was written and Failed otherwise, before it returns.

#include <filesystem>
#include <string_view>

#include "engine/EventSource.h"
#include "engine/ScopedReplacement.h"

namespace Engine {
class Texture2D;
}

namespace Tintora::Core::Platform {

class IShareService {
public:
    virtual ~IShareService() = default;
    virtual bool IsSupported() const = 0;
    // image may be null; url may be empty.
    virtual void ShareText(std::string_view text, const Engine::Texture2D* image, std::string_view url) = 0;
    // name: what the file is called where it is shared; mimeType may be empty.
    virtual void ShareFile(const std::filesystem::path& file, std::string_view name, std::string_view mimeType) = 0;

    Engine::EventSource<>& Completed() { return _completed; }
    Engine::EventSource<>& Cancelled() { return _cancelled; }
    Engine::EventSource<>& Failed() { return _failed; }

private:
    Engine::EventSource<> _completed;
    Engine::EventSource<> _cancelled;
    Engine::EventSource<> _failed;
};

class DesktopShareService final : public IShareService {
public:
    static constexpr const char* TextFileName = "text.txt";
    static constexpr const char* ImageFileName = "image.jpg";
    static constexpr int ImageQuality = 100;

    bool IsSupported() const override { return true; }
    void ShareText(std::string_view text, const Engine::Texture2D* image, std::string_view url) override;
    void ShareFile(const std::filesystem::path& file, std::string_view name, std::string_view mimeType) override;

private:
    void Report(bool shared);
};

IShareService*& ShareServiceSlot();
inline IShareService& CurrentShareService() { return *ShareServiceSlot(); }
using ScopedShareService = Engine::ScopedReplacement<IShareService, &ShareServiceSlot>;

}  // namespace Tintora::Core::Platform

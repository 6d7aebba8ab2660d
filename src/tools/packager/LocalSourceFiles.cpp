/*
 * Reads a local file at once and wraps the outcome in a task, so the work is done before the
 * caller gets the task back. GetFileFromLocal reports a read through the matching callback as well
 * as through the task's value. The other fetches go through NotOffered and the cache methods
 * straight to LogNotOffered, so they share one error text that differs only in the operation's
 * name. No state is kept between calls.
 */
#include "tools/packager/LocalSourceFiles.h"

#include "engine/Log.h"
#include "engine/io/Files.h"

namespace Tintora::Tools::Packager {
namespace {

using namespace Core::Files;

constexpr std::string_view FileScheme = "file://";

void LogNotOffered(const char* operation) {
    Engine::Log::Error(std::string("LocalSourceFiles : ") + operation + " is not offered; only local files are read");
}

// T{} stands for nothing, such as an empty optional for the file fetches. The callbacks are not
// passed in, so neither is called and the caller sees the outcome in the task alone.
template <class T>
Engine::Task<T> NotOffered(const char* operation) {
    LogNotOffered(operation);
    return Engine::Tasks::FromResult(T{});
}

}  // namespace

// cacheGroup and cancellation play no part: this method caches nothing and does not stop a read
// that was asked for.
Engine::Task<std::optional<FileBytes>> LocalSourceFiles::GetFileFromLocal(std::string address, std::string /*cacheGroup*/,
                                                                         CancellationSourcePtr /*cancellation*/,
                                                                         SuccessCallback<FileBytes> success,
                                                                         FailedCallback failed) {
    const std::string path = address.starts_with(FileScheme) ? address.substr(FileScheme.size()) : address;
    Engine::FileRead<std::vector<uint8_t>> read = Engine::Files::ReadBytes(path);
    if (!read) {
        // Both callbacks are optional, so each is tested before its call. failed gets no reason.
        if (failed) failed();
        return Engine::Tasks::FromResult(std::optional<FileBytes>());
    }
    // Has to come before the return, which moves the bytes out of read and would leave the
    // callback without them.
    if (success) success(read.value);
    return Engine::Tasks::FromResult(std::optional<FileBytes>(std::move(read.value)));
}

Engine::Task<AudioClipPtr> LocalSourceFiles::GetAudioClipFromLocal(std::string, std::string, Engine::AudioEncoding,
                                                                   CancellationSourcePtr, SuccessCallback<AudioClipPtr>,
                                                                   FailedCallback) {
    return NotOffered<AudioClipPtr>("GetAudioClipFromLocal");
}
Engine::Task<AudioClipPtr> LocalSourceFiles::GetAudioClipFromUrl(std::string, std::string, Engine::AudioEncoding,
                                                                 CancellationSourcePtr, SuccessCallback<AudioClipPtr>,
                                                                 FailedCallback) {
    return NotOffered<AudioClipPtr>("GetAudioClipFromUrl");
}
Engine::Task<AudioClipPtr> LocalSourceFiles::GetAudioClipFromCdn(std::string, std::string, Engine::AudioEncoding,
                                                                 CancellationSourcePtr, SuccessCallback<AudioClipPtr>,
                                                                 FailedCallback) {
    return NotOffered<AudioClipPtr>("GetAudioClipFromCdn");
}
Engine::Task<TexturePtr> LocalSourceFiles::GetTextureFromLocal(std::string, std::string, CancellationSourcePtr,
                                                               SuccessCallback<TexturePtr>, FailedCallback, bool,
                                                               Engine::PixelSize, Engine::TextureSource) {
    return NotOffered<TexturePtr>("GetTextureFromLocal");
}
Engine::Task<TexturePtr> LocalSourceFiles::GetTextureFromUrl(std::string, std::string, CancellationSourcePtr,
                                                             SuccessCallback<TexturePtr>, FailedCallback, bool,
                                                             Engine::PixelSize, Engine::TextureSource) {
    return NotOffered<TexturePtr>("GetTextureFromUrl");
}
Engine::Task<TexturePtr> LocalSourceFiles::GetTextureFromCdn(std::string, std::string, CancellationSourcePtr,
                                                             SuccessCallback<TexturePtr>, FailedCallback, bool,
                                                             Engine::PixelSize, Engine::TextureSource) {
    return NotOffered<TexturePtr>("GetTextureFromCdn");
}
// T is the optional itself here, so the caller gets an empty optional and not a set one holding no
// bytes.
Engine::Task<std::optional<FileBytes>> LocalSourceFiles::GetFileFromUrl(std::string, std::string, CancellationSourcePtr,
                                                                       SuccessCallback<FileBytes>, FailedCallback) {
    return NotOffered<std::optional<FileBytes>>("GetFileFromUrl");
}
Engine::Task<std::optional<FileBytes>> LocalSourceFiles::GetFileFromCdn(std::string, std::string, CancellationSourcePtr,
                                                                       SuccessCallback<FileBytes>, FailedCallback) {
    return NotOffered<std::optional<FileBytes>>("GetFileFromCdn");
}

// The bytes are dropped, and with no return value the log line is the only sign of it.
void LocalSourceFiles::WriteToCache(const std::string&, const std::string&, FileBytes) { LogNotOffered("WriteToCache"); }
// The address is not looked at: the answer is an empty string for every one.
std::string LocalSourceFiles::CachedAssetPath(const std::string&) const {
    LogNotOffered("CachedAssetPath");
    return {};
}
void LocalSourceFiles::ClearCache() { LogNotOffered("ClearCache"); }

}  // namespace Tintora::Tools::Packager

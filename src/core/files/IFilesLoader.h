#pragma once
// The one way the game fetches files: raw bytes, textures and audio clips, from a path on the
// device ("file://"), from a full URL, or from the content CDN (the configured base URL followed
// directly by an asset address). Network fetches are retried and may go through the disk cache,
// grouped into named cache groups (an empty group name caches nothing).
//
// Every fetch is a task whose result is the object or nothing (an empty result is a failure).
// `success` is called with the object just before the task completes; `failed` when every try
// failed. Both may be empty. Only texture fetches honour their cancellation source: a cancelled
// fetch ends with no result and calls neither callback.
//
// Textures are decoded off the main thread (Engine::TextureDecoder). `shownSize` is the size in
// pixels the texture is shown at, when the caller knows it: a larger JPEG then decodes at a
// reduced scale that still covers it. Left out, the texture has its stored size. `source` bounds
// the size the file's header may give (a larger picture is refused before it is decoded, like
// bytes that are no image) and can keep the bytes the texture was made from.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/IService.h"
#include "core/services/ServiceType.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/TextureDecoder.h"
#include "engine/tasks/Task.h"

namespace Engine {
class AudioClip;
class CancellationTokenSource;
class Texture2D;
}  // namespace Engine

namespace Tintora::Core::Files {

using FileBytes = std::vector<uint8_t>;
using TexturePtr = std::shared_ptr<Engine::Texture2D>;
using AudioClipPtr = std::shared_ptr<const Engine::AudioClip>;
using CancellationSourcePtr = std::shared_ptr<Engine::CancellationTokenSource>;

template <class T>
using SuccessCallback = std::function<void(const T&)>;
using FailedCallback = std::function<void()>;

class IFilesLoader : public virtual IService {
    TINTORA_BINDABLE(Tintora::Core::Files::IFilesLoader)
public:

    virtual Engine::Task<AudioClipPtr> GetAudioClipFromLocal(std::string address, std::string cacheGroup,
                                                             Engine::AudioEncoding audioType,
                                                             CancellationSourcePtr cancellation,
                                                             SuccessCallback<AudioClipPtr> success,
                                                             FailedCallback failed) = 0;
    virtual Engine::Task<AudioClipPtr> GetAudioClipFromUrl(std::string address, std::string cacheGroup,
                                                           Engine::AudioEncoding audioType,
                                                           CancellationSourcePtr cancellation,
                                                           SuccessCallback<AudioClipPtr> success,
                                                           FailedCallback failed) = 0;
    virtual Engine::Task<AudioClipPtr> GetAudioClipFromCdn(std::string address, std::string cacheGroup,
                                                           Engine::AudioEncoding audioType,
                                                           CancellationSourcePtr cancellation,
                                                           SuccessCallback<AudioClipPtr> success,
                                                           FailedCallback failed) = 0;

    virtual Engine::Task<TexturePtr> GetTextureFromLocal(std::string address, std::string cacheGroup,
                                                         CancellationSourcePtr cancellation,
                                                         SuccessCallback<TexturePtr> success, FailedCallback failed,
                                                         bool nonReadable, Engine::PixelSize shownSize = {},
                                                         Engine::TextureSource source = {}) = 0;
    virtual Engine::Task<TexturePtr> GetTextureFromUrl(std::string address, std::string cacheGroup,
                                                       CancellationSourcePtr cancellation,
                                                       SuccessCallback<TexturePtr> success, FailedCallback failed,
                                                       bool nonReadable, Engine::PixelSize shownSize = {},
                                                       Engine::TextureSource source = {}) = 0;
    virtual Engine::Task<TexturePtr> GetTextureFromCdn(std::string address, std::string cacheGroup,
                                                       CancellationSourcePtr cancellation,
                                                       SuccessCallback<TexturePtr> success, FailedCallback failed,
                                                       bool nonReadable, Engine::PixelSize shownSize = {},
                                                       Engine::TextureSource source = {}) = 0;

    virtual Engine::Task<std::optional<FileBytes>> GetFileFromLocal(std::string address, std::string cacheGroup,
                                                                    CancellationSourcePtr cancellation,
                                                                    SuccessCallback<FileBytes> success,
                                                                    FailedCallback failed) = 0;
    virtual Engine::Task<std::optional<FileBytes>> GetFileFromUrl(std::string address, std::string cacheGroup,
                                                                  CancellationSourcePtr cancellation,
                                                                  SuccessCallback<FileBytes> success,
                                                                  FailedCallback failed) = 0;
    virtual Engine::Task<std::optional<FileBytes>> GetFileFromCdn(std::string address, std::string cacheGroup,
                                                                  CancellationSourcePtr cancellation,
                                                                  SuccessCallback<FileBytes> success,
                                                                  FailedCallback failed) = 0;

    // Stores bytes under an address (a URL or any key); an empty group is stored as "default".
    virtual void WriteToCache(const std::string& assetAddress, const std::string& cacheGroup, FileBytes assetBytes) = 0;
    // "<persistent>/Cache/<md5 of the address>"; the file need not exist.
    virtual std::string CachedAssetPath(const std::string& assetAddress) const = 0;
    virtual void ClearCache() = 0;
};

}  // namespace Tintora::Core::Files

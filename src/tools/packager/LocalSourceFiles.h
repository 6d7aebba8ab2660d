/*
 * Declares a loader without state that stands in wherever an IFilesLoader is expected, with the
 * disk as its source. RunPack creates one and hands its address to the packager. Results come back
 * as tasks, and GetFileFromLocal also calls the success or failed callback it is given. The
 * remaining fetches share one error path in the .cpp and leave their callbacks alone.
 */
#pragma once
// A files loader that reads files straight from the local disk, for the command-line packer and
// tests: GetFileFromLocal takes a path (with or without "file://") and gives its bytes, or
// nothing (logged) when the file can't be read. Every other fetch is not offered here: it logs
// an error and gives nothing.

#include "core/files/IFilesLoader.h"

namespace Tintora::Tools::Packager {

// There are no fields, so calls do not affect one another and need no set order. One object can
// serve a whole run of pictures.
class LocalSourceFiles final : public Core::Files::IFilesLoader {
public:
    // There is nothing to prepare, as a file is opened only when it is asked for.
    void Load() override {}
    // True from construction, so code that checks this before fetching can go on even if Load was
    // not called.
    bool IsLoaded() const override { return true; }

    // success gets the bytes, or failed is called, before the task is returned. A callback left
    // empty is skipped.
    Engine::Task<std::optional<Core::Files::FileBytes>> GetFileFromLocal(
        std::string address, std::string cacheGroup, Core::Files::CancellationSourcePtr cancellation,
        Core::Files::SuccessCallback<Core::Files::FileBytes> success, Core::Files::FailedCallback failed) override;

    // Like the other audio and texture fetches below, this calls neither callback, so a caller
    // must look at the returned task to learn the outcome.
    Engine::Task<Core::Files::AudioClipPtr> GetAudioClipFromLocal(std::string, std::string, Engine::AudioEncoding,
                                                                  Core::Files::CancellationSourcePtr,
                                                                  Core::Files::SuccessCallback<Core::Files::AudioClipPtr>,
                                                                  Core::Files::FailedCallback) override;
    Engine::Task<Core::Files::AudioClipPtr> GetAudioClipFromUrl(std::string, std::string, Engine::AudioEncoding,
                                                                Core::Files::CancellationSourcePtr,
                                                                Core::Files::SuccessCallback<Core::Files::AudioClipPtr>,
                                                                Core::Files::FailedCallback) override;
    Engine::Task<Core::Files::AudioClipPtr> GetAudioClipFromCdn(std::string, std::string, Engine::AudioEncoding,
                                                                Core::Files::CancellationSourcePtr,
                                                                Core::Files::SuccessCallback<Core::Files::AudioClipPtr>,
                                                                Core::Files::FailedCallback) override;
    Engine::Task<Core::Files::TexturePtr> GetTextureFromLocal(std::string, std::string, Core::Files::CancellationSourcePtr,
                                                              Core::Files::SuccessCallback<Core::Files::TexturePtr>,
                                                              Core::Files::FailedCallback, bool, Engine::PixelSize,
                                                              Engine::TextureSource) override;
    Engine::Task<Core::Files::TexturePtr> GetTextureFromUrl(std::string, std::string, Core::Files::CancellationSourcePtr,
                                                            Core::Files::SuccessCallback<Core::Files::TexturePtr>,
                                                            Core::Files::FailedCallback, bool, Engine::PixelSize,
                                                              Engine::TextureSource) override;
    Engine::Task<Core::Files::TexturePtr> GetTextureFromCdn(std::string, std::string, Core::Files::CancellationSourcePtr,
                                                            Core::Files::SuccessCallback<Core::Files::TexturePtr>,
                                                            Core::Files::FailedCallback, bool, Engine::PixelSize,
                                                              Engine::TextureSource) override;
    // Gives an empty optional, the same value as for a local file that can't be read, but without
    // a call to failed.
    Engine::Task<std::optional<Core::Files::FileBytes>> GetFileFromUrl(
        std::string, std::string, Core::Files::CancellationSourcePtr, Core::Files::SuccessCallback<Core::Files::FileBytes>,
        Core::Files::FailedCallback) override;
    Engine::Task<std::optional<Core::Files::FileBytes>> GetFileFromCdn(
        std::string, std::string, Core::Files::CancellationSourcePtr, Core::Files::SuccessCallback<Core::Files::FileBytes>,
        Core::Files::FailedCallback) override;

    // The bytes are not kept, so a later fetch can't get them back from here.
    void WriteToCache(const std::string& assetAddress, const std::string& cacheGroup,
                      Core::Files::FileBytes assetBytes) override;
    // Gives an empty string, so callers must test for that before using the result as a path.
    std::string CachedAssetPath(const std::string& assetAddress) const override;
    void ClearCache() override;
};

}  // namespace Tintora::Tools::Packager

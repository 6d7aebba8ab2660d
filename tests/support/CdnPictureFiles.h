/*
 * Stands in for the files loader by answering texture requests for the CDN from a list the test
 * fills in. A request is noted first, then its address is looked up, and a coroutine waits the set
 * number of frames before it gives a new texture or an empty pointer. The outcome comes through
 * the returned task alone: the success and failure callbacks are not called, and the cancellation
 * source is ignored. The test sets the public fields before the code under test makes its
 * requests.
 */
#pragma once
// A files loader whose CDN holds only the listed pictures (small textures made on the spot);
// any other address fails. A picture arrives loadFrames frames after it is asked for (0: at
// once). Every CDN picture asked for is noted with its cache group as "group/address". The other
// fetches give nothing.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/IFilesLoader.h"
#include "engine/Component.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/TaskWaits.h"

namespace TestSupport {

namespace Files = Tintora::Core::Files;

class CdnPictureFiles final : public Engine::Component, public Files::IFilesLoader {
public:
    // Addresses alone, without the cache group, compared as whole strings: the same address is
    // found whatever group it is asked for with.
    std::vector<std::string> pictures;
    // In the order of the calls, with repeats kept, so a test can tell one request from two for
    // the same picture.
    std::vector<std::string> requested;
    // Read at each request, so a change affects later requests and not those already waiting.
    int loadFrames = 0;

    void Load() override {}
    // Ready from the start, as there is nothing to load: code that waits for the loader goes on
    // without a call to Load.
    bool IsLoaded() const override { return true; }

    Engine::Task<Files::TexturePtr> GetTextureFromCdn(std::string address, std::string cacheGroup,
                                                      Files::CancellationSourcePtr, Files::SuccessCallback<Files::TexturePtr>,
                                                      Files::FailedCallback, bool, Engine::PixelSize,
                                                      Engine::TextureSource) override {
        // Noted before the lookup, so addresses that fail are listed too. Group "icons" with
        // address "a.png" gives "icons/a.png".
        requested.push_back(cacheGroup + "/" + address);
        // Decided now and not on arrival: a picture added to the list during the wait does not
        // rescue a request already made.
        const bool known = std::find(pictures.begin(), pictures.end(), address) != pictures.end();
        return Deliver(known, loadFrames);
    }
    // This and the other fetches outside GetTextureFromCdn leave no entry in requested, and give
    // their empty result without waiting loadFrames.
    Engine::Task<Files::TexturePtr> GetTextureFromLocal(std::string, std::string, Files::CancellationSourcePtr,
                                                        Files::SuccessCallback<Files::TexturePtr>, Files::FailedCallback,
                                                        bool, Engine::PixelSize, Engine::TextureSource) override {
        return Engine::Tasks::FromResult(Files::TexturePtr());
    }
    Engine::Task<Files::TexturePtr> GetTextureFromUrl(std::string, std::string, Files::CancellationSourcePtr,
                                                      Files::SuccessCallback<Files::TexturePtr>, Files::FailedCallback,
                                                      bool, Engine::PixelSize, Engine::TextureSource) override {
        return Engine::Tasks::FromResult(Files::TexturePtr());
    }
    Engine::Task<Files::AudioClipPtr> GetAudioClipFromLocal(std::string, std::string, Engine::AudioEncoding,
                                                            Files::CancellationSourcePtr,
                                                            Files::SuccessCallback<Files::AudioClipPtr>,
                                                            Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Files::AudioClipPtr());
    }
    Engine::Task<Files::AudioClipPtr> GetAudioClipFromUrl(std::string, std::string, Engine::AudioEncoding,
                                                          Files::CancellationSourcePtr,
                                                          Files::SuccessCallback<Files::AudioClipPtr>,
                                                          Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Files::AudioClipPtr());
    }
    Engine::Task<Files::AudioClipPtr> GetAudioClipFromCdn(std::string, std::string, Engine::AudioEncoding,
                                                          Files::CancellationSourcePtr,
                                                          Files::SuccessCallback<Files::AudioClipPtr>,
                                                          Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Files::AudioClipPtr());
    }
    Engine::Task<std::optional<Files::FileBytes>> GetFileFromLocal(std::string, std::string, Files::CancellationSourcePtr,
                                                                   Files::SuccessCallback<Files::FileBytes>,
                                                                   Files::FailedCallback) override {
        // An empty optional, which is distinct from a file that was found and holds no bytes.
        return Engine::Tasks::FromResult(std::optional<Files::FileBytes>());
    }
    Engine::Task<std::optional<Files::FileBytes>> GetFileFromUrl(std::string, std::string, Files::CancellationSourcePtr,
                                                                 Files::SuccessCallback<Files::FileBytes>,
                                                                 Files::FailedCallback) override {
        return Engine::Tasks::FromResult(std::optional<Files::FileBytes>());
    }
    Engine::Task<std::optional<Files::FileBytes>> GetFileFromCdn(std::string, std::string, Files::CancellationSourcePtr,
                                                                 Files::SuccessCallback<Files::FileBytes>,
                                                                 Files::FailedCallback) override {
        return Engine::Tasks::FromResult(std::optional<Files::FileBytes>());
    }
    void WriteToCache(const std::string&, const std::string&, Files::FileBytes) override {}
    std::string CachedAssetPath(const std::string&) const override { return {}; }
    void ClearCache() override {}

private:
    // Static, with its arguments taken by value: the coroutine keeps its own copies and does not
    // touch the loader after a suspension.
    static Engine::Task<Files::TexturePtr> Deliver(bool known, int frames) {
        // An unknown address waits just as long as a known one, so with loadFrames at 3 a failure
        // also shows after 3 frames.
        if (frames > 0) co_await Engine::Tasks::DelayFrames(frames);
        // A new texture for each request: two requests for one address give different objects, so
        // pointer equality says nothing about the picture.
        co_return known ? std::make_shared<Engine::Texture2D>(4, 4, Engine::PixelFormat::RGB24) : nullptr;
    }
};

}  // namespace TestSupport

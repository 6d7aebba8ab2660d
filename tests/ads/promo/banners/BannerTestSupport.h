#pragma once
// Shared by the banner tests: a files loader that answers CDN pictures from a list and records
// what it was asked for, and the banner templates the tests register by address.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/promo/PromoTestSupport.h"
#include "core/files/IFilesLoader.h"
#include "engine/Component.h"
#include "engine/render/Texture2D.h"

namespace Tintora::PromoTests {

// It is a component as well as a loader, so a test can add it to a scene object and use that same
// object as the files service. Both lists are public and start empty: until a test fills
// `pictures`, each CDN request fails.
class PictureFiles final : public Engine::Component, public Core::Files::IFilesLoader {
public:
    // The CDN addresses that have a picture; any other fails.
    std::vector<std::string> pictures;
    // Every CDN picture asked for, with its cache group: "group/address".
    std::vector<std::string> requested;

    void Load() override {}
    // Ready from the start, so code that waits for the loader goes straight on.
    bool IsLoaded() const override { return true; }

    // The cancellation source, the flag, the size and the source have no names because they are
    // ignored: a cancelled request is still answered, and the picture does not take the size asked
    // for.
    Engine::Task<Core::Files::TexturePtr> GetTextureFromCdn(std::string address, std::string cacheGroup,
                                                            Core::Files::CancellationSourcePtr,
                                                            Core::Files::SuccessCallback<Core::Files::TexturePtr> success,
                                                            Core::Files::FailedCallback failed, bool, Engine::PixelSize,
                                                            Engine::TextureSource) override {
        // Recorded before the lookup, so failed and repeated requests are listed too, in the order
        // they came. Group "promo" with address "banners/a.png" is kept as "promo/banners/a.png".
        requested.push_back(cacheGroup + "/" + address);
        // The address has to match an entry exactly, and the cache group plays no part in the
        // match.
        if (std::find(pictures.begin(), pictures.end(), address) == pictures.end()) {
            // Either callback may be left empty by the caller, and calling an empty one would
            // throw. The failure is also told by the null picture in the finished task, so a
            // caller can rely on either.
            if (failed) failed();
            return Engine::Tasks::FromResult(Core::Files::TexturePtr());
        }
        // A new picture for each request, even for the same address, since nothing is cached here.
        // Its 4 by 2 size gives a 2 to 1 ratio that a test can recognise.
        auto texture = std::make_shared<Engine::Texture2D>(4, 2);
        // The callback runs before the task is returned, so the caller must be ready for its
        // answer while still inside the call. Both hand over the same picture.
        if (success) success(texture);
        return Engine::Tasks::FromResult(Core::Files::TexturePtr(texture));
    }

    // Not asked for by banners.
    Engine::Task<Core::Files::TexturePtr> GetTextureFromLocal(std::string, std::string, Core::Files::CancellationSourcePtr,
                                                              Core::Files::SuccessCallback<Core::Files::TexturePtr>,
                                                              Core::Files::FailedCallback, bool, Engine::PixelSize,
                                                              Engine::TextureSource) override {
        // A finished task with a null picture; neither callback runs, so code that waits for a
        // callback here would hear nothing.
        return Engine::Tasks::FromResult(Core::Files::TexturePtr());
    }
    Engine::Task<Core::Files::TexturePtr> GetTextureFromUrl(std::string, std::string, Core::Files::CancellationSourcePtr,
                                                            Core::Files::SuccessCallback<Core::Files::TexturePtr>,
                                                            Core::Files::FailedCallback, bool, Engine::PixelSize,
                                                            Engine::TextureSource) override {
        return Engine::Tasks::FromResult(Core::Files::TexturePtr());
    }
    Engine::Task<Core::Files::AudioClipPtr> GetAudioClipFromLocal(std::string, std::string, Engine::AudioEncoding,
                                                                  Core::Files::CancellationSourcePtr,
                                                                  Core::Files::SuccessCallback<Core::Files::AudioClipPtr>,
                                                                  Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Core::Files::AudioClipPtr());
    }
    Engine::Task<Core::Files::AudioClipPtr> GetAudioClipFromUrl(std::string, std::string, Engine::AudioEncoding,
                                                                Core::Files::CancellationSourcePtr,
                                                                Core::Files::SuccessCallback<Core::Files::AudioClipPtr>,
                                                                Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Core::Files::AudioClipPtr());
    }
    Engine::Task<Core::Files::AudioClipPtr> GetAudioClipFromCdn(std::string, std::string, Engine::AudioEncoding,
                                                                Core::Files::CancellationSourcePtr,
                                                                Core::Files::SuccessCallback<Core::Files::AudioClipPtr>,
                                                                Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(Core::Files::AudioClipPtr());
    }
    Engine::Task<std::optional<Core::Files::FileBytes>> GetFileFromLocal(std::string, std::string,
                                                                         Core::Files::CancellationSourcePtr,
                                                                         Core::Files::SuccessCallback<Core::Files::FileBytes>,
                                                                         Core::Files::FailedCallback) override {
        // An empty optional means no file at all, which differs from a file with no bytes.
        return Engine::Tasks::FromResult(std::optional<Core::Files::FileBytes>());
    }
    Engine::Task<std::optional<Core::Files::FileBytes>> GetFileFromUrl(std::string, std::string,
                                                                       Core::Files::CancellationSourcePtr,
                                                                       Core::Files::SuccessCallback<Core::Files::FileBytes>,
                                                                       Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(std::optional<Core::Files::FileBytes>());
    }
    Engine::Task<std::optional<Core::Files::FileBytes>> GetFileFromCdn(std::string, std::string,
                                                                       Core::Files::CancellationSourcePtr,
                                                                       Core::Files::SuccessCallback<Core::Files::FileBytes>,
                                                                       Core::Files::FailedCallback) override {
        return Engine::Tasks::FromResult(std::optional<Core::Files::FileBytes>());
    }
    // Nothing is stored: writes are dropped, the cached path is empty for any address, and
    // clearing has nothing to do.
    void WriteToCache(const std::string&, const std::string&, Core::Files::FileBytes) override {}
    std::string CachedAssetPath(const std::string&) const override { return {}; }
    void ClearCache() override {}
};

// A promo with a lobby banner and no place of its own: it shows only as a banner.
inline std::string BannerPromo(const std::string& id, const std::string& fields = "",
                               const std::string& banner = "Test/Banner") {
    // Leaves out "Placements", which Promo() writes. The strings are joined as they are, so a
    // quote in an id would break the JSON, and `fields` must come without a leading comma.
    // BannerPromo("p0") gives
    // {"PromoID":"p0","PopupID":"Message","MainPromoBanner":"Test/Banner"}.
    return R"({"PromoID":")" + id + R"(","PopupID":"Message","MainPromoBanner":")" + banner + R"(")" +
           (fields.empty() ? "" : "," + fields) + "}";
}

}  // namespace Tintora::PromoTests

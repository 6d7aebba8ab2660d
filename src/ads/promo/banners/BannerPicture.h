#pragma once
// Loading a banner's picture from the CDN through the files cache (group "banners"). The address
// comes from remote-overridable text, so it must be a plain relative path (PromoAddress) before
// it reaches the cache; a refused address or a picture that does not arrive hides the banner
// with one warning, so no blank banner is left to tap.

#include <functional>
#include <memory>
#include <string>

#include "core/files/IFilesLoader.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

class BannerPicture final {
public:
    BannerPicture() = delete;

    static constexpr const char* CacheGroup = "banners";

    // `arrived` gets the texture while `banner` lives; otherwise the banner is hidden.
    static void Load(Engine::Component& banner, const std::string& address, const std::string& promoID,
                     std::function<void(const Core::Files::TexturePtr&)> arrived);
    // One warning naming the banner and the picture, and the banner's object hidden.
    static void HideBanner(Engine::Component& banner, const std::string& address);
};

}  // namespace Tintora::Ads

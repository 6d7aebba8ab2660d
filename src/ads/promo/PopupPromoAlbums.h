#pragma once
// The albums teaser: a simple promo popup whose settings name its title's text key and the album
// pictures of its slots, "<title key>,<id>,<id>,...": the n-th id fills the n-th slot, from the
// content CDN (an id with "_cover" is a title cover: "<folder>/titles/<id>.jpg"; any other is a
// picture's preview: "<folder>/<id>/preview.jpg"). Ids beyond the slots are left out, and an id
// that is no plain name is refused with an error. Its try button opens the lobby's albums page and
// closes the popup, which completes the promo.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/promo/PromoPopup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {

class PopupPromoAlbums final : public UI::SimplePromoPopup {
public:
    static constexpr const char* DefaultContentFolder = "content";
    static constexpr const char* AlbumsPageId = "Albums";
    static constexpr std::string_view CoverMark = "_cover";

    // Template settings.
    std::vector<Engine::Ref<Engine::UI::RawImage>> _albumImages;
    Engine::Ref<UI::UniversalText> _titleLabel;
    std::string _contentFolder;

    void InitPromo(const PromoConfig& initialPromoConfig) override;
    void OnDestroy() override;
    // The try button's press.
    void OnPressTry();

    // The CDN address of a slot's picture id.
    std::string PictureAddress(const std::string& id) const;

private:
    void ShowTitle(const std::string& key);
    void LoadPicture(size_t slot, const std::string& id);
};

}  // namespace Tintora::Ads

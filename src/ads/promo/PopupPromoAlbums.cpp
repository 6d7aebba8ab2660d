/*
 * Turns one comma-separated settings string into a title and a row of album pictures. InitPromo
 * splits the string, hands the first item to ShowTitle and the others to LoadPicture, which checks
 * the id, builds its CDN address and fetches the texture asynchronously. The callback of a fetch
 * holds only a reference to its image slot, so the popup may close while pictures are still on
 * their way.
 */
#include "ads/promo/PopupPromoAlbums.h"

#include "core/files/IFilesLoader.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"
#include "lobby/pages/PagesList.h"
#include "ui/text/Translated.h"

namespace Tintora::Ads {
namespace {

// Keeps empty items and spaces, and returns at least one item even for an empty text, so front()
// on the result is valid.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    items.push_back(text.substr(start));
    return items;
}

}  // namespace

void PopupPromoAlbums::InitPromo(const PromoConfig& initialPromoConfig) {
    SimplePromoPopup::InitPromo(initialPromoConfig);
    if (initialPromoConfig.CustomSettings.empty()) return;
    const std::vector<std::string> items = SplitAtCommas(initialPromoConfig.CustomSettings);
    ShowTitle(items.front());
    // Slot n takes item n + 1, since item 0 is the title key. An empty item leaves its slot
    // untouched without shifting the others: "key,a,,b" fills slots 0 and 2.
    for (size_t slot = 0; slot < _albumImages.size() && slot + 1 < items.size(); ++slot) {
        if (!items[slot + 1].empty()) LoadPicture(slot, items[slot + 1]);
    }
}

// The key itself where its translation is missing.
void PopupPromoAlbums::ShowTitle(const std::string& key) {
    UI::UniversalText* title = _titleLabel.Get();
    if (!title) return;
    title->SetText(UI::TranslatedOrKey(key));
}

std::string PopupPromoAlbums::PictureAddress(const std::string& id) const {
    const std::string folder = _contentFolder.empty() ? std::string(DefaultContentFolder) : _contentFolder;
    if (id.find(CoverMark) != std::string::npos) return folder + "/titles/" + id + ".jpg";
    return folder + "/" + id + "/preview.jpg";
}

void PopupPromoAlbums::LoadPicture(size_t slot, const std::string& id) {
    // The id becomes part of a path in PictureAddress, so it is checked before any address is
    // built.
    if (!Engine::SafePath::IsSafeName(id)) {
        Engine::Log::Error("PopupPromoAlbums: the album picture id '" + Engine::SafePath::Printable(id) +
                               "' is no plain name; its slot stays as it is",
                           this);
        return;
    }
    auto* files = Core::ServiceLocator::Get<Core::Files::IFilesLoader>(true);
    if (!files) return;
    // Held by value, because the callback can run after this popup and its _albumImages are gone.
    const Engine::Ref<Engine::UI::RawImage> view = _albumImages[slot];
    const auto shown = [view](const Core::Files::TexturePtr& texture) {
        // A slot gone before its picture came drops the picture with this call.
        if (Engine::UI::RawImage* image = view.Get()) {
            image->SetTexture(texture);
            image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        }
    };
    files->GetTextureFromCdn(PictureAddress(id), "", std::make_shared<Engine::CancellationTokenSource>(), shown, nullptr, true)
        .Forget();
}

void PopupPromoAlbums::OnPressTry() {
    Lobby::UsePagesList::GoToPage(AlbumsPageId, false, true);
    Close();
}

void PopupPromoAlbums::OnDestroy() {
    SimplePromoPopup::OnDestroy();
    for (const Engine::Ref<Engine::UI::RawImage>& slot : _albumImages) {
        if (Engine::UI::RawImage* image = slot.Get()) image->SetTexture(nullptr);
    }
}

}  // namespace Tintora::Ads

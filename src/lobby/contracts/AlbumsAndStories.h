#pragma once
// What the lobby's albums and stories pages read of the progression subsystem, which implements
// these: the albums the albums page shows, the saved stories the stories page shows, and the two
// kinds of cell (an album cell and a story cover). The pages look the services up when they
// fill their lists and stay empty without them.

#include <any>
#include <string>
#include <vector>

#include "core/contracts/IContentAlbumsService.h"
#include "core/services/ServiceType.h"
#include "lobby/catalog/IContentCatalogItemView.h"
#include "lobby/contracts/SavedStories.h"

namespace Tintora::Progression {

// The albums service's list of the albums the albums page shows, in display order.
class IContentAlbumsList {
    TINTORA_BINDABLE(Tintora::Progression::IContentAlbumsList)
public:
    virtual ~IContentAlbumsList() = default;
    virtual const std::vector<Album>& AlbumsList() const = 0;
};

// The stories service's list of saved stories, in display order.
class IStoriesList {
    TINTORA_BINDABLE(Tintora::Progression::IStoriesList)
public:
    virtual ~IStoriesList() = default;
    virtual const std::vector<SaveStory>& GetAllStory() const = 0;
};

}  // namespace Tintora::Progression

namespace Tintora::Lobby {

// The album cell: bound to an album (item data: a const Progression::Album*) and the page ID.
class IContentAlbumItemView : public IContentCatalogItemView {
public:
    static constexpr const char* NoAlbumError = "ContentAlbumItemView: Init was given no album";

    virtual void Init(const Progression::Album& album, const std::string& pageID) = 0;
    // Unwraps the album; item data of another kind is refused with NoAlbumError.
    void Init(const std::any& itemData, const std::string& category) final;
};

// The story cover cell: bound to a saved story (item data: a const Progression::SaveStory*).
class IStoryCover : public IContentCatalogItemView {
public:
    static constexpr const char* NoStoryError = "StoryCover: Init was given no story";

    virtual void Init(const Progression::SaveStory& story) = 0;
    // Unwraps the story; item data of another kind is refused with NoStoryError.
    void Init(const std::any& itemData, const std::string& category) final;
};

}  // namespace Tintora::Lobby

#include "lobby/contracts/AlbumsAndStories.h"

#include "engine/Log.h"

namespace Tintora::Lobby {
namespace {

// The item a page handed out as a pointer to T; null for anything else.
template <class T>
const T* ItemOf(const std::any& itemData) {
    const auto* item = std::any_cast<const T*>(&itemData);
    return item ? *item : nullptr;
}

}  // namespace

void IContentAlbumItemView::Init(const std::any& itemData, const std::string& category) {
    const Progression::Album* album = ItemOf<Progression::Album>(itemData);
    if (!album) {
        Engine::Log::Error(NoAlbumError);
        return;
    }
    Init(*album, category);
}

void IStoryCover::Init(const std::any& itemData, const std::string&) {
    const Progression::SaveStory* story = ItemOf<Progression::SaveStory>(itemData);
    if (!story) {
        Engine::Log::Error(NoStoryError);
        return;
    }
    Init(*story);
}

}  // namespace Tintora::Lobby

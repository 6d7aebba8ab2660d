#pragma once
// One reference on a loaded picture, held by whoever loaded it and given back exactly once:
// by Release (or when the holder goes), or marked as given back by another path (the deletion of
// the picture's folder gives one reference back itself). A second give-back is a warning and
// changes nothing, so no other holder's reference is ever taken.

#include <string>

#include "content/IContentLoadService.h"
#include "engine/Ref.h"

namespace Tintora::Lobby {

class PictureReference final {
public:
    PictureReference() = default;
    PictureReference(ContentApp::IContentLoadService& service, ContentApp::ContentPtr picture);
    PictureReference(PictureReference&& other) noexcept;
    PictureReference& operator=(PictureReference&& other) noexcept;
    PictureReference(const PictureReference&) = delete;
    PictureReference& operator=(const PictureReference&) = delete;
    ~PictureReference();

    const ContentApp::ContentPtr& Picture() const { return _picture; }
    bool Holds() const { return _picture != nullptr && !_givenBack; }
    bool GivenBack() const { return _givenBack; }
    // Gives the reference back to the content load service.
    void Release();
    // The reference was given back by another path; nothing more is given back.
    void Forget();

private:
    bool CheckNotGivenBack(const char* action);

    Engine::Ref<ContentApp::IContentLoadService> _service;
    ContentApp::ContentPtr _picture;
    std::string _id;
    bool _givenBack = false;
};

}  // namespace Tintora::Lobby

/*
 * Ties a loaded picture to the service that takes its reference back. Release, Forget, the
 * destructor and move assignment all depend on _givenBack, which is set before the picture is let
 * go, while a moved-from or default holder has no picture and a clear flag.
 */
#include "lobby/popups/PictureReference.h"

#include "engine/Log.h"

namespace Tintora::Lobby {

// The ID is copied because a warning may have to name the picture after _picture is reset.
PictureReference::PictureReference(ContentApp::IContentLoadService& service, ContentApp::ContentPtr picture)
    : _service(&service), _picture(std::move(picture)), _id(_picture ? _picture->ID() : std::string()) {}

PictureReference::PictureReference(PictureReference&& other) noexcept
    : _service(other._service), _picture(std::move(other._picture)), _id(std::move(other._id)),
      _givenBack(other._givenBack) {
    // Leaves the source empty with a clear flag, so its destructor calls Release, which stops at
    // the null picture without a warning or an unload.
    other._picture.reset();
    other._givenBack = false;
}

PictureReference& PictureReference::operator=(PictureReference&& other) noexcept {
    if (this == &other) return *this;
    // The reference held so far goes back before it is overwritten, or it would be lost; the test
    // avoids a warning for one already given back.
    if (!_givenBack) Release();
    _service = other._service;
    _picture = std::move(other._picture);
    _id = std::move(other._id);
    _givenBack = other._givenBack;
    other._picture.reset();
    other._givenBack = false;
    return *this;
}

bool PictureReference::CheckNotGivenBack(const char* action) {
    if (!_givenBack) return true;
    Engine::Log::Warning("PictureReference: " + std::string(action) + " " + _id +
                         ": its reference is given back already; nothing is given back again");
    return false;
}

void PictureReference::Release() {
    if (!CheckNotGivenBack("release") || !_picture) return;
    _givenBack = true;
    if (ContentApp::IContentLoadService* service = _service.Get()) service->UnloadContent(_picture.get());
    _picture.reset();
}

void PictureReference::Forget() {
    if (!CheckNotGivenBack("forget") || !_picture) return;
    _givenBack = true;
    _picture.reset();
}

PictureReference::~PictureReference() {
    if (!_givenBack) Release();
}

}  // namespace Tintora::Lobby

/*
 * Keeps a page's focus and hidden flags in step with its events: showing activates the object and
 * feeds the content view before focus is raised.
 */
#include "lobby/pages/Page.h"

#include "engine/Log.h"

namespace Tintora::Lobby {

void Page::SetIsFocused(bool focused) {
    _isFocused = focused;
    if (focused) {
        PageFocusedEvent.Raise(*this);
    } else {
        PageUnFocusedEvent.Raise(*this);
    }
}

void Page::Show(const std::any& data, bool) {
    if (Engine::Log::IsDebugBuild()) Engine::Log::Info("Page: Show : " + UniqueID(), this);
    GameObject().SetActive(true);
    _isHiden = false;
    if (UI::Content* content = _content.Get()) content->Show(data);
    // A list that set the focus flag before calling Show gets no second focus event from here.
    if (!_isFocused) {
        _isFocused = true;
        PageFocusedEvent.Raise(*this);
    }
}

void Page::Hide() {
    if (Engine::Log::IsDebugBuild()) Engine::Log::Info("Page: Hide : " + UniqueID(), this);
    SetIsFocused(false);
    _isHiden = true;
}

}  // namespace Tintora::Lobby

#pragma once
// Page: the base of every page of a pages list (the lobby's swiped pages and the category pages
// inside them). A page's ID is the name of its object, which the list sets when it makes the
// page. The list focuses one page at a time; setting the focus flag raises the page's focus or
// unfocus event every time, also when the value does not change.

#include <any>
#include <string>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/Content.h"

namespace Tintora::Lobby {

class Page : public Engine::Component {
public:
    Engine::EventSource<Page&> PageFocusedEvent;
    Engine::EventSource<Page&> PageUnFocusedEvent;

    // The optional content view that receives the page's show data.
    Engine::Ref<UI::Content> _content;

    const std::string& UniqueID() const { return GameObject().Name(); }
    bool IsFocused() const { return _isFocused; }
    // Stores the flag, then raises the focus (true) or unfocus (false) event.
    void SetIsFocused(bool focused);
    bool IsHidden() const { return _isHiden; }

    // Activates the page, hands data to its content view and focuses it when it is not focused.
    // The base ignores forceRefresh; pages with their own lists use it.
    virtual void Show(const std::any& data, bool forceRefresh);
    // Unfocuses the page (raising its unfocus event) and marks it hidden; the object stays active.
    virtual void Hide();
    virtual void Refresh() {}

protected:
    bool _isFocused = false;
    bool _isHiden = false;
};

}  // namespace Tintora::Lobby

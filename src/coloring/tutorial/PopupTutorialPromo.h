#pragma once
// PopupTutorialPromo: the tutorial pages inside a promotion popup. The promo's custom settings
// name the pages: one page number (counted from 1) shows that page alone without the bottom
// part; numbers separated by commas show those pages in order with as many dots. Without a
// promo, with empty settings, or with settings that name no page number, every page shows.

#include <string_view>

#include "coloring/tutorial/TutorialPager.h"
#include "engine/ui/UiEvent.h"
#include "ui/promo/PromoPopup.h"

namespace Tintora::Coloring {

class PopupTutorialPromo : public UI::SimplePromoPopup {
public:
    // Configured: the pages, dots and buttons; the bottom part holds the buttons and dots.
    TutorialPager Pages;
    Engine::Ref<Engine::SceneObject> _bottom;

    void Start() override;
    void OnDestroy() override;

    void SetupPageList(std::string_view text);
    void GoToPage(int nextPage) { Pages.GoToPage(nextPage); }
    void ClickNext() { Pages.ClickNext(); }
    void ClickBack() { Pages.ClickBack(); }

private:
    Engine::UI::ListenerId _backListener = 0;
    Engine::UI::ListenerId _nextListener = 0;
};

}  // namespace Tintora::Coloring

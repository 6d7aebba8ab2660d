/*
 * Turns a promotion's settings text into the pager's list of used pages and wires the pager
 * buttons to it. Start fills the list before it goes to position 0, because GoToPage looks the
 * page up in that list; OnDestroy unbinds with the listener ids that Start saved.
 */
#include "coloring/tutorial/PopupTutorialPromo.h"

#include <string>
#include <vector>

#include "coloring/tutorial/PopupTutorialWithAnim.h"
#include "engine/Log.h"

namespace Tintora::Coloring {

void PopupTutorialPromo::Start() {
    SimplePromoPopup::Start();
    _backListener = BindPagerButton(Pages._buttonBack, [this] { ClickBack(); });
    _nextListener = BindPagerButton(Pages._buttonNext, [this] { ClickNext(); });
    const std::optional<Ads::PromoConfig>& config = GetPromoConfig();
    if (!config || config->CustomSettings.empty()) {
        Pages.UseAllPages();
    } else {
        SetupPageList(config->CustomSettings);
    }
    GoToPage(0);
}

void PopupTutorialPromo::OnDestroy() {
    UnbindPagerButton(Pages._buttonBack, _backListener);
    UnbindPagerButton(Pages._buttonNext, _nextListener);
    SimplePromoPopup::OnDestroy();
}

void PopupTutorialPromo::SetupPageList(std::string_view text) {
    if (text.find(',') == std::string_view::npos) {
        if (const std::optional<int> number = TutorialPager::WholeNumber(text)) {
            // Settings count from 1 while _usedPages holds indices from 0, so "3" stores 2.
            Pages._usedPages = {*number - 1};
            if (_bottom) _bottom->SetActive(false);
            return;
        }
        Engine::Log::Warning("PopupTutorialPromo: the promo settings name no page: " + std::string(text), this);
        Pages.UseAllPages();
        return;
    }
    std::vector<int> numbers;
    // Takes one entry per round: "2,x,5" gives 2, a warning for x, then 5, so numbers ends as {2,
    // 5}. The last entry has no comma, and substr with npos takes the whole rest.
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        if (const std::optional<int> number = TutorialPager::WholeNumber(entry)) {
            numbers.push_back(*number);
        } else {
            Engine::Log::Warning("PopupTutorialPromo: a page entry is no page number: " + std::string(entry), this);
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (numbers.empty()) {
        Pages.UseAllPages();
        return;
    }
    Pages.UsePageNumbers(numbers);
}

}  // namespace Tintora::Coloring

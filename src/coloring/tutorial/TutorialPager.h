#pragma once
// The page logic of the paged tutorial popups: which of the popup's pages are used and in what
// order, the shown position among them, the back and next buttons (hidden at the ends, so the
// position stays within the used pages) and the page dots (the current one in the active colour).

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Tintora::Coloring {

class TutorialPager {
public:
    // Configured.
    Engine::Ref<Engine::SceneObject> _buttonBack;
    Engine::Ref<Engine::SceneObject> _buttonNext;
    std::vector<Engine::Ref<Engine::SceneObject>> _pages;
    std::vector<Engine::Ref<Engine::UI::Image>> _points;
    Engine::Color _pointActive = Engine::Color::White();
    Engine::Color _pointDisable{1.0f, 1.0f, 1.0f, 0.4f};

    int _pageId = 0;
    std::vector<int> _usedPages;

    // Every page of the popup, in order.
    void UseAllPages();
    // Pages numbered from 1, in the given order; all dots hidden, then as many shown as pages used.
    void UsePageNumbers(const std::vector<int>& numbersFromOne);
    // The position among the used pages to show: exactly that page is active.
    void GoToPage(int nextPage);
    void ClickNext() { GoToPage(_pageId + 1); }
    void ClickBack() { GoToPage(_pageId - 1); }
    void ChangePoints(int actpoint);

    // The index of the page whose object bears that name; none when no page does.
    std::optional<int> PageNamed(std::string_view name) const;
    // A whole number written in decimal (an optional sign, digits, nothing else).
    static std::optional<int> WholeNumber(std::string_view text);
};

}  // namespace Tintora::Coloring

/*
 * Keeps the list of used pages and shows one of them by its position in that list. The position in
 * _pageId is not a page index: _usedPages translates it, while the dots and the end checks of the
 * buttons work on the position itself. The list must therefore be filled before GoToPage is
 * called.
 */
#include "coloring/tutorial/TutorialPager.h"

#include <charconv>

namespace Tintora::Coloring {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

void TutorialPager::UseAllPages() {
    _usedPages.clear();
    for (size_t i = 0; i < _pages.size(); ++i) _usedPages.push_back(static_cast<int>(i));
}

void TutorialPager::UsePageNumbers(const std::vector<int>& numbersFromOne) {
    _usedPages.clear();
    for (const int number : numbersFromOne) _usedPages.push_back(number - 1);
    for (const Engine::Ref<Engine::UI::Image>& point : _points) {
        if (point) point->GameObject().SetActive(false);
    }
    // Dots stand for positions, not pages: numbers {4, 2} store the indices {3, 1} and light up
    // the first two dots. The second bound covers a list longer than the row of dots.
    for (size_t i = 0; i < numbersFromOne.size() && i < _points.size(); ++i) {
        if (_points[i]) _points[i]->GameObject().SetActive(true);
    }
}

void TutorialPager::GoToPage(int nextPage) {
    _pageId = nextPage;
    const bool inList = nextPage >= 0 && nextPage < static_cast<int>(_usedPages.size());
    // Outside the list the index is -1, which matches no page, so all pages are hidden.
    const int shownPage = inList ? _usedPages[static_cast<size_t>(nextPage)] : -1;
    for (size_t i = 0; i < _pages.size(); ++i) SetShown(_pages[i], static_cast<int>(i) == shownPage);
    SetShown(_buttonBack, nextPage != 0);
    // The size is cast to int before 1 is subtracted: an empty list gives -1 and hides the button,
    // where unsigned arithmetic would wrap to a huge limit.
    SetShown(_buttonNext, nextPage < static_cast<int>(_usedPages.size()) - 1);
    ChangePoints(nextPage);
}

void TutorialPager::ChangePoints(int actpoint) {
    for (size_t i = 0; i < _points.size(); ++i) {
        if (_points[i]) _points[i]->SetColor(static_cast<int>(i) == actpoint ? _pointActive : _pointDisable);
    }
}

std::optional<int> TutorialPager::PageNamed(std::string_view name) const {
    for (size_t i = 0; i < _pages.size(); ++i) {
        if (_pages[i] && _pages[i]->Name() == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> TutorialPager::WholeNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars accepts a minus sign but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "3a", and the error check refuses a number
    // too large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Tintora::Coloring

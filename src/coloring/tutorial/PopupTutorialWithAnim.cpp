/*
 * Opens a popup on the pages named by its show data and passes its buttons on to the pager. Awake
 * puts every page in the list, Show replaces that list when it receives arguments, and Start
 * displays position 0 of whatever the list then holds. Show itself does not turn to a page, so the
 * list has to be in place before GoToPage runs. The two button helpers are free functions, so that
 * other popups with a TutorialPager can use them too.
 */
#include "coloring/tutorial/PopupTutorialWithAnim.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace Tintora::Coloring {

Engine::UI::ListenerId BindPagerButton(const Engine::Ref<Engine::SceneObject>& object, std::function<void()> action) {
    if (!object) return 0;
    auto* button = object->GetComponent<Engine::UI::Button>();
    return button ? button->OnClick().AddListener(std::move(action)) : 0;
}

void UnbindPagerButton(const Engine::Ref<Engine::SceneObject>& object, Engine::UI::ListenerId listener) {
    // An id of 0 means that BindPagerButton found nothing to bind, so there is nothing to remove.
    if (!object || listener == 0) return;
    if (auto* button = object->GetComponent<Engine::UI::Button>()) button->OnClick().RemoveListener(listener);
}

void PopupTutorialWithAnim::Awake() {
    Popup::Awake();
    Pages.UseAllPages();
}

void PopupTutorialWithAnim::Start() {
    Popup::Start();
    _backListener = BindPagerButton(Pages._buttonBack, [this] { ClickBack(); });
    _nextListener = BindPagerButton(Pages._buttonNext, [this] { ClickNext(); });
    GoToPage(0);
}

void PopupTutorialWithAnim::OnDestroy() {
    UnbindPagerButton(Pages._buttonBack, _backListener);
    UnbindPagerButton(Pages._buttonNext, _nextListener);
    Popup::OnDestroy();
}

void PopupTutorialWithAnim::Show(const std::any& data) {
    Popup::Show(data);
    // Data of another type makes any_cast return null, and the list set earlier stays in use.
    if (const auto* values = std::any_cast<UI::PopupArgs>(&data)) SetupPageList(*values);
}

std::optional<std::string> PopupTutorialWithAnim::ValueText(const std::any& value) {
    // any_cast matches only the exact stored type, so each accepted type needs its own test; a
    // double, for instance, ends as no text. A null char pointer also counts as no text, since a
    // std::string must not be built from it.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? std::optional<std::string>(*text) : std::nullopt;
    if (const auto* text = std::any_cast<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
    return std::nullopt;
}

void PopupTutorialWithAnim::SetupPageList(const UI::PopupArgs& values) {
    if (values.empty()) {
        Pages.UseAllPages();
        return;
    }
    if (values.size() > 1) {
        std::vector<int> numbers;
        for (const std::any& value : values) {
            const std::optional<std::string> text = ValueText(value);
            const std::optional<int> number = text ? TutorialPager::WholeNumber(*text) : std::nullopt;
            if (number) {
                numbers.push_back(*number);
            } else {
                Engine::Log::Warning("PopupTutorialWithAnim: a page entry is no page number: " + text.value_or("?"), this);
            }
        }
        if (numbers.empty()) {
            Pages.UseAllPages();
            return;
        }
        Pages.UsePageNumbers(numbers);
        return;
    }
    // The number is tried before the name, so "2" picks index 1 even if a page's object is itself
    // called 2. A value without text becomes an empty string, which is no number and goes on to
    // the name lookup.
    const std::string text = ValueText(values.front()).value_or("");
    if (const std::optional<int> number = TutorialPager::WholeNumber(text)) {
        Pages._usedPages = {*number - 1};
        SetControlsShown(false);
        return;
    }
    if (const std::optional<int> named = Pages.PageNamed(text)) {
        Pages._usedPages = {*named};
        SetControlsShown(false);
        return;
    }
    Engine::Log::Warning("PopupTutorialWithAnim: no page is named " + text + ", showing the first", this);
    Pages._usedPages = {0};
    SetControlsShown(true);
}

void PopupTutorialWithAnim::SetControlsShown(bool shown) {
    if (_controlPart) _controlPart->SetActive(shown);
}

}  // namespace Tintora::Coloring

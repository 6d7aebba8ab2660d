#pragma once
// PopupTutorialWithAnim: a popup with pages, page dots and back and next buttons, opened with the
// pages to show (the booster unlocker opens the tutorial popup with the name of a booster's page).
//
// Show data, an array of values: several values are page numbers counted from 1, shown in that
// order with as many dots; a single value is one page, by its number or by its object's name,
// shown alone without buttons and dots (a name no page bears shows the first page, with the
// controls). Without data every page shows in order. It shows the first used page when it starts.

#include <any>
#include <optional>
#include <string>

#include "coloring/tutorial/TutorialPager.h"
#include "engine/ui/UiEvent.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Coloring {

class PopupTutorialWithAnim : public UI::Popup {
public:
    // Configured: the pages, dots and buttons; the control part holds the buttons and dots.
    TutorialPager Pages;
    Engine::Ref<Engine::SceneObject> _controlPart;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show(const std::any& data) override;

    void SetupPageList(const UI::PopupArgs& values);
    void GoToPage(int nextPage) { Pages.GoToPage(nextPage); }
    void ClickNext() { Pages.ClickNext(); }
    void ClickBack() { Pages.ClickBack(); }

    // The text of a show-data value: a string, or a whole number in decimal; none otherwise.
    static std::optional<std::string> ValueText(const std::any& value);

private:
    void SetControlsShown(bool shown);

    Engine::UI::ListenerId _backListener = 0;
    Engine::UI::ListenerId _nextListener = 0;
};

// Binds a button on the object (when it has one) to the action; 0 when there is none.
Engine::UI::ListenerId BindPagerButton(const Engine::Ref<Engine::SceneObject>& object, std::function<void()> action);
void UnbindPagerButton(const Engine::Ref<Engine::SceneObject>& object, Engine::UI::ListenerId listener);

}  // namespace Tintora::Coloring

/*
 * Registers the screen's elements under their object names and drives them by name or by role.
 * Init fills the name map, a role is turned into a name through _baseElements, and the hint and
 * panel operations go through that lookup, skipping elements that are not found. The opening show
 * runs as a routine that may leave a subscription to the popups manager, which OnDestroy takes
 * back.
 */
#include "coloring/fieldui/GameFieldUIController.h"

#include "coloring/hint/HintViewHandlers.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"

namespace Tintora::Coloring {

void GameFieldUIController::Start() {
    Core::ServiceLocator::Bind<GameFieldUIController>(this);
    Init();
}

void GameFieldUIController::OnDestroy() {
    // An id of 0 means there is no subscription. The callback captures this, so it must be removed
    // before the component goes away.
    if (UI::IPopupsManager* popups = _popupsManager.Get(); popups && _allClosedSubscription != 0) {
        popups->PopupsAllClosedEvent().Unsubscribe(_allClosedSubscription);
    }
    _allClosedSubscription = 0;
}

void GameFieldUIController::Init() {
    if (_inited) return;
    _inited = true;
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    _guiElements.clear();
    for (const auto& entry : _guiElementsObjects) {
        GameFieldUIElement* element = entry.Get();
        if (!element) continue;
        const std::string& name = element->GameObject().Name();
        // The map keeps the first element of a name. A duplicate is skipped before the hiding step
        // below, so its object stays as the scene left it.
        if (!_guiElements.emplace(name, entry).second) {
            Engine::Log::Error("GameFieldUIController: two UI Elements are named " + name +
                               ", only the first is registered");
            continue;
        }
        // HideObject is called directly because Hide returns early for an element whose _visible
        // is already false, which would leave its object active.
        if (!element->_visible) element->HideObject();
    }
}

GameFieldUIElement* GameFieldUIController::UIElement(std::string_view elName) {
    const auto found = _guiElements.find(elName);
    // A registered entry whose reference has become empty is reported like an unknown name.
    GameFieldUIElement* element = found == _guiElements.end() ? nullptr : found->second.Get();
    if (!element) Engine::Log::Error("GameFieldUIController: Can't find UI Element with name: " + std::string(elName));
    return element;
}

GameFieldUIElement* GameFieldUIController::UIElement(BaseElement elID) {
    for (const BaseElementData& data : _baseElements) {
        if (data.ID == elID) return UIElement(std::string_view(data.ElementName));
    }
    return nullptr;
}

void GameFieldUIController::ShowHint(const std::string& message, const std::string& iconName,
                                     std::optional<Engine::Vector3> pointerPos) {
    auto* hint = UIElement<HintViewHandler>(BaseElement::Hint);
    if (!hint) return;
    hint->SetText(message, true);
    hint->SetImageByLoader(iconName);
    hint->SetPointer(pointerPos);
    // Tested before Show changes the state, so the top panel is hidden only when the hint first
    // appears; a repeated call just replaces text, image and pointer.
    if (!hint->IsVisible() && _hintReplaseTopPanel) {
        if (GameFieldUIElement* top = UIElement(BaseElement::TopPanel)) top->Hide();
    }
    hint->Show(false);
}

void GameFieldUIController::HideHint() {
    GameFieldUIElement* hint = UIElement(BaseElement::Hint);
    if (!hint) return;
    hint->Hide();
    // Runs even if the hint was already hidden, so HideHint can bring the top panel back by
    // itself.
    if (_hintReplaseTopPanel) {
        if (GameFieldUIElement* top = UIElement(BaseElement::TopPanel)) top->Show(false);
    }
}

void GameFieldUIController::ShowUIPanels() {
    if (GameFieldUIElement* bottom = UIElement(BaseElement::BottomPanel)) bottom->Show(false);
    if (GameFieldUIElement* top = UIElement(BaseElement::TopPanel)) top->Show(false);
}

void GameFieldUIController::HideUIPanels() {
    if (GameFieldUIElement* bottom = UIElement(BaseElement::BottomPanel)) bottom->Hide();
    if (GameFieldUIElement* top = UIElement(BaseElement::TopPanel)) top->Hide();
}

void GameFieldUIController::HideUIOnEnd() {
    // The order matters: HideHint may show the top panel again, and HideUIPanels then hides it.
    HideHint();
    HideUIPanels();
}

void GameFieldUIController::ShowUIOnStart() { StartRoutine(ShowOnStart()); }

Engine::Routine GameFieldUIController::ShowOnStart() {
    co_await Engine::WaitForGameSeconds{_startShowAnimDelay};
    UI::IPopupsManager* popups = _popupsManager.Get();
    if (popups && popups->IsPopupShowing()) {
        // Keeps a second ShowUIOnStart from subscribing twice and losing the first id.
        if (_allClosedSubscription == 0) {
            _allClosedSubscription = popups->PopupsAllClosedEvent().Subscribe([this] { ShowUIPanels(); });
        }
        co_return;
    }
    ShowUIPanels();
}

}  // namespace Tintora::Coloring

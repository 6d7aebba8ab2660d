#pragma once
// The play screen's interface: its elements by role (top panel, bottom panel, palette, hint) or
// by the names of their scene objects, the panels shown shortly after the screen opens (or when
// the last popup closes), and the hint and panel operations the screen, the boosters and the
// zoom buttons use. It binds itself in the service locator at its first frame.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coloring/effects/GameFieldUIEffectsHandler.h"
#include "coloring/fieldui/GameFieldUIElement.h"
#include "core/constants/EnumNames.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Coloring {

#define TINTORA_GAME_FIELD_BASE_ELEMENT_MEMBERS(X) X(TopPanel, 0) X(BottomPanel, 1) X(Pallet, 2) X(Hint, 3)
TINTORA_ENUM(BaseElement, TINTORA_GAME_FIELD_BASE_ELEMENT_MEMBERS)

class GameFieldUIController : public Engine::Component, public Core::LocatorMarks {
    TINTORA_LOCATOR_CLASS(Tintora::Coloring::GameFieldUIController)
    TINTORA_INJECT_SERVICES(GameFieldUIController, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_popupsManager))
public:
    using BaseElement = Coloring::BaseElement;

    // A role and the name of the scene object that plays it.
    struct BaseElementData {
        BaseElement ID = BaseElement::TopPanel;
        std::string ElementName;
    };

    // ---- scene values ----
    Engine::Ref<GameFieldUIEffectsHandler> EffectsHandler;
    // The hint takes the top panel's place: showing it hides the panel, hiding it shows the panel.
    bool _hintReplaseTopPanel = false;
    std::vector<BaseElementData> _baseElements;
    std::vector<Engine::Ref<GameFieldUIElement>> _guiElementsObjects;
    float _startShowAnimDelay = 0.2f;

    // Builds the element map once; element names are unique on the screen.
    void Init();
    // The element of that object name; the error "GameFieldUIController: Can't find UI Element
    // with name: <name>" and null for a name that is not registered.
    GameFieldUIElement* UIElement(std::string_view elName);
    // The element of the role; null, silently, for a role without an entry.
    GameFieldUIElement* UIElement(BaseElement elID);
    template <class T, class Key>
    T* UIElement(Key key);

    void ShowHint(const std::string& message, const std::string& iconName,
                  std::optional<Engine::Vector3> pointerPos = std::nullopt);
    void HideHint();
    void ShowUIPanels();
    void HideUIPanels();
    // The hint, then the panels.
    void HideUIOnEnd();
    // The opening show: the panels appear after _startShowAnimDelay, or when the last popup
    // closes while one is open then (and again each time the last popup closes).
    void ShowUIOnStart();

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowOnStart();

    Engine::Ref<UI::IPopupsManager> _popupsManager;
    std::map<std::string, Engine::Ref<GameFieldUIElement>, std::less<>> _guiElements;
    bool _inited = false;
    Engine::SubscriptionId _allClosedSubscription = 0;
};

template <class T, class Key>
T* GameFieldUIController::UIElement(Key key) {
    GameFieldUIElement* element = UIElement(key);
    if (!element) return nullptr;
    T* typed = dynamic_cast<T*>(element);
    if (!typed) {
        Engine::Log::Error("GameFieldUIController: UI Element " + element->GameObject().Name() +
                           " is not of the kind asked for");
    }
    return typed;
}

}  // namespace Tintora::Coloring

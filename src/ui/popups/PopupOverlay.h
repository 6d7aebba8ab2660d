#pragma once
// PopupOverlay: the shared dim layer behind the popups. It is on while the popups manager has an
// open popup and the current one is not WithoutOverlay (its animator's bool "IsEnabled"), and
// a press on it raises the static OnClick, which every enabled popup listens to: one press
// closes each enabled popup that allows it.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/EventInterfaces.h"

namespace Tintora::UI {

class IPopupsManager;

class PopupOverlay : public Engine::Component, public Engine::UI::IPointerDownHandler {
public:
    static constexpr const char* EnabledParameter = "IsEnabled";

    // Raised on a press on any overlay.
    static Engine::EventSource<>& OnClick();

    void Awake() override;
    // Finds the popups manager, follows its open and all-closed events and scene loads, and
    // refreshes once.
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

    // Whether it should show now.
    bool ShouldBeEnabled() const;
    void Refresh();

private:
    void StopListening();

    Engine::Ref<Engine::Animator> _animatorComponent;
    Engine::Ref<IPopupsManager> _popupManager;
    Engine::SubscriptionId _openedSubscription = 0;
    Engine::SubscriptionId _allClosedSubscription = 0;
    Engine::SubscriptionId _sceneLoadedSubscription = 0;
};

}  // namespace Tintora::UI

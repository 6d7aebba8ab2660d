#pragma once
// Small components that show state on the interface:
// - RedIndicatorHandler shows a badge while any of its preference flags holds the integer 1; it
//   looks again whenever its events-manager key is published (with a text argument) and on
//   every enable.
// - TooltipOverlay is the game's one tooltip panel (the overlay created last is Instance): an
//   optional icon and a text shown after a delay, hidden when its display time is over or its
//   close button is pressed.
// - AnimateSwitcher sets animator flags of a piece of interface when a popup opens (one flag for
//   the popups of its except list, another for the rest) and when all popups have closed.
// - FrameHandler shows the border that matches a picture's rarity.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/GameUIEvents.h"
#include "core/events/EventHandler.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::UI {

class RedIndicatorHandler : public Engine::Component {
public:
    static constexpr int FlagSet = 1;

    ContentApp::GameUIEvents _event = ContentApp::GameUIEvents::ChangeShopIndicator;
    Engine::Ref<Engine::SceneObject> _indicatorBody;
    // Preference keys; each holds 1 while its reason for the badge is present.
    std::vector<std::string> _triggerList;

    bool IndicatorActiveState() const { return _indicatorActiveState; }
    // Only a change acts: the badge is shown for true and hidden for false.
    void SetIndicatorActiveState(bool active);
    void CheckIndicatorState();
    // The published key is not read: every key of the list is looked at again.
    void OnIndicatorChangeState(std::string trigger);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Core::EventHandler<std::string>> OnIndicatorChangeStateEvent;
    bool _indicatorActiveState = false;
};

class TooltipOverlay : public Engine::Component {
public:
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";

    Engine::Ref<Engine::UI::Button> _close;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Engine::SceneObject> _iconParent;

    // The overlay created last that still exists; null when none.
    static TooltipOverlay* Instance();

    // The icon (empty address: none) shows at once, replacing an earlier one; the text after
    // timeBeforeShowText seconds of game time; "Hide" plays hintDisplayTime seconds after the
    // call. A later Show does not stop an earlier one's timing.
    void Show(std::string text, const std::string& iconPath, std::function<void()> onClick, float timeBeforeShowText,
              float hintDisplayTime);
    // Runs the click action, when there is one, and plays "Hide".
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowTextThenHide(float timeBeforeShowText, float hintDisplayTime);
    void PlayState(const char* state);

    std::string _textPanel;
    std::function<void()> _callbackOnClick;
    Engine::UI::ListenerId _closeListener = 0;
    Engine::Ref<Engine::SceneObject> _icon;
};

struct TriggerData {
    // The name of an animator bool.
    std::string AnimationTrigger;
    bool TriggerBoolValue = false;
};

struct SwitcherData {
    TriggerData Trigger;
    std::vector<POPUP> Popups;
};

class AnimateSwitcher : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(AnimateSwitcher, Core::LocatorMarks, TINTORA_INJECT(_popupsManager))
public:
    enum class States { Shown = 0, Hidden = 1 };

    Engine::Ref<IPopupsManager> _popupsManager;
    Engine::Ref<Engine::Animator> animator;
    TriggerData onPopupShowTrigger;
    SwitcherData exceptPopups;
    TriggerData onAllPopupsClosedTrigger;

    States CurrentState() const { return _currentState; }
    void ActionOnPopupOpened(const Popup* popup);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(const TriggerData& trigger, States state);

    States _currentState = States::Shown;
    Engine::SubscriptionId _openedSubscription = 0;
    Engine::SubscriptionId _allClosedSubscription = 0;
};

class FrameHandler : public Engine::Component {
public:
    static constexpr int NoBorder = -1;

    // One per rarity index.
    std::vector<Engine::Ref<Engine::SceneObject>> _borders;

    int BorderId() const { return _borderId; }
    void ShowFrameForContent(const std::string& patternID);

private:
    int _borderId = NoBorder;
};

}  // namespace Tintora::UI

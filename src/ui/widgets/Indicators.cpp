/*
 * Drives badges, a tooltip, animator flags and picture borders from preferences, events and
 * service lookups. The badge and the switcher subscribe to events and drop those subscriptions
 * when they are disabled or destroyed. The tooltip splits its work between an immediate part in
 * Show and a timed routine that reads the text Show stored. Missing scene references are skipped,
 * so partly wired objects still run.
 */
#include "ui/widgets/Indicators.h"

#include <algorithm>

#include "core/contracts/IContentRarityLookup.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/io/Preferences.h"

namespace Tintora::UI {
namespace {

// The overlay that answers TooltipOverlay::Instance in this run.
struct TooltipOverlayState {
    Engine::Ref<TooltipOverlay> instance;
};

// Keeping the state in the current run context gives each run its own instance, where a plain
// static would be shared by all runs in the process.
TooltipOverlayState& TooltipState() { return Engine::RunContext::Current().State<TooltipOverlayState>(); }

}  // namespace

// ---- RedIndicatorHandler ----

void RedIndicatorHandler::SetIndicatorActiveState(bool active) {
    // The state starts as false, so the body has to start hidden: a first check that finds no flag
    // set returns here without touching it.
    if (active == _indicatorActiveState) return;
    _indicatorActiveState = active;
    if (Engine::SceneObject* body = _indicatorBody.Get()) body->SetActive(active);
}

void RedIndicatorHandler::CheckIndicatorState() {
    const bool anySet = std::any_of(_triggerList.begin(), _triggerList.end(), [](const std::string& key) {
        // A missing key counts as not set, and so does any stored number other than FlagSet.
        return Engine::Preferences::HasKey(key) && Engine::Preferences::GetInt(key) == FlagSet;
    });
    SetIndicatorActiveState(anySet);
}

void RedIndicatorHandler::OnIndicatorChangeState(std::string) { CheckIndicatorState(); }

void RedIndicatorHandler::OnEnable() {
    // The handler is built once and kept, so that OnDisable unsubscribes the same object that was
    // subscribed here.
    if (!OnIndicatorChangeStateEvent) {
        OnIndicatorChangeStateEvent.emplace(*this, &RedIndicatorHandler::OnIndicatorChangeState);
    }
    Core::EventsManager::Instance().Subscribe<std::string>(_event, *OnIndicatorChangeStateEvent);
    // Flags may have changed while this was disabled and not listening, so the badge is brought up
    // to date at once.
    CheckIndicatorState();
}

void RedIndicatorHandler::OnDisable() {
    if (OnIndicatorChangeStateEvent) {
        Core::EventsManager::Instance().UnSubscribe<std::string>(_event, *OnIndicatorChangeStateEvent);
    }
}

// ---- TooltipOverlay ----

TooltipOverlay* TooltipOverlay::Instance() { return TooltipState().instance.Get(); }

// There is a single slot, so a newer overlay replaces the older one, and the older one does not
// return when the newer is destroyed.
void TooltipOverlay::Awake() { TooltipState().instance = this; }

void TooltipOverlay::OnEnable() {
    // Bound once: an overlay enabled again must not close twice per press.
    Engine::UI::Button* close = _close.Get();
    if (!close || _closeListener != 0) return;
    const Engine::Ref<TooltipOverlay> self = this;
    _closeListener = close->OnClick().AddListener([self] {
        if (TooltipOverlay* overlay = self.Get()) overlay->Close();
    });
}

void TooltipOverlay::OnDestroy() {
    if (Engine::UI::Button* close = _close.Get(); close && _closeListener != 0) close->OnClick().RemoveListener(_closeListener);
    _closeListener = 0;
}

void TooltipOverlay::Show(std::string text, const std::string& iconPath, std::function<void()> onClick,
                          float timeBeforeShowText, float hintDisplayTime) {
    Engine::SceneObject* holder = _iconParent.Get();
    // The previous icon came from the prefab registry, so it is handed back there before the
    // reference is dropped.
    if (Engine::SceneObject* previous = _icon.Get()) OwnerLoop().PrefabRegistry().ReleaseInstance(*previous);
    _icon.Reset();
    // Without an icon the holder is switched off, so it doesn't stay visible while empty.
    if (holder) holder->SetActive(!iconPath.empty());
    if (holder && !iconPath.empty()) {
        const Engine::Ref<TooltipOverlay> self = this;
        // Loading may finish after the overlay is gone, so the result is stored only if the
        // overlay can still be reached.
        OwnerLoop().PrefabRegistry().InstantiateAsync(iconPath, holder).OnCompleted([self](const auto& done) {
            if (TooltipOverlay* overlay = self.Get()) overlay->_icon = done.Result();
        });
    }
    _textPanel = std::move(text);
    _callbackOnClick = std::move(onClick);
    PlayState(ShowState);
    StartRoutine(ShowTextThenHide(timeBeforeShowText, hintDisplayTime));
}

// Reads _textPanel after the first wait, not when it is started, so when calls overlap it writes
// the text of the latest Show.
Engine::Routine TooltipOverlay::ShowTextThenHide(float timeBeforeShowText, float hintDisplayTime) {
    co_await Engine::WaitForGameSeconds{timeBeforeShowText};
    if (Engine::UI::Text* label = _text.Get()) label->SetText(_textPanel);
    // The display time counts from the call to Show, so the first wait is taken off: with 0.5 and
    // 3, the text appears after 0.5 seconds, this waits 2.5, and "Hide" plays at 3.
    co_await Engine::WaitForGameSeconds{hintDisplayTime - timeBeforeShowText};
    PlayState(HideState);
}

void TooltipOverlay::Close() {
    if (_callbackOnClick) _callbackOnClick();
    PlayState(HideState);
}

void TooltipOverlay::PlayState(const char* state) {
    if (Engine::Animator* animator = _animator.Get()) animator->Play(state);
}

// ---- AnimateSwitcher ----

void AnimateSwitcher::Awake() {
    // The popup manager has to be resolved here, because Start subscribes to its events.
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    if (!animator) animator = GetComponent<Engine::Animator>();
}

void AnimateSwitcher::Start() {
    IPopupsManager* manager = _popupsManager.Get();
    if (!manager) return;
    const Engine::Ref<AnimateSwitcher> self = this;
    _openedSubscription = manager->PopupOpenedEvent().Subscribe([self] {
        AnimateSwitcher* switcher = self.Get();
        // The opened event carries no popup, so the manager is asked for the current one when the
        // event arrives.
        IPopupsManager* popups = switcher ? switcher->_popupsManager.Get() : nullptr;
        if (popups) switcher->ActionOnPopupOpened(popups->GetCurrentPopup());
    });
    _allClosedSubscription = manager->PopupsAllClosedEvent().Subscribe([self] {
        if (AnimateSwitcher* switcher = self.Get()) switcher->Apply(switcher->onAllPopupsClosedTrigger, States::Shown);
    });
}

void AnimateSwitcher::OnDestroy() {
    if (IPopupsManager* manager = _popupsManager.Get()) {
        manager->PopupOpenedEvent().Unsubscribe(_openedSubscription);
        manager->PopupsAllClosedEvent().Unsubscribe(_allClosedSubscription);
    }
}

void AnimateSwitcher::ActionOnPopupOpened(const Popup* popup) {
    const auto& except = exceptPopups.Popups;
    // A null popup matches no exception and is therefore handled like an ordinary popup, which
    // gives Hidden.
    if (popup && std::find(except.begin(), except.end(), popup->GetPopupUniqueID()) != except.end()) {
        Apply(exceptPopups.Trigger, States::Shown);
    } else {
        Apply(onPopupShowTrigger, States::Hidden);
    }
}

void AnimateSwitcher::Apply(const TriggerData& trigger, States state) {
    if (Engine::Animator* target = animator.Get()) target->SetBool(trigger.AnimationTrigger, trigger.TriggerBoolValue);
    // The state is recorded even without an animator, so CurrentState follows the popups either
    // way.
    _currentState = state;
}

// ---- FrameHandler ----

void FrameHandler::ShowFrameForContent(const std::string& patternID) {
    const auto* catalogue = Core::ServiceLocator::Get<ContentApp::IContentRarityLookup>();
    const std::optional<int> rarity = catalogue ? catalogue->GetContentRarityIndex(patternID) : std::nullopt;
    // An unknown rarity or an empty border list leaves the border shown so far as it is.
    if (!rarity || _borders.empty()) return;
    const int count = static_cast<int>(_borders.size());
    // The index is tested because it is NoBorder before the first call and because _borders is
    // public and may have shrunk since.
    if (_borderId >= 0 && _borderId < count) {
        if (Engine::SceneObject* shown = _borders[static_cast<size_t>(_borderId)].Get()) shown->SetActive(false);
    }
    // A rarity outside the list falls back to the first border: with four borders, 3 shows the
    // last one, while 4 or -1 shows index 0. The old border was hidden beforehand, so picking the
    // same index again still leaves it visible.
    const int index = *rarity >= 0 && *rarity < count ? *rarity : 0;
    if (Engine::SceneObject* border = _borders[static_cast<size_t>(index)].Get()) border->SetActive(true);
    _borderId = index;
}

}  // namespace Tintora::UI

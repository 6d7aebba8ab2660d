/*
 * Leads the player to an uncoloured segment on request and repeats a reminder while nothing is
 * tapped. Init supplies the mapping from key texels to world units, and Start resolves the
 * services before subscribing to camera taps. Each tap restarts a single timed call, which shows
 * the reminder and arms itself again. Using the hint picks a segment of the active colour, books
 * the use and moves the camera to its number.
 */
#include "coloring/hint/FieldHintController.h"

#include "coloring/Pattern.h"
#include "core/contracts/AnalyticsNames.h"
#include "engine/render/Texture2D.h"
#include "coloring/hint/HintView.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace Tintora::Coloring {

void BoosterController::Init(const std::shared_ptr<Pattern>& pattern, float scaleX, float scaleY) {
    _pattern = pattern;
    const ContentApp::TexturePtr keys = pattern ? pattern->TextureSegments() : nullptr;
    // Leaves before the divisions below when there is no usable key texture. _textureSize then
    // keeps its earlier value, and UseBoosterHint tests its x to see whether a mapping exists.
    if (!keys || keys->Width() <= 0 || keys->Height() <= 0) return;
    _textureSize = {static_cast<float>(keys->Width()), static_cast<float>(keys->Height())};
    _scalePlane = {scaleX / _textureSize.x, scaleY / _textureSize.y};
}

void BoosterController::Start() {
    // Has to come first: the camera used for the tap subscription below is one of the injected
    // services.
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    if (CameraController* camera = _cameraController.Get()) {
        _tapSubscription = camera->TapEvent().Subscribe([this](Engine::Vector2) { ArmReminder(); });
    }
    if (Engine::UI::Button* button = _boosterButton.Get()) _boosterButtonAnimator = button->GetComponent<Engine::Animator>();
    ArmReminder();
}

void BoosterController::OnDestroy() {
    // The tap callback captures this component, so the subscription must end before the component
    // does.
    if (CameraController* camera = _cameraController.Get()) camera->TapEvent().Unsubscribe(_tapSubscription);
    _tapSubscription = 0;
}

// Cancelling the pending call first keeps at most one reminder waiting. With a delay of 30
// seconds, a tap 20 seconds after the start moves the reminder from second 30 to second 50.
void BoosterController::ArmReminder() {
    Engine::TimedCalls& timers = OwnerLoop().Timers();
    if (_reminder != Engine::TimedCalls::NoCall) timers.Cancel(_reminder);
    _reminder = timers.Schedule(*this, _delayHintShow, Engine::TimeMode::Scaled, [this] {
        // The call has just run, so its id is dropped before ShowReminder arms the next one;
        // otherwise ArmReminder would try to cancel a finished call.
        _reminder = Engine::TimedCalls::NoCall;
        ShowReminder();
    });
}

void BoosterController::ShowReminder() {
    if (HintView* view = _hintView.Get()) view->ShowText(_keyUserBooster);
    PlayUseAnimation();
    ArmReminder();
}

void BoosterController::PlayUseAnimation() const {
    if (Engine::Animator* animator = _boosterButtonAnimator.Get()) animator->Play(_boosterButtonAnimationUse);
}

void BoosterController::NoAds() {
    if (HintView* view = _hintView.Get()) view->ShowText(_keyNoAds);
}

void BoosterController::UseBoosterHint() {
    Engine::Log::Info("UseBooster");
    IHintField* field = _coloringController.Get();
    const int colorKey = field ? field->ActiveColorKey() : -1;
    // A missing field and a field without an active colour both end here, before anything is
    // counted or spent.
    if (colorKey < 0) {
        if (HintView* view = _hintView.Get()) view->ShowText(_keySelectColor);
        return;
    }
    const std::optional<std::vector<IHintField::Segment>> segments = field->SegmentsOfColor(colorKey);
    if (!segments || segments->empty()) {
        Engine::Log::Error("BoosterController: segmentsList is null");
        return;
    }
    // Only the first uncoloured segment in list order is used, as the loop returns after it. If
    // all are coloured, the loop runs out and no Hint is spent, no use is counted and the camera
    // stays.
    for (const IHintField::Segment& segment : *segments) {
        if (segment.colored) continue;
        field->AddBoosterUsed();
        // Refused by the ledger with no Hint left: the hint is shown all the same.
        if (Economy::ICurrencyManager* currency = _currencyManager.Get()) {
            currency->RemoveCurrency(CURRENCY::Hint, 1, REASON::UseBooster, "Hint", PLACE::Project);
        }
        if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
            analytics->CustomEvent(Analytics::Events::UseBooster, 0, {{Analytics::Properties::Booster, std::string("Hint")}});
        }
        if (CameraController* camera = _cameraController.Get()) {
            const Engine::Vector2 place = segment.numberPlace;
            // The mapping given at Init; the controller's own before it.
            const Engine::Vector2 world = _textureSize.x > 0.0f
                                              ? Engine::Vector2{_scalePlane.x * (place.x - _textureSize.x / 2.0f),
                                                                _scalePlane.y * (place.y - _textureSize.y / 2.0f)}
                                              : NumberPlaceInWorld(*field, place);
            camera->ToPosition(world, true);
            camera->ToZoom(_zoom, true);
        }
        PlayUseAnimation();
        return;
    }
}

}  // namespace Tintora::Coloring

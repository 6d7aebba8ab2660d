/*
 * Starts the flights of the effect components and animates the end marker when copies land.
 * StartFly guards against overlapping starts and caps the count, then each effect's
 * StartFlyInternal turns its own fields into a shape and hands it to the runner with the Plan. On
 * the marker, arrivals set a flag that the Bounce routine picks up frame by frame.
 */
#include "ui/iconsfly/FlyElementsEffects.h"

#include <algorithm>

#include "engine/Loop.h"

namespace Tintora::UI {

void BaseFlyUIElementEffect::StartFly(int count, bool force) {
    if (_runner.IsFlying() && !force) return;
    _runner.SetFlying(true);
    _runner.SetPooling(_defaultParams.usePooling);
    // Without a cap of its own, a start with 80 flies 50 copies. A negative count passes through
    // here and is raised to zero by the runner.
    StartFlyInternal(std::min(count, _defaultParams.MaxElements()), force);
}

FlyElementsPlan BaseFlyUIElementEffect::Plan() const {
    return {_defaultParams.startTarget,      _defaultParams.endTarget,
            _defaultParams.flyElementTemplate, _defaultParams.duration,
            _defaultParams.elementInsertTimeMultipler, _defaultParams.flyEasing};
}

void FlyLinearEffect::StartFlyInternal(int count, bool) {
    _runner.FlyLinear(Plan(), count, {LinearPath::Straight, {}, 1.0f, true});
}

void FlyLinearCurvedEffect::StartFlyInternal(int count, bool) {
    _runner.FlyLinear(Plan(), count, {LinearPath::Curved, {horizontalRange, verticalRange}, 1.0f, true});
}

void FlyFromCircleEffect::StartFlyInternal(int count, bool) {
    _runner.FlyFromCircle(Plan(), count, {radius, radiusShiftX, radiusShiftY, flyCurved, horizontalRange, verticalRange});
}

// ---- FlyElementCompleteScaleEffect ----

void FlyElementCompleteScaleEffect::ElementFlyComplete(int current, int total) {
    GameObject().GetTransform().scale = _startScale;
    _flyDropped = true;
    // current counts from 1. In a flight of one copy this block and the next both run, so the
    // marker ends at scale 1 with no routine left.
    if (current == 1) {
        // One bounce at a time: a routine left by a flight cut short gives way.
        if (_bounce.IsValid()) StopRoutine(_bounce);
        _bounce = StartRoutine(Bounce());
    }
    if (current == total) {
        if (_bounce.IsValid()) StopRoutine(_bounce);
        _bounce = {};
        GameObject().GetTransform().scale = Engine::Vector3::One();
    }
}

bool FlyElementCompleteScaleEffect::IsBouncing() const { return OwnerLoop().Routines().IsRunning(_bounce); }

Engine::Routine FlyElementCompleteScaleEffect::Bounce() {
    while (true) {
        if (_flyDropped) {
            // Cleared before the hold, so an arrival during it sets the flag again and brings
            // another full hold one frame after this one ends. Several arrivals within one hold
            // merge into one.
            _flyDropped = false;
            GameObject().GetTransform().scale = _startScale;
            for (int frame = 0; frame < _frameDelay; ++frame) {
                co_await Engine::WaitForNextFrame{};
                OnFlyElementDropComplete.Raise();
            }
            GameObject().GetTransform().scale = Engine::Vector3::One();
        }
        co_await Engine::WaitForNextFrame{};
    }
}

}  // namespace Tintora::UI

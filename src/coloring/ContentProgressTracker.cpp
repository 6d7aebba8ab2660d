/*
 * Moves one cursor through an ascending list of percentages. Opening a picture rewinds the cursor
 * and steps it silently past what is already reached; later progress changes step it on, with one
 * analytics event for each entry passed. _doTrack is false until a reset and again once the list
 * is used up.
 */
#include "coloring/ContentProgressTracker.h"

#include <algorithm>

#include "core/constants/Constants.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Coloring {

ContentProgressTracker::ContentProgressTracker(std::vector<int> trackedPercents)
    : _trackedPercents(std::move(trackedPercents)) {
    // Only the entry at the cursor is compared, so a smaller one behind a larger one would be
    // reported late.
    if (!std::is_sorted(_trackedPercents.begin(), _trackedPercents.end())) {
        Engine::Log::Warning("ContentProgressTracker : the tracked percentages are not ascending; they are sorted");
        std::sort(_trackedPercents.begin(), _trackedPercents.end());
    }
}

void ContentProgressTracker::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    auto& events = Core::EventsManager::Instance();
    events.Subscribe<float>(ProgressEvents::ProgressChanged, *this, &ContentProgressTracker::OnChangeProgress);
    events.Subscribe<float>(ProgressEvents::PlayScreenOpen, *this, &ContentProgressTracker::OnChangeScreen);
    _subscribed = true;
}

void ContentProgressTracker::OnDestroy() {
    if (!_subscribed) return;
    auto& events = Core::EventsManager::Instance();
    events.UnSubscribe<float>(ProgressEvents::ProgressChanged, *this, &ContentProgressTracker::OnChangeProgress);
    events.UnSubscribe<float>(ProgressEvents::PlayScreenOpen, *this, &ContentProgressTracker::OnChangeScreen);
}

void ContentProgressTracker::ResetTracking() {
    _nextTrackedPercentID = 0;
    _doTrack = !_trackedPercents.empty();
}

bool ContentProgressTracker::Reached(float percent) const {
    // _doTrack is tested first because the cursor is one past the end once the list is used up. An
    // entry of 25 is reached at 0.25.
    return _doTrack && percent >= static_cast<float>(_trackedPercents[_nextTrackedPercentID]) / 100.0f;
}

void ContentProgressTracker::Advance() {
    if (++_nextTrackedPercentID >= _trackedPercents.size()) _doTrack = false;
}

void ContentProgressTracker::OnChangeScreen(float startPercent) {
    ResetTracking();
    while (Reached(startPercent)) Advance();
}

void ContentProgressTracker::OnChangeProgress(float percent) {
    if (_doTrack) TrackPercent(percent);
}

void ContentProgressTracker::TrackPercent(float percent) {
    // One jump can pass several entries: with 25, 50 and 75, a change from 0.2 to 0.6 sends 25 and
    // 50.
    while (Reached(percent)) {
        const int reached = _trackedPercents[_nextTrackedPercentID];
        // Without an analytics service the entry still counts as passed.
        if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
            analytics->CustomEvent(EventPrefix + std::to_string(reached), 0, {});
        }
        Advance();
    }
}

}  // namespace Tintora::Coloring

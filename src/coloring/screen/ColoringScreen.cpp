/*
 * Ties the open picture to its analytics and its completion by listening to the picture's progress
 * metadata. Show moves the two subscriptions from the previous picture to the new one, and
 * DoOnScreenClose drops them. The last segment starts the base class's CompleteLevel, which calls
 * back into SendEventsOnLevelComplete here. The handlers read _currentPattern, the typed view of
 * the base's _currentContent.
 */
#include "coloring/screen/ColoringScreen.h"

#include <string>

#include "core/contracts/AnalyticsNames.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Coloring {

void ColoringScreen::Show(const std::any& data, bool returnedShow) {
    _analyticStartTracked = false;
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    // Must run before the base Show and the cast below, while _currentPattern still names the
    // picture that the stored ids belong to.
    UnsubscribePattern();
    GameFieldScreenBase::Show(data, returnedShow);
    // Content that is no Pattern, or none at all, gives null here, and the screen then listens to
    // nothing.
    _currentPattern = std::dynamic_pointer_cast<Pattern>(_currentContent);
    if (!_currentPattern) return;
    PatternProgressMetaData& progress = _currentPattern->ProgressMetaData();
    _allColoredSubscription = progress.AllSegmentsColoredEvent().Subscribe([this] { OnAllSegmentsColored(); });
    _segmentSubscription =
        progress.SegmentColoredEvent().Subscribe([this](const SegmentModel& segment) { OnSegmentColored(segment); });
}

void ColoringScreen::UnsubscribePattern() {
    if (!_currentPattern) return;
    PatternProgressMetaData& progress = _currentPattern->ProgressMetaData();
    progress.AllSegmentsColoredEvent().Unsubscribe(_allColoredSubscription);
    progress.SegmentColoredEvent().Unsubscribe(_segmentSubscription);
    _allColoredSubscription = _segmentSubscription = 0;
}

// Needs a _currentPattern: the segment handler is subscribed through one, and the completion
// checks for it first. The two counts are added only once the pattern is inited, so they can be
// absent from an event.
Analytics::AnalyticsParameters ColoringScreen::PatternParameters() const {
    Analytics::AnalyticsParameters parameters{{Analytics::Properties::ItemId, _currentPattern->ID()},
                                              {Analytics::Properties::ItemType, _currentPattern->Category()}};
    if (_currentPattern->IsInited()) {
        const PatternMetaData& meta = _currentPattern->MetaData();
        parameters[Analytics::Properties::Colors] = static_cast<int64_t>(meta.SortedColors().size());
        parameters[Analytics::Properties::Segments] = static_cast<int64_t>(meta.SegmentsFlatList().size());
    }
    return parameters;
}

void ColoringScreen::OnSegmentColored(const SegmentModel& segment) {
    if (!_analyticStartTracked) {
        if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
            analytics->CustomEvent(ContentStartedEvent, 0, PatternParameters());
        }
        // Set even when no analytics service is bound, so the start is tried once per Show.
        _analyticStartTracked = true;
    }
    CheckProgressPlaces(false);
    CheckIfAllSegmentInColorColored(segment.ColorIndex());
}

void ColoringScreen::CheckIfAllSegmentInColorColored(int colorIndex) {
    // With 12 segments in a colour, the 11th returns here and the 12th goes on to publish.
    if (_currentPattern->GetSegmentsColoredCount(colorIndex) != _currentPattern->GetSegmentsInColorCount(colorIndex)) {
        return;
    }
    Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, _currentPattern->GetProgress());
    ShowMessageEffect(MessageEffectAwasome);
}

void ColoringScreen::OnAllSegmentsColored() { CompleteLevel().Forget(); }

void ColoringScreen::SendEventsOnLevelComplete() {
    // The base call asks for the grant of one ContentCompleted, so it has to come before the count
    // is read below.
    GameFieldScreenBase::SendEventsOnLevelComplete();
    Analytics::IAnalyticsManager* analytics = _analyticsManager.Get();
    if (!analytics || !_currentPattern) return;
    Analytics::AnalyticsParameters parameters = PatternParameters();
    const PatternProgressMetaData& progress = _currentPattern->ProgressMetaData();
    parameters[Analytics::Properties::Minutes] = static_cast<int64_t>(progress.ColoredMinutes());
    parameters[Analytics::Properties::BoosterUse] = static_cast<int64_t>(progress.BoosterUsedCount());
    analytics->CustomEvent(ContentCompletedEvent, 0, parameters);
    const Economy::ICurrencyManager* currencies = _currencyManager.Get();
    SendEventsForAppsflyer(currencies ? currencies->GetCurrency(CURRENCY::ContentCompleted) : 0);
}

void ColoringScreen::SendEventsForAppsflyer(int completed) {
    // A count of 7 sends the prefix followed by 7; 0, which also stands for a missing currency
    // service, and 26 send nothing.
    if (completed < 1 || completed > AppsflyerCompletedLimit) return;
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->CustomEvent(ContentCompletedPrefix + std::to_string(completed), 0, {});
    }
}

void ColoringScreen::DoOnScreenClose() {
    Engine::Log::Info("ColoringScreen : Close");
    GameFieldScreenBase::DoOnScreenClose();
    UnsubscribePattern();
}

void ColoringScreen::OnPause(bool paused) {
    GameFieldScreenBase::OnPause(paused);
    if (paused) return;
    if (ColoringController* controller = _coloringController.Get()) controller->ContinueProgressAfterPause();
}

}  // namespace Tintora::Coloring

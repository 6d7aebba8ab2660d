#pragma once
// The base of every analytics platform adapter: one component per outside analytics service, a
// child of the analytics service's object for the whole run. It keeps the keys its event mask
// lets through, drops parameters without a value, queues what it keeps and, once the adapter says
// its SDK is ready (InitComplete), hands the queue to the adapter's TrackEvent one event at a
// time, on the main loop. Events registered before that wait in order.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/platform/AnalyticsEvent.h"
#include "core/contracts/AnalyticsEvents.h"
#include "engine/Component.h"

namespace Tintora::Analytics {

class AnalyticsServicePlatform : public Engine::Component {
public:
    enum class EventsMaskType { NotTrackThisEvents = 0, TrackOnlyThisEvents = 1 };

    // Starts the adapter's SDK, which calls InitComplete when it is ready (at once or later).
    virtual void TryToInit() = 0;
    // Whether the adapter may receive the events of a tester (ad revenue in a development build).
    virtual bool CanTesterBeTracked() const { return false; }

    // Filters and queues one event; the parameters belong to this platform from now on.
    void RegisterEvent(const std::string& eventKey, AnalyticsParameters parameters);
    // The adapter's SDK is ready: the queue starts draining into TrackEvent.
    void InitComplete();

    // Whether the mask lets a key through (see the mask fields).
    bool PassesMask(std::string_view eventKey) const;

    bool IsDebug() const { return _isDebug; }
    bool IsInited() const { return _isInited; }
    size_t QueuedEventCount() const { return _queue.size(); }

    // How the two lists are read: matching keys dropped, or only matching keys kept. A list entry
    // matches every key that begins with its text; an empty entry matches nothing.
    EventsMaskType EventsMaskMode = EventsMaskType::NotTrackThisEvents;
    std::vector<AnalyticsEvents> EventsMask;
    std::vector<std::string> EventsMaskCustom;

protected:
    // Sends one event to the outside service.
    virtual void TrackEvent(const AnalyticsEvent& currentEvent) = 0;

private:
    Engine::Routine DrainQueue();
    void TrackOne(const AnalyticsEvent& event);

    std::deque<AnalyticsEvent> _queue;
    bool _isDebug = false;
    bool _isInited = false;
};

}  // namespace Tintora::Analytics

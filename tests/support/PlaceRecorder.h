/*
 * Subscribes to the event on enable and unsubscribes on disable, appending each reported place in
 * order of arrival; repeats are kept, and the list survives being disabled and enabled again.
 */
#pragma once
// Records the places the game reaches (PlaceEvents::Reached) while its object is enabled.

#include <vector>

#include "core/contracts/PlaceEvents.h"
#include "core/events/EventsManager.h"
#include "engine/Component.h"

namespace TestSupport {

class PlaceRecorder final : public Engine::Component {
public:
    std::vector<Tintora::PLACE> places;

    void OnEnable() override {
        Tintora::Core::EventsManager::Instance().Subscribe<Tintora::PLACE>(Tintora::PlaceEvents::Reached, *this,
                                                                          &PlaceRecorder::Record);
    }
    void OnDisable() override {
        // Names the same event, object and method as the subscription, so that this registration
        // is the one removed.
        Tintora::Core::EventsManager::Instance().UnSubscribe<Tintora::PLACE>(Tintora::PlaceEvents::Reached, *this,
                                                                            &PlaceRecorder::Record);
    }

private:
    void Record(Tintora::PLACE place) { places.push_back(place); }
};

}  // namespace TestSupport

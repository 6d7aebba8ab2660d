#pragma once
// IconsFlyService: the reward-icon flight service (see IIconsFlyService.h), a component on the
// icon layer's object. It keeps a first-in-first-out queue of flights and one traffic control:
// an asynchronous loop that starts the queued flights one after another (never two in one
// frame), lets each next flight wait for its trigger condition from the next frame on (also a
// flight queued while the started ones finish), and, once the queue is empty and every started
// flight is complete, empties the icon layer and raises IconsFinishedFlyingEvent. A flight
// queued while that event is raised starts a new run at once.
//
// The icon layer's pivot is the origin of the flights' positions: new containers and temporary
// layers are created there.
//
// A flight runs through the service's guard: a flight whose Play fails is logged and ended at
// once (EndAtOnce), so it never holds up the run, and a temporary layer is removed once its
// flight's task is over, whatever its outcome.

#include <deque>
#include <memory>

#include "core/services/Service.h"
#include "engine/EventSource.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tasks/Task.h"
#include "ui/iconsfly/FlightControllerBase.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/iconsfly/IconContainer.h"

namespace Tintora::UI {


// Above the popups: icons fly over everything.
inline constexpr int IconsFlySortingOrder = 200;

class IconsFlyService : public Core::Service, public IIconsFlyService {
    TINTORA_LOCATOR_CLASS(Tintora::UI::IconsFlyService)
    TINTORA_SERVICE_BIND(IIconsFlyService)
public:
    // Copied once per container; it must make an object with an IconContainer.
    Engine::PrefabBuilder iconContainerTemplate = BuildIconContainer;
    // Copied as a temporary layer under a flight's CustomContainerParent.
    Engine::PrefabBuilder iconContainerParentTemplate = BuildTemporaryIconLayer;
    // The default flight target.
    Engine::Ref<Engine::SceneObject> defaultTargetTransform;
    // The icon layer; unset, the service's own object.
    Engine::Ref<Engine::SceneObject> iconContainerParent;

    // A zero-size centred rect.
    static Engine::SceneObject& BuildTemporaryIconLayer(Engine::SceneObject& parent);

    Engine::EventSource<>& IconsStartedFlyingEvent() override { return _iconsStartedFlyingEvent; }
    Engine::EventSource<>& IconsFinishedFlyingEvent() override { return _iconsFinishedFlyingEvent; }
    Engine::Vector3 GetDefaultTargetPosition() const override;
    void FlyIcon(std::shared_ptr<FlightControllerBase> controller) override;
    Engine::Vector2 GetRealRectPosition(Engine::Vector3 worldPosition,
                                        const Engine::SceneObject* parent = nullptr) const override;

    // Forgets the flights in progress and destroys every child of the icon layer, as the end of
    // a run does.
    void ClearAllFly();
    // A new container at the layer's origin, under layer (null: the icon layer). Throws when
    // the template makes no IconContainer.
    IconContainer& GetContainer(Engine::SceneObject* layer);

    Engine::SceneObject& IconLayer() const;
    bool IsRunning() const { return _running; }
    size_t QueuedCount() const { return _flyTaskDataQueue.size(); }
    const FlightList& FlightsInProgress() const { return _flightsInProgress; }

    void OnDestroy() override;

private:
    Engine::Task<void> FlyingTrafficControl();
    void StartFlight(const std::shared_ptr<FlightControllerBase>& flight);
    bool NextFlightMayStart() const;
    bool AllCurrentFlyingComplete() const;
    void EndRun();
    Engine::Routine ClearCustomContainer(Engine::Task<void> flight, Engine::Ref<Engine::SceneObject> layer);
    // Places a new object of the layer at the icon layer's pivot, with no rotation.
    void PlaceAtOrigin(Engine::SceneObject& object) const;
    static Engine::Task<void> PlayGuarded(std::shared_ptr<FlightControllerBase> flight, IconContainerFactory factory);

    Engine::EventSource<> _iconsStartedFlyingEvent;
    Engine::EventSource<> _iconsFinishedFlyingEvent;
    std::deque<std::shared_ptr<FlightControllerBase>> _flyTaskDataQueue;
    FlightList _flightsInProgress;
    Engine::Task<void> _workTask;
    // Set from the moment a run begins (before its started event) to its end.
    bool _running = false;
};

// Makes object the game's icon layer, a canvas over the screens and popups that takes no
// presses, and returns its service (bind and load it as any).
IconsFlyService& BuildIconsFlyLayer(Engine::SceneObject& object);

}  // namespace Tintora::UI

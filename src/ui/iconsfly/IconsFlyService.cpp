/*
 * Queues flights and drives them from one coroutine, FlyingTrafficControl, which lives for as long
 * as runs follow one another. FlyIcon only appends to the queue and starts that coroutine when
 * none is going. StartFlight launches each flight through PlayGuarded and lists it in
 * _flightsInProgress, which trigger conditions and the end-of-run check both read. Handlers and
 * flights may destroy the service, so the loop tests its own reference after handing control to
 * them.
 */
#include "ui/iconsfly/IconsFlyService.h"

#include <functional>
#include <stdexcept>

#include "core/utils/EngineObjectExtensions.h"
#include "engine/Log.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/ui/RectMath.h"
#include "ui/UiBuild.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::UI {

Engine::SceneObject& IconsFlyService::BuildTemporaryIconLayer(Engine::SceneObject& parent) {
    return Build::Placed(parent, "IconLayer", Anchors::Centre, {}, {});
}

// Falls back to the service's own object also when the assigned layer has been destroyed.
Engine::SceneObject& IconsFlyService::IconLayer() const {
    Engine::SceneObject* layer = iconContainerParent.Get();
    return layer ? *layer : GameObject();
}

Engine::Vector3 IconsFlyService::GetDefaultTargetPosition() const {
    const Engine::SceneObject* target = defaultTargetTransform.Get();
    return target ? RectWorldPosition(*target) : Engine::Vector3::Zero();
}

// Drops z, since x and y already are screen pixels. A failed conversion gives the point (0, 0).
Engine::Vector2 IconsFlyService::GetRealRectPosition(Engine::Vector3 worldPosition,
                                                     const Engine::SceneObject* parent) const {
    const Engine::SceneObject& space = parent ? *parent : IconLayer();
    Engine::Vector2 local;
    if (!Engine::UI::ScreenPointToLocalPoint(space, {worldPosition.x, worldPosition.y}, local)) return {};
    return local;
}

void IconsFlyService::FlyIcon(std::shared_ptr<FlightControllerBase> controller) {
    if (!controller) {
        Engine::Log::Error("IconsFlyService: FlyIcon refused: the flight is null", this);
        return;
    }
    // Queued before the run starts, because the loop runs at once, up to its first wait, and looks
    // for it there.
    _flyTaskDataQueue.push_back(std::move(controller));
    if (_running) return;  // the running traffic control reaches it
    // Set before the loop is entered, so a FlyIcon call from a started-event handler only queues
    // and does not start a second loop.
    _running = true;
    _workTask = FlyingTrafficControl();
}

Engine::Task<void> IconsFlyService::FlyingTrafficControl() {
    const Engine::Ref<IconsFlyService> self = this;
    do {
        _iconsStartedFlyingEvent.Raise();
        if (!self) co_return;
        while (!_flyTaskDataQueue.empty()) {
            // Taken off the queue before it starts, so a flight that queues another from its
            // callbacks finds the queue consistent.
            const std::shared_ptr<FlightControllerBase> flight = std::move(_flyTaskDataQueue.front());
            _flyTaskDataQueue.pop_front();
            StartFlight(flight);
            if (!self) co_return;
            // Until the next flight may start (its condition is first asked next frame, so two
            // flights never start in one frame; a flight queued while the others finish waits
            // for its condition too), or until nothing is queued and every flight is complete.
            while (!_flyTaskDataQueue.empty() || !AllCurrentFlyingComplete()) {
                co_await Engine::Tasks::NextFrame();
                if (!self) co_return;
                // Leaves only the waiting loop; the loop around it then starts the flight. Two
                // flights without conditions thus start in consecutive frames.
                if (!_flyTaskDataQueue.empty() && NextFlightMayStart()) break;
            }
        }
        EndRun();
        if (!self) co_return;
        // A flight queued by a handler of the finished event begins a run of its own now.
    } while (!_flyTaskDataQueue.empty());
    _running = false;
}

// A flight without a condition may start at once. The condition is given the whole list, including
// flights already complete, since entries stay until the run ends.
bool IconsFlyService::NextFlightMayStart() const {
    if (_flyTaskDataQueue.empty()) return true;
    const std::shared_ptr<FlightControllerBase>& next = _flyTaskDataQueue.front();
    return !next->TriggerCondition || next->TriggerCondition->CanPlay(_flightsInProgress);
}

// True for an empty list, which lets the run end after ClearAllFly once nothing is queued.
bool IconsFlyService::AllCurrentFlyingComplete() const {
    for (const auto& flight : _flightsInProgress) {
        if (!flight->IsComplete()) return false;
    }
    return true;
}

void IconsFlyService::StartFlight(const std::shared_ptr<FlightControllerBase>& flight) {
    Engine::Ref<Engine::SceneObject> temporaryLayer;
    if (Engine::SceneObject* custom = flight->CustomContainerParent.Get()) {
        Engine::SceneObject& layer = iconContainerParentTemplate(*custom);
        PlaceAtOrigin(layer);
        temporaryLayer = layer;
    }
    // The factory holds references instead of this, as a flight may ask for containers after a
    // wait. If the service is gone, the throw ends up in PlayGuarded when Play makes the call.
    const Engine::Ref<IconsFlyService> self = this;
    IconContainerFactory factory = [self, temporaryLayer]() -> IconContainer& {
        IconsFlyService* service = self.Get();
        if (!service) throw std::runtime_error("IconsFlyService: the service is gone, no container can be made");
        return service->GetContainer(temporaryLayer.Get());
    };
    Engine::Task<void> play = PlayGuarded(flight, std::move(factory));
    if (temporaryLayer) StartRoutine(ClearCustomContainer(play, temporaryLayer));
    _flightsInProgress.push_back(flight);
}

// Static and given its own shared pointer, so the flight stays alive until Play is over, even if
// the service goes first or clears its list.
Engine::Task<void> IconsFlyService::PlayGuarded(std::shared_ptr<FlightControllerBase> flight,
                                                IconContainerFactory factory) {
    bool failed = false;
    try {
        Engine::Task<void> play = flight->Play(std::move(factory));
        co_await play;
    } catch (const Engine::OperationCanceledException&) {
        // The loop is shutting down: nobody is left to hear how the flight ends.
        co_return;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
        failed = true;
    }
    // A flight that failed after completing is not ended a second time.
    if (flight->IsComplete()) co_return;
    if (!failed) Engine::Log::Warning("IconsFlyService: a flight ended without marking itself complete; it is ended now");
    flight->EndAtOnce();
}

Engine::Routine IconsFlyService::ClearCustomContainer(Engine::Task<void> flight, Engine::Ref<Engine::SceneObject> layer) {
    while (!flight.IsCompleted()) co_await Engine::WaitForNextFrame{};
    if (Engine::SceneObject* object = layer.Get()) Engine::Destroy(*object);
}

IconContainer& IconsFlyService::GetContainer(Engine::SceneObject* layer) {
    Engine::SceneObject& parent = layer ? *layer : IconLayer();
    Engine::SceneObject& object = iconContainerTemplate(parent);
    PlaceAtOrigin(object);
    // A template without the component leaves a useless object in the layer, so it is destroyed
    // before the throw.
    auto* container = object.GetComponent<IconContainer>();
    if (!container) {
        Engine::Destroy(object);
        throw std::runtime_error("IconsFlyService: the container template made no IconContainer");
    }
    return *container;
}

// Uses the icon layer's position even for objects under a custom parent, so layer points mean the
// same place in both.
void IconsFlyService::PlaceAtOrigin(Engine::SceneObject& object) const {
    object.GetTransform().rotationZ = 0.0f;
    SetRectWorldPosition(object, RectWorldPosition(IconLayer()));
}

// _running is still true while the event is raised: a handler's FlyIcon only queues, and the loop
// picks that flight up as a new run.
void IconsFlyService::EndRun() {
    _flightsInProgress.clear();
    // Destroyed now, so that handlers of the finished event find the layer empty.
    Core::Utils::DestroyChildrenImmediate(IconLayer());
    _iconsFinishedFlyingEvent.Raise();
}

// Leaves the queue and _running alone and raises no event itself; a run in progress goes on with
// its queued flights.
void IconsFlyService::ClearAllFly() {
    _flightsInProgress.clear();
    Core::Utils::DestroyChildren(IconLayer());
}

IconsFlyService& BuildIconsFlyLayer(Engine::SceneObject& object) {
    Build::DisplayCanvas(object, IconsFlySortingOrder);
    return object.AddComponent<IconsFlyService>();
}

// Flights still queued are dropped without being started, and no finished event is raised here.
void IconsFlyService::OnDestroy() {
    _running = false;
    _flyTaskDataQueue.clear();
    _flightsInProgress.clear();
}

}  // namespace Tintora::UI

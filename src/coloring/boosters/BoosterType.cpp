/*
 * Boosters act through the booster controller: the base use hands the booster over to have its
 * selection toggled. The hint does that twice, reads the segments of the active colour in between,
 * and then spends a use on the first segment still to be coloured before it moves the camera
 * there.
 */
#include "coloring/boosters/BoosterType.h"

#include "coloring/boosters/IBoosterController.h"
#include "coloring/camera/CameraController.h"
#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/events/ProfileEvents.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/tween/TransformSpace.h"

namespace Tintora::Booster {

// ---- BoosterType ----

void BoosterType::Start() { Core::ServiceLocator::ResolveServicesInComponent(*this, false); }

IBoosterController* BoosterType::Controller() {
    // Looked up on demand, so a call before Start also works; a lookup that finds nothing is
    // repeated on the next call, and callers must check for null.
    if (!_boosterController) _boosterController = Core::ServiceLocator::Get<IBoosterController>();
    return _boosterController.Get();
}

void BoosterType::UseBooster() {
    if (IBoosterController* controller = Controller()) controller->ChangeActiveBoosterState(*this);
}

const std::string& BoosterType::GetState() const { return GameObject().Name(); }

Engine::Vector3 BoosterType::GetPointerPosition() const {
    const Engine::SceneObject* button = _boosterButton.Get();
    return button ? Engine::WorldPosition(*button) : Engine::Vector3{};
}

void BoosterType::PublishBooster(CURRENCY currency) const {
    Core::ProfileEvents::Instance().Publish(EnumToString(ContentApp::ContentAppConstants::ProfileDataType::ForProfile),
                                            {EnumToString(REASON::UseBooster), EnumToString(currency), 0.0f});
}

// ---- HintBooster ----

void HintBooster::UseBooster() {
    Engine::Log::Info("UseBoosterHint");
    IBoosterController* controller = Controller();
    if (!controller) return;
    // The hint passes through "selected" and back: its field changes run both ways.
    controller->ChangeActiveBoosterState(*this);
    Engine::Log::Info("UseBooster");
    Coloring::IHintField* field = _coloringController.Get();
    std::optional<std::vector<Coloring::IHintField::Segment>> segments;
    if (field) segments = field->SegmentsOfColor(field->ActiveColorKey());
    controller->ChangeActiveBoosterState(*this);
    // Covers a missing field, a colour without a segment list and an empty list. Past this point
    // field is not null, because segments is filled only through it.
    if (!segments || segments->empty()) {
        Engine::Log::Error("BoosterController: segmentsList is null");
        return;
    }
    for (const Coloring::IHintField::Segment& segment : *segments) {
        // List order decides: with coloured flags true, true, false, false the third segment is
        // shown and the fourth is left alone. When all are coloured the loop ends without
        // publishing or charging anything.
        if (segment.colored) continue;
        PublishBooster(CURRENCY::Hint);
        field->AddBoosterUsed();
        controller->UseBoosterOnField(*this);
        if (Coloring::CameraController* camera = _cameraController.Get()) {
            camera->ToPosition(Coloring::NumberPlaceInWorld(*field, segment.numberPlace), true);
            camera->ToZoom(_zoom, true);
        }
        return;
    }
}

}  // namespace Tintora::Booster

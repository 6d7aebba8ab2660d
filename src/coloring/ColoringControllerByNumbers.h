#pragma once
// The colouring controller of the colour-by-number mode: a tap recognised by the camera fills at
// most one segment of the active colour. Besides the tap point it samples a ring of points
// around it (the tap point first, then the ring from straight right counter-clockwise, y up),
// so a tap on an outline or just beside a small segment still fills it. The first sample that
// finds an uncoloured segment of the active colour starts its fill there.
//
// Within one tap, a sample that finds the segment the previous finding sample found is passed
// over; the memory starts empty at every tap. A sample whose ray misses the picture reads no
// key and fills nothing.

#include <vector>

#include "coloring/ColoringController.h"
#include "coloring/FieldCollaborators.h"
#include "coloring/camera/CameraController.h"

namespace Tintora::Coloring {

struct TapSetup {
    // Radius of the ring of sample points, screen pixels.
    float touchRadius = 20.0f;
    int touchRaysCount = 15;
    Engine::Ref<IPatternFieldView> numbersView;
    Engine::Ref<IPatternFieldView> boosterController;
    Engine::Ref<IGameFieldEffects> effects;
};

class ColoringControllerByNumbers final : public ColoringController {
    TINTORA_LOCATOR_CLASS(Tintora::Coloring::ColoringControllerByNumbers)
    TINTORA_INJECT_SERVICES(ColoringControllerByNumbers, ColoringController, TINTORA_INJECT(_cameraController))
public:
    static constexpr std::string_view TouchEffectName = "TouchEndAnimation";

    ColoringControllerByNumbers(ColoringFieldSetup setup, TapSetup tapSetup);

    void Start() override;
    void OnDestroy() override;

    bool Init(const std::shared_ptr<Pattern>& pattern) override;
    using ColoringController::Init;

    // Handles one tap at a screen position (pixels, y up).
    void TouchPattern(Engine::Vector2 screenPosition);
    // The tap's sample points into `points` (its old points go): the center, then `count` points
    // on the circle of `radius` around it, from angle 0 (straight right) counter-clockwise.
    static void RingPoints(Engine::Vector2 center, float radius, int count, std::vector<Engine::Vector2>& points);

    // After each fill started by a tap: the tap point in the world and the segment.
    Engine::EventSource<Engine::Vector3, const SegmentModel&>& OnTapColorSegment() { return _onTapColorSegment; }

private:
    // The segment named by the key texel under the texture coordinates; null for none.
    const SegmentModel* SegmentAt(Engine::Vector2 uv, Engine::Color32& key) const;
    void StartTapFill(const SegmentModel& segment, Engine::Vector2 uv, Engine::Vector2 tapPoint);

    TapSetup _tapSetup;
    Engine::Ref<CameraController> _cameraController;
    Engine::SubscriptionId _tapSubscription = 0;
    std::vector<Engine::Vector2> _points;
    Engine::EventSource<Engine::Vector3, const SegmentModel&> _onTapColorSegment;
};

}  // namespace Tintora::Coloring

/*
 * Carries a tap from the camera to a fill. Start subscribes to the camera's tap event, and each
 * tap is spread into sample points, cast onto the picture and looked up in the key map, until one
 * sample finds a segment that can be filled. That segment goes to the base class, which animates
 * and records it, and then to the tap listeners and the effect. Taps do nothing until Init has
 * been given a picture and the base class has shown it.
 */
#include "coloring/ColoringControllerByNumbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "coloring/ColoringMath.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Tintora::Coloring {
namespace {

std::string KeyText(Engine::Color32 key) {
    return Engine::Format("RGBA({0}, {1}, {2}, {3})", key.r, key.g, key.b, key.a);
}

}  // namespace

ColoringControllerByNumbers::ColoringControllerByNumbers(ColoringFieldSetup setup, TapSetup tapSetup)
    : ColoringController(std::move(setup)), _tapSetup(std::move(tapSetup)) {
    // One place more than the ring, for the tap point itself: 15 rays reserve 16. A negative count
    // is taken as 0 before the cast, which would otherwise make it a huge size.
    _points.reserve(static_cast<size_t>(std::max(_tapSetup.touchRaysCount, 0)) + 1);
}

void ColoringControllerByNumbers::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    if (CameraController* camera = _cameraController.Get()) {
        _tapSubscription = camera->TapEvent().Subscribe([this](Engine::Vector2 position) { TouchPattern(position); });
    }
}

// The tap handler captures this, so it has to leave the camera's event before the controller is
// gone.
void ColoringControllerByNumbers::OnDestroy() {
    ColoringController::OnDestroy();
    if (CameraController* camera = _cameraController.Get()) camera->TapEvent().Unsubscribe(_tapSubscription);
    _tapSubscription = 0;
}

bool ColoringControllerByNumbers::Init(const std::shared_ptr<Pattern>& pattern) {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    // The base goes first: the sizes below are read from it, and a refused picture must not reach
    // the two views.
    if (!ColoringController::Init(pattern)) return false;
    // The quad's world scale.
    const float scaleX = ScalePlane().x * TextureSize().x, scaleY = ScalePlane().y * TextureSize().y;
    if (IPatternFieldView* numbers = _tapSetup.numbersView.Get()) numbers->Init(pattern, scaleX, scaleY);
    if (IPatternFieldView* booster = _tapSetup.boosterController.Get()) booster->Init(pattern, scaleX, scaleY);
    return true;
}

void ColoringControllerByNumbers::RingPoints(Engine::Vector2 center, float radius, int count,
                                             std::vector<Engine::Vector2>& points) {
    points.clear();
    points.push_back(center);
    // With center (100, 100), radius 20 and count 4 the points are (100, 100), (120, 100), (100,
    // 120), (80, 100) and (100, 80). A count of 0 or less leaves only the center, and the division
    // below is never reached.
    for (int i = 0; i < count; ++i) {
        const double angle = i * 2.0 * std::numbers::pi / count;
        points.push_back({center.x + radius * static_cast<float>(std::cos(angle)),
                          center.y + radius * static_cast<float>(std::sin(angle))});
    }
}

const SegmentModel* ColoringControllerByNumbers::SegmentAt(Engine::Vector2 uv, Engine::Color32& key) const {
    const std::shared_ptr<const SegmentKeyMap> keys = CurrentPattern()->SegmentKeys();
    if (!keys) {
        // The caller logs the key even when no segment is found, so it gets a defined value here
        // too.
        key = {};
        return nullptr;
    }
    const int width = keys->Width(), height = keys->Height();
    // The cast drops the fraction, which picks the texel that contains the point: u = 0.3 on a key
    // 1024 wide gives 307.2, so column 307.
    key = keys->KeyAt(static_cast<int>(uv.x * static_cast<float>(width)), static_cast<int>(uv.y * static_cast<float>(height)));
    return CurrentPattern()->MetaData().GetSegmentByColorKey(key);
}

void ColoringControllerByNumbers::TouchPattern(Engine::Vector2 screenPosition) {
    if (!CurrentPattern() || !IsShown()) return;
    const bool verbose = Engine::Log::IsDebugBuild();
    const SegmentModel* lastFound = nullptr;
    bool tapped = false;
    RingPoints(screenPosition, _tapSetup.touchRadius, _tapSetup.touchRaysCount, _points);
    for (const Engine::Vector2 point : _points) {
        const std::optional<Engine::Vector2> uv = RaycastUV(point);
        if (!uv) continue;
        Engine::Color32 key;
        const SegmentModel* segment = SegmentAt(*uv, key);
        // A repeated segment has already failed the test below, so it is not tried again. Only the
        // last one found is remembered: for samples A, A, B, A the second is passed over and the
        // fourth is tested anew. The tapped flag keeps a first sample without a segment from
        // matching the initial null, which would skip its log line.
        if (tapped && segment == lastFound) continue;
        if (!segment) {
            if (verbose) Engine::Log::Info("ColoringController : Touch : SIndex - no segment! | SColorKey " + KeyText(key), this);
            continue;
        }
        if (verbose) {
            Engine::Log::Info(Engine::Format("ColoringController : Touch : SCIndex {0} | SIndex {1} | SColorKey {2}",
                                             segment->ColorIndex(), segment->Index(), KeyText(key)),
                              this);
        }
        lastFound = segment;
        tapped = true;
        // A segment of another colour, or one already coloured, does not end the search; later
        // samples may still reach a fillable neighbour. The return after the fill is what limits a
        // tap to one segment.
        if (segment->KeyR() == ActiveColorRedKey() && !CurrentPattern()->ProgressMetaData().IsSegmentColored(*segment)) {
            StartTapFill(*segment, *uv, screenPosition);
            return;
        }
    }
}

// The fill grows from uv, the sample that hit, while the event and the effect use the tap point,
// which can lie a ring radius away.
void ColoringControllerByNumbers::StartTapFill(const SegmentModel& segment, Engine::Vector2 uv, Engine::Vector2 tapPoint) {
    const Engine::Color32 palette = CurrentPattern()->MetaData().GetColorByIndex(segment.ColorIndex());
    const Engine::Color color = Engine::Color::FromColor32(palette);
    const float time =
        FillTime(CurrentPattern()->TextureSegments()->Width(), segment.GetArea(), ColoringAnimationTime());
    ColorSegment(uv, time, color, segment, true);
    Engine::Vector3 world{tapPoint.x, tapPoint.y, 0.0f};
    // Without a ray camera the screen position itself is passed on as the world position.
    if (const Engine::Camera* camera = RayCamera()) world = camera->ScreenToWorldPoint({tapPoint.x, tapPoint.y, 0.0f});
    _onTapColorSegment.Raise(world, segment);
    if (IGameFieldEffects* effects = _tapSetup.effects.Get()) effects->SpawnEffect(TouchEffectName, {world.x, world.y}, color);
}

}  // namespace Tintora::Coloring

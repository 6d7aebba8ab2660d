#pragma once
// Shows each fill started by a tap as a tinted burst at the tap point: a pooled EffectView,
// scaled with the camera's zoom and tinted a little brighter than the segment's palette colour.
// Effects are made from the template under this object when the pool is empty and go back to
// the pool (inactive) when they complete; none is destroyed while TapEffects lives.

#include <functional>
#include <vector>

#include "coloring/ColoringControllerByNumbers.h"
#include "coloring/EffectView.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

namespace Tintora::Coloring {

struct TapEffectsSetup {
    // Makes one effect under the given parent.
    std::function<EffectView&(Engine::SceneObject& parent)> effectTemplate;
    Engine::Ref<ColoringControllerByNumbers> coloringController;
    Engine::Ref<Engine::Camera> camera;
    // Effect scale per unit of the camera's orthographic size.
    float scaleKoef = 0.05f;
    // Added to each colour channel of the tint.
    float brightness = 0.1f;
};

class TapEffects final : public Engine::Component {
public:
    explicit TapEffects(TapEffectsSetup setup) : _setup(std::move(setup)) {}

    void OnEnable() override;
    void OnDisable() override;

    // The tint of a palette colour: each channel / 255 + brightness, alpha 1.
    Engine::Color Tint(Engine::Color32 palette) const;
    size_t FreeEffectsCount() const { return _freeEffects.size(); }

private:
    void OnTapColorSegment(Engine::Vector3 worldPosition, const SegmentModel& segment);
    EffectView* TakeEffect();

    TapEffectsSetup _setup;
    std::vector<Engine::Ref<EffectView>> _freeEffects;
    Engine::SubscriptionId _subscription = 0;
};

}  // namespace Tintora::Coloring

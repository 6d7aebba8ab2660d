#pragma once
// CanvasScaler: scales a root canvas so that its layout, made for a reference resolution, fits
// the screen. The match value blends, in log space, between matching the width (0) and the
// height (1): scale = 2 ^ lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), match).

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine::UI {

enum class ScreenMatchMode { MatchWidthOrHeight };

class CanvasScaler : public Component {
public:
    static constexpr Vector2 DefaultReferenceResolution{800.0f, 600.0f};

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    // Both sides must be positive; anything else is refused with a warning.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    float MatchWidthOrHeight() const { return _match; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);

    float ScaleFactorFor(Vector2 screenSize) const;

private:
    Vector2 _referenceResolution = DefaultReferenceResolution;
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
};

}  // namespace Engine::UI

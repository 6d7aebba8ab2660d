/*
 * Turns a screen size into one canvas scale factor by blending the width and height ratios in log
 * space.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Engine::UI {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Written as a negated comparison so that NaN is refused too. ScaleFactorFor divides by both
    // sides and relies on this.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Log::Warning("CanvasScaler: reference resolution " + NumberText::FromFloat(resolution.x) + "x" +
                         NumberText::FromFloat(resolution.y) + " is not positive; kept the previous one",
                     this);
        return;
    }
    _referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) return 1.0f;
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    // Reference 800x600, screen 1600x600, match 0.5: the logs are 1 and 0, the blend is 0.5 and
    // the scale about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

}  // namespace Engine::UI

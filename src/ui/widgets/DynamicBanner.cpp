/*
 * Moves each image by its row's signed step and wraps it when it reaches the far edge. Start
 * applies the offset to all rows, including those that FixedUpdate leaves still.
 */
#include "ui/widgets/DynamicBanner.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::UI {
namespace {

constexpr float UnitStep = 1.0f;
constexpr float HalfShare = 0.5f;

}  // namespace

void DynamicBanner::MoveListImages(const std::vector<Engine::Ref<Engine::SceneObject>>& images, int direction,
                                   float step) const {
    const Engine::SceneObject* banner = _parentListImages.Get();
    const float width = banner ? Engine::UI::RectSize(*banner).x : 0.0f;
    const float sign = static_cast<float>(direction);
    // With width 400 and spacing 30, direction 1 wraps at x = 230 back to -200, and direction -1
    // wraps at -230 back to 200. Without a banner the width counts as 0, which leaves only the
    // spacing.
    const float edge = (width * HalfShare + _spacingetweenPictures) * sign;
    const float wrapped = -HalfShare * width * sign;
    for (const auto& ref : images) {
        Engine::SceneObject* image = ref.Get();
        if (!image) continue;
        Engine::Vector2 local = Engine::UI::LocalPosition(*image);
        local.x += sign * step;
        if (direction < 0 ? local.x <= edge : local.x >= edge) local.x = wrapped;
        SetRectLocalPosition(*image, local);
    }
}

void DynamicBanner::StartOffset(const std::vector<Engine::Ref<Engine::SceneObject>>& images, int direction,
                                float step) const {
    // An offset of 2.4 becomes three unit steps. Moving by single units tests the wrap after each
    // one, whereas one large jump could wrap an image only once.
    const int steps = static_cast<int>(std::ceil(step));
    for (int i = 0; i < steps; ++i) MoveListImages(images, direction, UnitStep);
}

void DynamicBanner::Start() {
    if (_startingOffset <= 0.0f) return;
    for (const RowDynamicBanner& row : _rows) {
        if (!row.ListImages.empty()) StartOffset(row.ListImages, row.Direction, _startingOffset);
    }
}

void DynamicBanner::FixedUpdate() {
    for (const RowDynamicBanner& row : _rows) {
        if (row.IsMovedImages && !row.ListImages.empty()) MoveListImages(row.ListImages, row.Direction, _movementSpeed);
    }
}

}  // namespace Tintora::UI

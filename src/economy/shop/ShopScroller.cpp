/*
 * Holds the list at the bottom until the child count matches the configured categories, waits,
 * then scrolls up and stops for good.
 */
#include "economy/shop/ShopScroller.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "economy/shop/ShopService.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"

namespace Tintora::Economy {

void ShopScroller::Update() {
    Engine::UI::ScrollRect* scroll = _scroll.Get();
    Engine::SceneObject* container = _container.Get();
    if (!_isUseShopScroll || !_isScroll || !scroll || !container) return;
    const auto* shop = Core::ServiceLocator::Get<ShopService>(true);
    const size_t categories = shop ? shop->ShopCategories().size() : 0;
    // Compares the count stored by an earlier Update, so a newly added last category is noticed
    // one frame later.
    if (_currentChildCount == categories) {
        // Unscaled: a popup may hold game time still.
        _timeRemaining += static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
        if (_timeRemaining < _awaitTime) return;
        // Capped at 1 so that the end test is met; from 0, steps of 0.025 take about 40 frames.
        const float position = std::min(1.0f, scroll->VerticalNormalizedPosition() + _step);
        scroll->SetVerticalNormalizedPosition(position);
        if (position >= 1.0f) _isScroll = false;
    } else {
        scroll->SetVerticalNormalizedPosition(0.0f);
    }
    _currentChildCount = container->ChildCount();
}

}  // namespace Tintora::Economy

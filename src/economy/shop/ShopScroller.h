#pragma once
// The shop popup's opening move: while the categories are being made the list stays at its
// bottom; half a second after the last configured category is in place it runs up to the top,
// by a fortieth of its height per frame, once per popup.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace Tintora::Economy {

class ShopScroller : public Engine::Component {
public:
    bool _isUseShopScroll = true;
    Engine::Ref<Engine::SceneObject> _container;
    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    float _step = 0.025f;
    float _awaitTime = 0.5f;

    bool IsScrolling() const { return _isScroll; }

    void Update() override;

private:
    bool _isScroll = true;
    size_t _currentChildCount = 0;
    float _timeRemaining = 0.0f;
};

}  // namespace Tintora::Economy

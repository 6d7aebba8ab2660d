#pragma once
// Rebuilds a virtualised list or grid once the screen size has settled: each change (re)starts
// a wait of RebuildDelaySeconds of game time, after which the views are made again from the
// first item. Listens while enabled.

#include "core/screen/ScreenChangeSubscription.h"
#include "engine/Component.h"
#include "engine/ui/VirtualCollection.h"

namespace Tintora::Core {

class UpdateLoopListOnScreenChange : public Engine::Component {
public:
    static constexpr double RebuildDelaySeconds = 1.5;

    void OnEnable() override;
    void OnDisable() override;

    // The list or grid to rebuild (scene data).
    Engine::Ref<Engine::UI::VirtualCollection> loopList;

private:
    Engine::Routine RebuildAfterDelay();

    ScreenChangeSubscription _subscription;
};

}  // namespace Tintora::Core

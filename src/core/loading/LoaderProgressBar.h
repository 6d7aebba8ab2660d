#pragma once
// The start-up loading bar: stands on a UI image with a fill amount. Each finished loader chunk
// moves the fill to the share of chunks done; between chunks a slow fake progress keeps it
// moving. The bar never moves back.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Engine::UI {
class Image;
}

namespace Tintora::Loading {

class Loader;

class LoaderProgressBar final : public Engine::Component {
public:
    static constexpr float DefaultFakePreloadFactor = 0.1f;

    explicit LoaderProgressBar(float fakePreloadFactor = DefaultFakePreloadFactor)
        : _fakePreloadFactor(fakePreloadFactor) {}

    void Start() override;
    void OnDestroy() override;

    // The handler of the loader's chunk-loaded event.
    void OnNextStepLoaded(int step, int maxstep);

private:
    Engine::Routine FakeProgress();
    void SetFill(float fill);
    float Fill() const;

    Engine::Ref<Engine::UI::Image> _progressBar;
    float _fakePreloadFactor;
    Engine::Ref<Loader> _loader;
    Engine::SubscriptionId _subscription = 0;
};

}  // namespace Tintora::Loading

/*
 * Moves the bar from two sides: FakeProgress adds a little at the end of each frame, and
 * OnNextStepLoaded raises the fill to the real share when a chunk ends. Both read and write the
 * image's own fill amount through Fill and SetFill, so no second progress value has to be kept in
 * step.
 */
#include "core/loading/LoaderProgressBar.h"

#include <algorithm>

#include "core/loading/Loader.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Tintora::Loading {

void LoaderProgressBar::Start() {
    _progressBar = Engine::Ref<Engine::UI::Image>(GetComponent<Engine::UI::Image>());
    if (Loader* loader = Core::ServiceLocator::Get<Loader>()) {
        _loader = Engine::Ref<Loader>(loader);
        _subscription = loader->ChunkLoadedEvent().Subscribe([this](int step, int maxstep) { OnNextStepLoaded(step, maxstep); });
    }
    SetFill(0.0f);
    StartRoutine(FakeProgress());
}

void LoaderProgressBar::OnDestroy() {
    if (Loader* loader = _loader.Get(); loader && _subscription != 0) loader->ChunkLoadedEvent().Unsubscribe(_subscription);
    _subscription = 0;
}

Engine::Routine LoaderProgressBar::FakeProgress() {
    // Without an image Fill returns 1, so the routine ends at once.
    while (Fill() < 1.0f) {
        co_await Engine::WaitForEndOfFrame{};
        const double frameSeconds = OwnerLoop().FrameTime().UnscaledDeltaTime();
        // With the default factor 0.1 a frame of 0.02 s adds 0.002, so ten seconds fill the bar.
        SetFill(Fill() + _fakePreloadFactor * static_cast<float>(frameSeconds));
        if (!_progressBar) co_return;
    }
}

void LoaderProgressBar::OnNextStepLoaded(int step, int maxstep) {
    if (!_progressBar || maxstep <= 0) return;  // no chunks to share out: nothing to show
    const float share = static_cast<float>(std::min(step, maxstep)) / static_cast<float>(maxstep);
    // Step 3 of 4 gives 0.75; a bar already at 0.8 stays there.
    SetFill(std::max(Fill(), share));
}

void LoaderProgressBar::SetFill(float fill) {
    if (auto* image = _progressBar.Get()) image->SetFillAmount(fill);
}

float LoaderProgressBar::Fill() const {
    const auto* image = _progressBar.Get();
    return image ? image->FillAmount() : 1.0f;
}

}  // namespace Tintora::Loading

#pragma once
// UiSystem: the UI service of a loop (Loop::Ui()). It knows the screen (size and dpi, from a
// setter or a provider until the platform's screen service is wired in), the enabled canvases,
// the layouts and graphics waiting for a rebuild, and owns the loop's EventSystem.
//
// Once per frame, in the Render phase before anything is drawn, UpdateCanvases fits the root
// canvases to the screen (with their scalers), rebuilds the layouts marked dirty (roots first)
// and then the graphics marked dirty. An idle frame allocates nothing.

#include <functional>
#include <span>
#include <vector>

#include "engine/EventSource.h"
#include "engine/FramePhases.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

class Button;
class Canvas;
class Graphic;

struct ScreenMetrics {
    static constexpr Vector2 DefaultSize{1080.0f, 1920.0f};
    static constexpr float DefaultDpi = 160.0f;

    Vector2 size = DefaultSize;
    float dpi = DefaultDpi;
};

class UiSystem final : public IFramePhaseHandler {
public:
    // Rebuilding a layout may mark others; rebuild rounds beyond this are left to the next frame.
    static constexpr int MaximumLayoutRounds = 8;

    explicit UiSystem(const Time& time);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // A fixed screen, used while no provider is set.
    void SetScreen(ScreenMetrics screen) { _screen = screen; }
    // Read every time the screen is needed; an empty function clears it.
    void SetScreenProvider(std::function<ScreenMetrics()> provider) { _screenProvider = std::move(provider); }
    ScreenMetrics Screen() const { return _screenProvider ? _screenProvider() : _screen; }

    EventSystem& Events() { return _events; }
    const EventSystem& Events() const { return _events; }
    // Raised by every button of the loop when it is clicked, before its own listeners (the
    // game's tap sound listens here).
    EventSource<Button&>& ButtonClicked() { return _buttonClicked; }

    // Fits root canvases, rebuilds dirty layouts, then dirty graphics.
    void UpdateCanvases();
    void OnFramePhase(FramePhase phase) override;

    // Called by Canvas when enabled / disabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    size_t CanvasCount() const { return _canvases.size(); }
    // The enabled canvases in the order they were enabled.
    std::span<Canvas* const> Canvases() const { return _canvases; }

    // Called by LayoutRebuilder::MarkLayoutForRebuild with the layout root to rebuild.
    void QueueLayoutRebuild(SceneObject& layoutRoot);
    // Called by Graphic when it becomes dirty.
    void QueueGraphicRebuild(Graphic& graphic);

private:
    void FitRootCanvases();
    void RebuildLayouts();
    void RebuildGraphics();

    ScreenMetrics _screen;
    std::function<ScreenMetrics()> _screenProvider;
    EventSystem _events;
    EventSource<Button&> _buttonClicked;
    std::vector<Canvas*> _canvases;
    std::vector<Ref<SceneObject>> _layoutQueue;
    std::vector<Ref<SceneObject>> _layoutBatch;
    std::vector<Ref<Graphic>> _graphicQueue;
    std::vector<Ref<Graphic>> _graphicBatch;
};

}  // namespace Engine::UI

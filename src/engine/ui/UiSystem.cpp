/*
 * Fits, lays out and redraws the UI in one pass, run when the Render phase arrives. The order
 * matters: fitting a root canvas can queue layouts, so layouts are drained after it, and graphics
 * come last to take in what the layouts queued. Marks gather in queues between passes; each queue
 * is swapped with an empty batch before it is worked through, so marks made during the work land
 * in the queue and not in the list being walked.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

namespace {

// Counts the ancestors: 0 for a root object, 2 for a grandchild.
size_t DepthOf(const SceneObject& object) {
    size_t depth = 0;
    for (const SceneObject* node = object.Parent(); node; node = node->Parent()) ++depth;
    return depth;
}

}  // namespace

UiSystem::UiSystem(const Time& time) : _events(*this, time) {}

void UiSystem::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::Render) UpdateCanvases();
}

void UiSystem::UpdateCanvases() {
    FitRootCanvases();
    RebuildLayouts();
    RebuildGraphics();
}

// A canvas added twice keeps its one entry and its first place in the order.
void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(_canvases, &canvas); }

// Only waiting roots count as duplicates. A root marked again while its batch is being rebuilt is
// queued for the next round.
void UiSystem::QueueLayoutRebuild(SceneObject& layoutRoot) {
    for (const auto& queued : _layoutQueue) {
        if (queued.Get() == &layoutRoot) return;
    }
    _layoutQueue.emplace_back(layoutRoot);
}

void UiSystem::QueueGraphicRebuild(Graphic& graphic) { _graphicQueue.emplace_back(graphic); }

void UiSystem::FitRootCanvases() {
    const Vector2 screenSize = Screen().size;
    for (size_t i = 0; i < _canvases.size(); ++i) {
        Canvas& canvas = *_canvases[i];
        if (!canvas.IsRootCanvas()) continue;
        if (const auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
            canvas.SetScaleFactor(scaler->ScaleFactorFor(screenSize));
        }
        // A new canvas size changes every stretched element: lay the tree out again.
        if (canvas.FitToScreen(screenSize)) LayoutRebuilder::MarkLayoutsUnder(canvas.GameObject());
    }
}

void UiSystem::RebuildLayouts() {
    for (int round = 0; round < MaximumLayoutRounds && !_layoutQueue.empty(); ++round) {
        _layoutBatch.swap(_layoutQueue);
        // Outer layouts first: an inner layout's size may depend on the outer one.
        std::stable_sort(_layoutBatch.begin(), _layoutBatch.end(), [](const auto& a, const auto& b) {
            // A root destroyed since it was queued sorts as depth 0 and is skipped below, as is an
            // inactive one.
            const SceneObject* x = a.Get();
            const SceneObject* y = b.Get();
            return (x ? DepthOf(*x) : 0) < (y ? DepthOf(*y) : 0);
        });
        for (const auto& root : _layoutBatch) {
            if (SceneObject* object = root.Get(); object && object->ActiveInHierarchy()) {
                LayoutRebuilder::ForceRebuildLayoutImmediate(*object);
            }
        }
        _layoutBatch.clear();
    }
}

void UiSystem::RebuildGraphics() {
    // Swapped once, with no rounds as for layouts: a graphic marked during this loop waits for the
    // next pass.
    _graphicBatch.swap(_graphicQueue);
    for (const auto& ref : _graphicBatch) {
        if (Graphic* graphic = ref.Get()) graphic->Rebuild();
    }
    _graphicBatch.clear();
}

}  // namespace Engine::UI

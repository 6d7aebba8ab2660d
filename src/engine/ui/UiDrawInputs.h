#pragma once
// What a canvas's drawing is made from, recorded every frame so that the UI renderer can keep
// the drawing of a canvas while nothing it reads has changed. Rect transforms and transforms are
// plain data that anything may write, so they are compared, not tracked: the record holds, for
// every object the renderer walks (in the order it walks them), its id, whether it is active,
// its rect transform, rotation and scale and its number of children, and for each of its UI
// components (see ComponentKind) the id, the enabled flags and what the renderer reads of it: a
// graphic's draw version, colour, tint and material, a canvas group's alpha, a mask's
// showMaskGraphic, a canvas's sorting. The objects above the canvas (whose placement, groups
// and masks a nested canvas inherits) and the screen the canvas is drawn on come first.

#include <cstdint>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/FrameRecord.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

// Writes what a canvas reads into its record of the last frame: the record's words, and the
// values the renderer reads as words.
class InputRecord {
public:
    explicit InputRecord(FrameRecord& record) : _record(record) { _record.Begin(); }

    void AddWord(uint32_t word) { _record.AddWord(word); }
    void AddFloat(float value) { _record.AddFloat(value); }
    void AddVector(Vector2 value) {
        AddFloat(value.x);
        AddFloat(value.y);
    }
    void AddColor(Color color) {
        AddFloat(color.r);
        AddFloat(color.g);
        AddFloat(color.b);
        AddFloat(color.a);
    }
    void AddId(ObjectId id) {
        AddWord(id.index);
        AddWord(id.generation);
    }
    void AddPointer(const void* pointer) {
        const auto bits = reinterpret_cast<uintptr_t>(pointer);
        AddWord(static_cast<uint32_t>(bits));
        AddWord(static_cast<uint32_t>(static_cast<uint64_t>(bits) >> 32));
    }

    // True when the words differ from the last frame's (in value or number); they are this
    // frame's from now on.
    bool Finish() { return _record.Finish(); }

private:
    FrameRecord& _record;
};

// Records what drawing the canvas reads, on a UI screen of uiScreen units drawn at toTarget
// target pixels per unit, over `record` (the canvas's record of the last frame). True when
// anything differs from that record.
bool RecordCanvasInputs(const Canvas& canvas, Vector2 uiScreen, Vector2 toTarget, FrameRecord& record);

// Whether a child drawn under `canvas` is a nested canvas that sorts by itself, drawn in its
// own turn rather than with the tree it sits in.
bool IsDrawnInItsOwnTurn(const SceneObject& child, const Canvas& canvas);

}  // namespace Engine::UI

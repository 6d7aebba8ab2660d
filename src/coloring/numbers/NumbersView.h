#pragma once
// NumbersView: writes the colour number on the segments of the open picture. A segment has a
// label while it is not coloured, its number place lies in the camera's view and its label is
// big enough to read at the current zoom (label scale x zoom >= MinScaleForView). The number is
// the colour's sorted position + 1, as on the palette.
//
// A refresh (after Init, every zoom and move, and every screen change that the watcher on the
// overlay's object reports) hides the labels that left the view and queues the segments that came
// into it, in flat-list order; each frame shows at most MaxCountAddedNumbersOneFrame queued
// labels, so a zoom-out never stalls a frame. Segments that left the view while queued are shown
// in their turn and hidden by the next refresh. A coloured segment leaves the queue and its label
// fades out. Labels are pooled children of the overlay, never destroyed while it lives.
//
// Labels are drawn with the digit sprites of the UI atlas; until that atlas is bound they draw
// nothing, and they get the digits as soon as it is.
//
// The overlay sits at the picture quad's centre, without rotation or scale: a label's local
// position is its segment's world offset from the picture's centre, texel p at
// (p - texture size / 2) x world units per texel, and the camera's view is tested in the same
// space (the picture is centred on the world origin).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "coloring/FieldCollaborators.h"
#include "coloring/ICameraController.h"
#include "coloring/Pattern.h"
#include "coloring/numbers/DigitSprites.h"
#include "coloring/numbers/NumberView.h"
#include "coloring/numbers/WaitingNumbers.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Prefabs.h"
#include "engine/Rect.h"
#include "engine/Ref.h"

namespace Engine {
class Camera;
}

namespace Tintora::Coloring {

class NumbersView : public Engine::Component, public IPatternFieldView {
public:
    static constexpr int MaxCountAddedNumbersOneFrame = 4;
    static constexpr float MaxRadius = 150.0f;
    static constexpr float KoefRadiusToZoom = 220.0f;
    static constexpr float MinScaleForView = 0.4f;
    // The key texture width the radius constants are given for.
    static constexpr float ReferenceTextureWidth = 2048.0f;

    // Configured: the label template (an object with a NumberText and a NumberView) and the
    // camera whose view decides what is in view (the main camera when not set).
    Engine::PrefabBuilder _numberTemplate;
    Engine::Ref<Engine::Camera> _camera;
    // Looked up when the overlay is created; moves and zooms refresh the labels.
    Engine::Ref<ICameraController> _cameraController;

    // A label template: digits of the given height (world units at scale 1) in the colour.
    static Engine::PrefabBuilder DefaultNumberTemplate(float digitHeight, Engine::Color color);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The picture and the quad's world scale (x and y).
    void Init(const std::shared_ptr<Pattern>& pattern, Engine::Vector2 scalePlain);
    // The tap controller's start: the same with the two scales.
    void Init(const std::shared_ptr<Pattern>& pattern, float scaleX, float scaleY) override {
        Init(pattern, Engine::Vector2{scaleX, scaleY});
    }

    void OnChangeOrientation();
    void OnZoom(float zoom);
    void OnMove(Engine::Vector2 position);
    void Refresh();
    void OnSegmentColored(const SegmentModel& segment);

    // The camera's view: left x - s x koef, bottom y - s, 2 s x koef wide, 2 s high.
    Engine::Rect CameraRect() const;
    bool SegmentNumberIsVisible(int flatIndex, const Engine::Rect& cameraRect, Engine::Vector2& worldPos) const;
    float GetSegmentNumberScale(float radius) const;
    Engine::Vector2 GetWorldPosition(Engine::Vector2 pos) const;

    // What the overlay shows and holds, for views and tests.
    size_t VisibleCount() const { return _visible.size(); }
    size_t WaitingCount() const { return _waitingNumbers.Count(); }
    size_t FreeCount() const { return _freeNumbers.size(); }
    // The label shown for a segment; null when it has none.
    NumberView* LabelOf(int flatIndex) const;
    float Zoom() const { return _zoom; }
    float MinRadius() const { return _minRadius; }

private:
    void HideTexts(const Engine::Rect& cameraRect);
    void ShowWaiting();
    NumberView* GetNumberFromPool();
    void ReleaseLabel(int flatIndex);
    void Unbind();
    // Adds the screen change watcher to the overlay's object; it recomputes the screen ratio.
    void WatchScreen();
    // The digits from the UI atlas now, or once it is bound; every label gets them.
    void TakeDigits();
    void GiveDigits(NumberView& label) const;

    // Held while the overlay shows it, so its model outlives the labels that read it.
    std::shared_ptr<Pattern> _pattern;
    const PatternMetaData* _meta = nullptr;
    const PatternProgressMetaData* _progress = nullptr;
    Engine::SubscriptionId _coloredSubscription = 0;
    Engine::SubscriptionId _zoomSubscription = 0;
    Engine::SubscriptionId _moveSubscription = 0;
    Engine::SubscriptionId _atlasSubscription = 0;
    std::shared_ptr<const DigitSprites> _digits;

    // Per segment, by flat index: the number's world offset, label scale, number text and label.
    std::vector<Engine::Vector2> _offsets;
    std::vector<float> _scales;
    std::vector<NumberView*> _labels;
    struct LabelText {
        std::array<char, 4> digits{};
        uint8_t length = 0;
    };
    std::vector<LabelText> _texts;

    WaitingNumbers _waitingNumbers;
    std::vector<int> _visible;
    std::vector<NumberView*> _freeNumbers;

    Engine::Vector2 _scalePlane{};
    Engine::Vector2 _textureSize{};
    float _screenKoef = 1.0f;
    int _screenWidth = 0;
    int _screenHeight = 0;
    float _zoom = 1.0f;
    float _koefRadiusToZoom = KoefRadiusToZoom;
    float _maxRadius = MaxRadius;
    float _minRadius = 0.0f;
    bool _inited = false;
};

}  // namespace Tintora::Coloring

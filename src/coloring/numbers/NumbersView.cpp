/*
 * Keeps number labels on the segments in view by moving each segment between three states: no
 * label, queued, and labelled. Init precomputes position, scale and text per segment, so a refresh
 * only tests and queues. Camera, screen and colouring events change the state, and Update turns
 * queued entries into labels from the pool. _labels and _visible describe the same labels and must
 * change together, while a released label goes to _freeNumbers at once, still fading.
 */
#include "coloring/numbers/NumbersView.h"

#include <algorithm>
#include <charconv>

#include "core/screen/OrientationChange.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "ui/UiBuild.h"

namespace Tintora::Coloring {

Engine::PrefabBuilder NumbersView::DefaultNumberTemplate(float digitHeight, Engine::Color color) {
    return [digitHeight, color](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& label = parent.CreateChild("Number");
        auto& text = label.AddComponent<NumberText>();
        // NumberView::Awake looks up the NumberText and zeroes its alpha, so the text and its
        // colour are set up before that component is added.
        text._digitHeight = digitHeight;
        text.SetColor(color);
        label.AddComponent<NumberView>();
        return label;
    };
}

void NumbersView::Awake() {
    if (!_cameraController) _cameraController = Core::ServiceLocator::Get<ICameraController>();
    if (!_camera) _camera = Engine::Camera::Main();
    // Computes the screen ratio that CameraRect needs; the refresh inside it does nothing until
    // Init has run.
    OnChangeOrientation();
    WatchScreen();
}

void NumbersView::WatchScreen() {
    auto& watcher = GameObject().AddComponent<TintoraDL::OrientationChange>();
    const Engine::Ref<NumbersView> self{this};
    watcher.onChange = [self] {
        if (NumbersView* view = self.Get()) view->OnChangeOrientation();
    };
}

void NumbersView::Start() {
    if (ICameraController* controller = _cameraController.Get()) {
        _zoomSubscription = controller->ZoomEvent().Subscribe([this](float zoom) { OnZoom(zoom); });
        _moveSubscription = controller->MoveEvent().Subscribe([this](Engine::Vector2 position) { OnMove(position); });
    }
}

void NumbersView::OnDestroy() {
    if (_atlasSubscription != 0) OwnerLoop().Atlases().AtlasRegistered().Unsubscribe(_atlasSubscription);
    _atlasSubscription = 0;
    if (ICameraController* controller = _cameraController.Get()) {
        controller->ZoomEvent().Unsubscribe(_zoomSubscription);
        controller->MoveEvent().Unsubscribe(_moveSubscription);
    }
    Unbind();
}

void NumbersView::Unbind() {
    // The event belongs to the pattern, and _meta and _progress point into it, so the subscription
    // goes first and the pointers are cleared along with the owner.
    if (_pattern) _pattern->ProgressMetaData().SegmentColoredEvent().Unsubscribe(_coloredSubscription);
    _coloredSubscription = 0;
    _pattern.reset();
    _meta = nullptr;
    _progress = nullptr;
    _inited = false;
}

void NumbersView::Init(const std::shared_ptr<Pattern>& pattern, Engine::Vector2 scalePlain) {
    // Labels of the previous picture go back to the pool while _labels still has its old size.
    // ReleaseLabel leaves _visible alone, so it is cleared separately.
    for (int flat = 0; flat < static_cast<int>(_labels.size()); ++flat) ReleaseLabel(flat);
    _visible.clear();
    Unbind();
    const ContentApp::TexturePtr keyTexture = pattern ? pattern->TextureSegments() : nullptr;
    if (!pattern || !pattern->IsInited() || !keyTexture || keyTexture->Width() <= 0 || keyTexture->Height() <= 0) {
        Engine::Log::Error("NumbersView: Init without a parsed picture and its key texture", this);
        return;
    }
    const auto w = static_cast<float>(keyTexture->Width());
    const auto h = static_cast<float>(keyTexture->Height());
    const ICameraController* controller = _cameraController.Get();
    const float maxZoom = controller && controller->MaxZoom() > 0.0f ? controller->MaxZoom() : 1.0f;
    _koefRadiusToZoom = KoefRadiusToZoom * w / ReferenceTextureWidth;
    _maxRadius = MaxRadius * w / ReferenceTextureWidth;
    // Radius limits follow the texture width. At width 1024 and top zoom 8 the factor is 110 and
    // the smallest radius 0.4 / 8 x 110 + 1 = 6.5. Its scale, 6.5 / 110 = 0.059, times 8 is 0.47,
    // just above MinScaleForView, so small segments can still show a number at full zoom.
    _minRadius = MinScaleForView / maxZoom * _koefRadiusToZoom + 1.0f;
    _textureSize = {w, h};
    _scalePlane = {scalePlain.x / w, scalePlain.y / h};

    _pattern = pattern;
    _meta = &pattern->MetaData();
    _progress = &pattern->ProgressMetaData();
    const std::span<const SegmentModel* const> segments = _meta->SegmentsFlatList();
    const size_t count = segments.size();
    _offsets.resize(count);
    _scales.resize(count);
    _texts.resize(count);
    _labels.assign(count, nullptr);
    _visible.reserve(count);
    _freeNumbers.reserve(count);
    _waitingNumbers.Reset(count);
    for (size_t i = 0; i < count; ++i) {
        const SegmentModel& segment = *segments[i];
        _offsets[i] = GetWorldPosition(segment.NumberPlace());
        _scales[i] = GetSegmentNumberScale(static_cast<float>(segment.GetNumberRadius()));
        LabelText& text = _texts[i];
        const int number = _meta->GetSortedColorIndex(segment.ColorIndex()) + 1;
        // to_chars writes no terminator, hence the stored length. A number that does not fit the
        // four characters gives length 0 and a blank label.
        const auto written = std::to_chars(text.digits.data(), text.digits.data() + text.digits.size(), number);
        text.length = written.ec == std::errc() ? static_cast<uint8_t>(written.ptr - text.digits.data()) : 0;
    }
    TakeDigits();
    _coloredSubscription = pattern->ProgressMetaData().SegmentColoredEvent().Subscribe(
        [this](const SegmentModel& segment) { OnSegmentColored(segment); });
    // Must be set before Refresh, which returns at once without it.
    _inited = true;
    Refresh();
}

Engine::Vector2 NumbersView::GetWorldPosition(Engine::Vector2 pos) const {
    // With a 1024 texel wide texture on a quad 10 units wide, texel x 768 lies at (768 - 512) x 10
    // / 1024 = 2.5.
    return {(pos.x - _textureSize.x * 0.5f) * _scalePlane.x, (pos.y - _textureSize.y * 0.5f) * _scalePlane.y};
}

float NumbersView::GetSegmentNumberScale(float radius) const {
    float r = radius;
    if (r < _minRadius) {
        r = _minRadius;
    } else if (r > _maxRadius) {
        r = _maxRadius;
    }
    // At the reference width a radius of 200 is cut to 150 and gives scale 150 / 220 = 0.68,
    // readable from a zoom of about 0.59.
    return r / _koefRadiusToZoom;
}

Engine::Rect NumbersView::CameraRect() const {
    const Engine::Camera* camera = _camera.Get();
    if (!camera) return {};
    const Engine::Vector3 position = camera->GameObject().GetTransform().position;
    const float size = camera->OrthographicSize();
    // The orthographic size is half the view's height: size 5 on a 1920 x 1080 screen gives a view
    // 10 high and about 17.8 wide.
    return {position.x - size * _screenKoef, position.y - size, 2.0f * size * _screenKoef, 2.0f * size};
}

bool NumbersView::SegmentNumberIsVisible(int flatIndex, const Engine::Rect& cameraRect, Engine::Vector2& worldPos) const {
    const auto i = static_cast<size_t>(flatIndex);
    // Written before the tests, so the caller gets the position even when the answer is false.
    worldPos = _offsets[i];
    // Left and bottom edges belong to the view, right and top ones do not.
    if (!cameraRect.Contains(worldPos)) return false;
    if (_scales[i] * _zoom < MinScaleForView) return false;
    return !_progress->IsSegmentColored(*_meta->SegmentsFlatList()[i]);
}

void NumbersView::OnChangeOrientation() {
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    _screenWidth = screen.Width();
    _screenHeight = screen.Height();
    _screenKoef = _screenHeight > 0 ? static_cast<float>(_screenWidth) / static_cast<float>(_screenHeight) : 1.0f;
    Refresh();
}

void NumbersView::OnZoom(float zoom) {
    _zoom = zoom;
    Refresh();
}

void NumbersView::OnMove(Engine::Vector2 /*position*/) { Refresh(); }

void NumbersView::Refresh() {
    if (!_inited) return;
    const Engine::Rect cameraRect = CameraRect();
    HideTexts(cameraRect);
    Engine::Vector2 worldPos;
    for (int i = 0; i < static_cast<int>(_labels.size()); ++i) {
        if (_labels[static_cast<size_t>(i)]) continue;
        // A segment already queued keeps its place in the queue, so a run of moves does not push
        // it back.
        if (SegmentNumberIsVisible(i, cameraRect, worldPos)) _waitingNumbers.Set(i, worldPos);
    }
}

void NumbersView::HideTexts(const Engine::Rect& cameraRect) {
    Engine::Vector2 worldPos;
    size_t kept = 0;
    for (const int flat : _visible) {
        if (SegmentNumberIsVisible(flat, cameraRect, worldPos)) {
            // Compacts the list in place and keeps its order: if 7 left the view, 3, 7, 9 becomes
            // 3, 9. The write index never passes the read position.
            _visible[kept++] = flat;
            continue;
        }
        NumberView*& label = _labels[static_cast<size_t>(flat)];
        label->Hide();
        _freeNumbers.push_back(label);
        label = nullptr;
    }
    _visible.resize(kept);
}

void NumbersView::Update() {
    if (_inited) ShowWaiting();
}

void NumbersView::ShowWaiting() {
    for (int added = 0; added < MaxCountAddedNumbersOneFrame && !_waitingNumbers.Empty(); ++added) {
        int flat = 0;
        Engine::Vector2 offset;
        if (!_waitingNumbers.PopFront(flat, offset)) return;
        NumberView* label = GetNumberFromPool();
        // The entry is already off the queue here; without a label its segment waits for the next
        // refresh to queue it again.
        if (!label) return;
        // A reused label may still be fading out; it then moves to the new segment and fades in
        // from the alpha it had.
        label->Show();
        _labels[static_cast<size_t>(flat)] = label;
        _visible.push_back(flat);
        const LabelText& text = _texts[static_cast<size_t>(flat)];
        label->SetText(std::string_view(text.digits.data(), text.length));
        Engine::Transform& transform = label->GameObject().GetTransform();
        transform.position = {offset.x, offset.y, 0.0f};
        const float scale = _scales[static_cast<size_t>(flat)];
        transform.scale = {scale, scale, scale};
    }
}

NumberView* NumbersView::GetNumberFromPool() {
    NumberView* label = nullptr;
    if (!_freeNumbers.empty()) {
        // The front label was released longest ago, so it is the likeliest to have finished its
        // fade-out. New labels are built only when the pool is empty.
        label = _freeNumbers.front();
        _freeNumbers.erase(_freeNumbers.begin());
    } else if (_numberTemplate) {
        Engine::SceneObject& object = _numberTemplate(GameObject());
        label = object.GetComponent<NumberView>();
        if (!label) {
            Engine::Log::Error("NumbersView: the number template has no NumberView", this);
            Engine::Destroy(object);
            return nullptr;
        }
    } else {
        Engine::Log::Error("NumbersView: no number template", this);
        return nullptr;
    }
    GiveDigits(*label);
    return label;
}

void NumbersView::TakeDigits() {
    // Runs on each Init, but one set of digits or one pending subscription is enough.
    if (_digits || _atlasSubscription != 0) return;
    Engine::SpriteAtlases& atlases = OwnerLoop().Atlases();
    _digits = DigitSprites::FromAtlas(atlases, UI::UiAtlasName);
    if (_digits) return;
    _atlasSubscription = atlases.AtlasRegistered().Subscribe([this](const Engine::SpriteAtlas& atlas) {
        if (atlas.Name() != UI::UiAtlasName) return;
        _digits = DigitSprites::FromAtlas(OwnerLoop().Atlases(), UI::UiAtlasName);
        // The subscription stays until a complete set is found, so a later registration of the
        // atlas can still supply it.
        if (!_digits) return;
        OwnerLoop().Atlases().AtlasRegistered().Unsubscribe(_atlasSubscription);
        _atlasSubscription = 0;
        // Each label is either free or visible, so these two loops reach the ones built before the
        // digits came.
        for (NumberView* label : _freeNumbers) GiveDigits(*label);
        for (const int flat : _visible) GiveDigits(*_labels[static_cast<size_t>(flat)]);
    });
}

void NumbersView::GiveDigits(NumberView& label) const {
    Coloring::NumberText* text = label.Text();
    // Labels that have digits are skipped, which spares them a needless rebuild.
    if (text && !text->Digits() && _digits) text->SetDigits(_digits);
}

void NumbersView::ReleaseLabel(int flatIndex) {
    NumberView*& label = _labels[static_cast<size_t>(flatIndex)];
    if (!label) return;
    label->Hide();
    _freeNumbers.push_back(label);
    label = nullptr;
}

NumberView* NumbersView::LabelOf(int flatIndex) const {
    if (flatIndex < 0 || static_cast<size_t>(flatIndex) >= _labels.size()) return nullptr;
    return _labels[static_cast<size_t>(flatIndex)];
}

void NumbersView::OnSegmentColored(const SegmentModel& segment) {
    if (!_inited) return;
    const int flat = _meta->FlatIndexOf(segment);
    if (flat < 0) return;
    // ShowWaiting does not test visibility again, so an entry left here would put a number on a
    // coloured segment.
    _waitingNumbers.Erase(flat);
    if (!_labels[static_cast<size_t>(flat)]) return;
    ReleaseLabel(flat);
    // HideTexts uses the label of each listed segment without a null check, so the index must
    // leave _visible together with its label.
    std::erase(_visible, flat);
}

}  // namespace Tintora::Coloring

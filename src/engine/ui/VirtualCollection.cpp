/*
 * Shows a window of items over a scrolled content by recycling views. Scrolling leads to
 * UpdateViews, which turns the visible span into a range of lines, pools the views that left it
 * and places and binds views for the items that entered. The shown views form one unbroken run:
 * entry k holds item _firstShown + k, and the other methods rely on this. Changes of size or
 * spacing move the shown views without binding them, while a change of count releases them all so
 * that each is bound again.
 */
#include "engine/ui/VirtualCollection.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {

namespace {

// Fractions of a line that count as rounding, not as a line reaching into view.
constexpr float LineTolerance = 1e-4f;

}  // namespace

// Binds to the nearest ancestor scroll rect whose content is this very object. Does nothing when
// already bound, so Init can call it again without adding a second listener.
void VirtualCollection::OnEnable() {
    if (_scrollRect) return;
    for (SceneObject* node = GameObject().Parent(); node; node = node->Parent()) {
        ScrollRect* scroll = node->GetComponent<ScrollRect>();
        if (scroll && scroll->Content() == &GameObject()) {
            _scrollRect = scroll;
            _scrollListener = scroll->OnValueChanged().AddListener([this](Vector2) { UpdateViews(); });
            return;
        }
    }
}

void VirtualCollection::OnDisable() {
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->OnValueChanged().RemoveListener(_scrollListener);
    _scrollRect.Reset();
    _scrollListener = 0;
}

void VirtualCollection::Init(int count, VirtualItemProvider provider) {
    // Checked before anything changes, so a refused provider leaves the collection as it was.
    if (!provider.createItem || !provider.bindItem) {
        Log::Error("VirtualCollection: the item provider needs both createItem and bindItem", this);
        return;
    }
    OnEnable();  // the scroll rect may have been given its content after this was added
    _provider = std::move(provider);
    ReleaseAll();
    SetCount(count);
}

// The content is resized first because the farthest distance is read from its size. The release at
// the end empties the range, so UpdateViews cannot take its early return and binds every view
// again, even when the same indices stay in view.
void VirtualCollection::SetCount(int count) {
    _count = std::max(0, count);
    ResizeContent();
    // A shorter content may leave the view past its end: bring it back to the last line.
    float start = 0.0f, length = 0.0f;
    if (VisibleSpan(start, length) && start > FarthestDistance(length)) MoveToDistance(FarthestDistance(length));
    ReleaseAll();
    UpdateViews();
}

void VirtualCollection::Refresh() {
    for (size_t k = 0; k < _shown.size(); ++k) {
        if (SceneObject* view = _shown[k].Get()) _provider.bindItem(*view, _firstShown + static_cast<int>(k));
    }
}

void VirtualCollection::SetItemSize(Vector2 size) {
    // Written as a negated test so that NaN is refused too. A positive size keeps the stride,
    // which UpdateViews divides by, above zero.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        Log::Warning("VirtualCollection: item size must be positive; kept the previous one", this);
        return;
    }
    _itemSize = size;
    Relayout();
}

void VirtualCollection::SetSpacing(Vector2 spacing) {
    _spacing = {std::max(0.0f, spacing.x), std::max(0.0f, spacing.y)};
    Relayout();
}

void VirtualCollection::SetPadding(RectOffset padding) {
    _padding = padding;
    Relayout();
}

void VirtualCollection::SetScrollAxis(Axis axis) {
    _axis = axis;
    Relayout();
}

void VirtualCollection::SetCrossCount(int count) {
    // Line and column numbers are found by dividing by this, so it must not be 0.
    _crossCount = std::max(1, count);
    Relayout();
}

void VirtualCollection::Relayout() {
    ResizeContent();
    for (size_t k = 0; k < _shown.size(); ++k) {
        if (SceneObject* view = _shown[k].Get()) Place(*view, _firstShown + static_cast<int>(k));
    }
    UpdateViews();
}

// Rounds up so that a partly filled last line counts: 10 items, 3 to a line, make 4 lines. No
// items make 0.
int VirtualCollection::LineCount() const { return (_count + _crossCount - 1) / _crossCount; }

void VirtualCollection::ResizeContent() {
    const int axis = ScrollAxis();
    const int lines = LineCount();
    const float endPadding = axis == 1 ? _padding.bottom : _padding.right;
    // Spacing lies between lines only: 4 lines of 100 with spacing 10 take 430 plus padding. The
    // max keeps an empty collection from counting -1 gaps.
    const float length = StartPadding() + endPadding + static_cast<float>(lines) * At(_itemSize, axis) +
                         static_cast<float>(std::max(0, lines - 1)) * At(_spacing, axis);
    SetSizeWithCurrentAnchors(GameObject(), _axis, length);
}

void VirtualCollection::Place(SceneObject& view, int index) const {
    const int line = index / _crossCount, across = index % _crossCount;
    const int column = ScrollAxis() == 1 ? across : line;
    const int row = ScrollAxis() == 1 ? line : across;
    PlaceFromTopLeft(view, 0, _padding.left + static_cast<float>(column) * (_itemSize.x + _spacing.x), _itemSize.x);
    PlaceFromTopLeft(view, 1, _padding.top + static_cast<float>(row) * (_itemSize.y + _spacing.y), _itemSize.y);
}

// Measures the viewport in the content's own space; without a scroll rect the parent serves as
// viewport. On false the outputs are left untouched, so callers set them to 0 beforehand.
bool VirtualCollection::VisibleSpan(float& start, float& length) const {
    const SceneObject& content = GameObject();
    const ScrollRect* scroll = _scrollRect.Get();
    const SceneObject* viewport = scroll ? &scroll->ViewRect() : content.Parent();
    if (!viewport) return false;
    Rect inContent;
    if (!RectInLocalSpaceOf(*viewport, content, inContent)) return false;
    const Rect contentRect = LocalRect(content);
    if (ScrollAxis() == 1) {
        // The y axis points up, so the distance from the top is the difference of the upper edges:
        // content top at 0 and view top at -250 give 250.
        start = contentRect.YMax() - inContent.YMax();
        length = inContent.height;
    } else {
        start = inContent.x - contentRect.x;
        length = inContent.width;
    }
    return true;
}

void VirtualCollection::UpdateViews() {
    const int lines = LineCount();
    float start = 0.0f, length = 0.0f;
    if (!_provider.createItem || lines == 0 || !VisibleSpan(start, length)) {
        ReleaseAll();
        return;
    }
    const float stride = Stride();
    // Edges that land on a line boundary stay there despite rounding in the matrices.
    const float firstLinePosition = (start - StartPadding()) / stride + LineTolerance;
    const float endLinePosition = (start + length - StartPadding()) / stride - LineTolerance;
    const int firstLine = std::max(0, static_cast<int>(std::floor(firstLinePosition)) - BufferLines);
    const int lastLine = std::min(lines - 1, static_cast<int>(std::ceil(endLinePosition)) - 1 + BufferLines);
    // Happens when the view lies beyond either end of the lines by more than the buffer.
    if (firstLine > lastLine) {
        ReleaseAll();
        return;
    }
    const int first = firstLine * _crossCount;
    // The last line may be partly filled, so its end is held to the count.
    const int last = std::min(_count - 1, (lastLine + 1) * _crossCount - 1);
    // With nothing shown the old last is one below the old first, so the loops below find no old
    // views.
    const int oldFirst = _firstShown, oldLast = _firstShown + ShownCount() - 1;
    if (first == oldFirst && last == oldLast) return;

    // Views leaving the range go to the pool first, so the entering items can take them.
    for (int index = oldFirst; index <= oldLast; ++index) {
        if (index >= first && index <= last) continue;
        if (SceneObject* view = _shown[static_cast<size_t>(index - oldFirst)].Get()) {
            view->SetActive(false);
            _pool.emplace_back(*view);
        }
    }
    _nextShown.clear();
    for (int index = first; index <= last; ++index) {
        SceneObject* view = nullptr;
        // A view whose item stays in range is carried over as it is, neither placed nor bound
        // again. If it was destroyed meanwhile, the item gets another view.
        if (index >= oldFirst && index <= oldLast) view = _shown[static_cast<size_t>(index - oldFirst)].Get();
        if (!view) {
            view = &TakeView();
            Place(*view, index);
            _provider.bindItem(*view, index);
        }
        _nextShown.emplace_back(*view);
    }
    // The old list becomes the scratch list, so both keep their storage for the next scroll.
    // _firstShown must change along with the swap, as the two together say which view holds which
    // item.
    _shown.swap(_nextShown);
    _nextShown.clear();
    _firstShown = first;
}

// Pooled views may have been destroyed, so dead entries are dropped until a live one turns up. The
// caller must place and bind the result, since a recycled view still shows its former item.
SceneObject& VirtualCollection::TakeView() {
    while (!_pool.empty()) {
        SceneObject* view = _pool.back().Get();
        _pool.pop_back();
        if (view) {
            view->SetActive(true);
            return *view;
        }
    }
    SceneObject& made = _provider.createItem(GameObject());
    ++_createdViews;
    if (made.Parent() != &GameObject()) made.SetParent(&GameObject());
    return made;
}

void VirtualCollection::ReleaseAll() {
    // Views are hidden and pooled, not destroyed, so the next UpdateViews can take them back
    // without creating any.
    for (const auto& shown : _shown) {
        if (SceneObject* view = shown.Get()) {
            view->SetActive(false);
            _pool.emplace_back(*view);
        }
    }
    _shown.clear();
    _firstShown = 0;
}

SceneObject* VirtualCollection::ViewForIndex(int index) const {
    if (index < _firstShown || index >= _firstShown + ShownCount()) return nullptr;
    return _shown[static_cast<size_t>(index - _firstShown)].Get();
}

float VirtualCollection::DistanceForIndex(int index) const {
    if (_count == 0) return 0.0f;
    const int line = std::clamp(index, 0, _count - 1) / _crossCount;
    float start = 0.0f, length = 0.0f;
    VisibleSpan(start, length);
    // Ten items of 100 with spacing 10 make 1090 of content; in a view of 400, item 7 would start
    // at 770 but is held to 690, where the content ends.
    return std::clamp(StartPadding() + static_cast<float>(line) * Stride(), 0.0f, FarthestDistance(length));
}

float VirtualCollection::FarthestDistance(float viewLength) const {
    // Content shorter than the view cannot scroll, hence 0.
    return std::max(0.0f, At(RectSize(GameObject()), ScrollAxis()) - viewLength);
}

void VirtualCollection::MoveToDistance(float distance) {
    float start = 0.0f, length = 0.0f;
    if (!VisibleSpan(start, length)) return;
    // Moves by the difference from the current start, so the content's anchors and pivot need not
    // be known: going from 250 to 330 adds 80 to y.
    Vector2& position = GameObject().GetRectTransform().anchoredPosition;
    // The content moves up (vertical) or left (horizontal) to bring later items in.
    if (ScrollAxis() == 1) {
        position.y += distance - start;
    } else {
        position.x -= distance - start;
    }
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->StopMovement();
    // Called directly so that the views follow even when no scroll rect is bound to report the
    // change.
    UpdateViews();
}

void VirtualCollection::MoveToIndex(int index) {
    // A smooth scroll still running would move the content away again on its next frame.
    StopRoutine(_scrollRoutine);
    MoveToDistance(DistanceForIndex(index));
}

void VirtualCollection::ScrollToIndex(int index, float seconds) {
    StopRoutine(_scrollRoutine);
    float start = 0.0f, length = 0.0f;
    // Zero or negative time jumps at once, which also keeps the routine from dividing by zero.
    if (seconds <= 0.0f || !VisibleSpan(start, length)) {
        MoveToIndex(index);
        return;
    }
    // Both ends are worked out here once; the routine does not look the item up again while it
    // runs.
    _scrollRoutine = StartRoutine(ScrollRoutine(start, DistanceForIndex(index), seconds));
}

Routine VirtualCollection::ScrollRoutine(float from, float to, float seconds) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        // Waits before the first step, so the content starts moving on a later frame than the
        // call.
        co_await WaitForNextFrame{};
        elapsed += static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
        // The clamp makes the last step exactly 1, so the scroll ends on the target however long
        // the frame was. Halfway through the time, the eased value is already 0.75.
        const float t = Clamp01(elapsed / seconds);
        // Eases out: fast at first, settling on the item.
        MoveToDistance(Lerp(from, to, 1.0f - (1.0f - t) * (1.0f - t)));
    }
}

}  // namespace Engine::UI

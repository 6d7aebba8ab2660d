/*
 * Runs an endless banner carousel with a small ring of slots that are moved and refilled as the
 * content scrolls. A rebuild plans the layout, then makes slots and dots; after that each frame
 * recycles slots at the edges and may start a timed advance. Slot indexes are unbounded and wrap
 * onto the promo list only when a banner or dot is chosen. Drags and timed advances both end in
 * the same scroll routine, which disables the scroll view while it runs. When all banners fit, the
 * row is centred and stays still.
 */
#include "ads/promo/banners/BannersSlideshow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/time/Time.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMath.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Ads {
namespace {

// Slots beyond the ones covering the view: the banner in the middle and one on each side.
constexpr int SpareSlots = 3;

float FrameSeconds(const Engine::Component& component) {
    return static_cast<float>(component.OwnerLoop().FrameTime().DeltaTime());
}

}  // namespace

// Widths share one unit. Five banners of 400 in a view of 1000 don't fit: ceil((500 - 200) / 400)
// = 1, so 2 * 1 + 3 = 5 slots, the first index is -2 and the offset is 1000. A count or width of
// zero or less returns the default layout.
SlideshowLayout SlideshowLayout::Plan(int bannerCount, float bannerWidth, float viewWidth) {
    SlideshowLayout layout;
    if (bannerCount <= 0 || bannerWidth <= 0.0f) return layout;
    // An exact fit is not limited and still loops.
    layout.limited = bannerWidth * static_cast<float>(bannerCount) < viewWidth;
    if (layout.limited) {
        layout.containersCount = bannerCount;
        // The row of banners centred in the view: slot 0 stands at the view's middle.
        layout.limitedContentX = -0.5f * bannerWidth * static_cast<float>(bannerCount - 1);
        layout.firstIndex = 0;
    } else {
        layout.containersCount =
            2 * static_cast<int>(std::ceil((0.5f * viewWidth - 0.5f * bannerWidth) / bannerWidth)) + SpareSlots;
        // The slot count is odd here, so the integer division leaves the same number of slots on
        // both sides of index 0.
        layout.firstIndex = -(layout.containersCount / 2);
    }
    layout.offset = bannerWidth * static_cast<float>(layout.containersCount) * 0.5f;
    return layout;
}

int BannersSlideshow::GetLoopIndex(int index, int max) {
    if (max == 0) {
        Engine::Log::Error(NoBannersError);
        return -1;
    }
    // In C++ the remainder takes the sign of the dividend: -1 % 5 is -1, which becomes 4, the last
    // banner.
    const int remainder = index % max;
    return remainder < 0 ? remainder + max : remainder;
}

int BannersSlideshow::CurrentIndexAt(float contentX, float bannerWidth) {
    if (bannerWidth <= 0.0f) return 0;
    // Rounds to the banner nearest the middle. With a width of 400, a content x of -400 gives
    // ceil(0.5) = 1, while exactly halfway, at -200, it gives 0.
    return static_cast<int>(std::ceil((-0.5f * bannerWidth - contentX) / bannerWidth));
}

// A leftward drag brings in the next banner. With a threshold of 50, a dx of -80 gives 1, 80 gives
// -1, and 50 gives 0.
int BannersSlideshow::DragStep(float dx, float threshold) {
    if (std::abs(dx) <= threshold) return 0;
    return dx <= 0.0f ? 1 : -1;
}

void BannersSlideshow::Start() {
    _promoManager = Core::ServiceLocator::Get<IPromoManager>(true);
    _popupsManager = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    // Listen subscribes through the promo manager, so the services must be looked up before it.
    Listen();
    Reinit();
}

void BannersSlideshow::Listen() {
    if (_listening) return;
    _listening = true;
    if (_promoManager) {
        _completedSubscription = _promoManager->PromoCompleted().Subscribe([this](const PromoConfig&) { Reinit(); });
    }
    _screenSubscription = Core::ScreenUtility::SubscribeToScreenChangeEvent([this] { Reinit(); });
    if (UI::ScrollRectNested* scroll = _scrollRect.Get()) {
        _beginDragSubscription = scroll->BeginDragEvent.Subscribe([this](Engine::UI::PointerEventData& data) { OnBeginDrag(data); });
        _endDragSubscription = scroll->EndDragEvent.Subscribe([this](Engine::UI::PointerEventData& data) { OnEndDrag(data); });
    }
}

// The subscriptions capture `this`, so they have to be removed before the object goes away. The
// flag makes a second call harmless.
void BannersSlideshow::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (_promoManager) _promoManager->PromoCompleted().Unsubscribe(_completedSubscription);
    Core::ScreenUtility::UnsubscribeToScreenChangeEvent(_screenSubscription);
    if (UI::ScrollRectNested* scroll = _scrollRect.Get()) {
        scroll->BeginDragEvent.Unsubscribe(_beginDragSubscription);
        scroll->EndDragEvent.Unsubscribe(_endDragSubscription);
    }
}

void BannersSlideshow::OnDestroy() { StopListening(); }

void BannersSlideshow::Reinit() {
    if (!GameObject().ActiveInHierarchy()) return;
    // This also drops a rebuild still waiting for the end of the frame, so several events in one
    // frame cause one rebuild.
    StopAllRoutines();
    // The scroll routine was stopped with the others, so its handle must no longer count as
    // running.
    _isScrolling = false;
    StartRoutine(Initialise());
}

Engine::Routine BannersSlideshow::Initialise() {
    // Waiting here moves the destruction of slots out of the event callback that asked for the
    // rebuild.
    co_await Engine::WaitForEndOfFrame{};
    Clear();
    _promoList = _promoManager ? _promoManager->GetAllPromoMainBanners() : std::vector<PromoConfig>{};
    const int count = static_cast<int>(_promoList.size());
    if (count == 0) {
        if (_hideWhenEmpty) HideEmpty();
        co_return;
    }
    Engine::SceneObject* original = _originalBanner.Get();
    Engine::SceneObject* content = _contentContainer.Get();
    if (!original || !content) {
        Engine::Log::Error("BannersSlideshow: no slot template or content; the carousel stays empty", this);
        co_return;
    }
    _bannerWidth = Engine::UI::RectSize(*original).x;
    const SlideshowLayout layout = SlideshowLayout::Plan(count, _bannerWidth, Engine::UI::RectSize(GameObject()).x);
    _limited = layout.limited;
    _containersCount = layout.containersCount;
    _offset = layout.offset;
    if (_limited) {
        _automaticSlideshowTime = 0.0f;
        SetContentX(layout.limitedContentX);
    }
    // A carousel whose banners all fit hands sideways drags to the lobby's pages.
    if (UI::ScrollRectNested* scroll = _scrollRect.Get()) scroll->SetHorizontal(!_limited);
    _viewPortIndexes.clear();
    for (int i = 0; i < _containersCount; ++i) _viewPortIndexes.push_back(layout.firstIndex + i);
    // Must equal the index of the front slot in the list, because RecycleSlots works out both ends
    // from it.
    _scrolledFirstBannerIndex = layout.firstIndex;
    MakeSlots();
    MakeToggles();
    // Skipped for a limited row: it would set the content x to 0 and undo the centring.
    if (!_limited) SetTargetIndex(0);
}

void BannersSlideshow::HideEmpty() {
    Engine::Log::Info("BannersSlideshow: no banners to show; the carousel is hidden", this);
    GameObject().SetActive(false);
}

void BannersSlideshow::Clear() {
    for (Engine::SceneObject* parent : {_contentContainer.Get(), _toggleContainer.Get()}) {
        if (!parent) continue;
        while (parent->ChildCount() > 0) Engine::DestroyImmediate(*parent->Child(parent->ChildCount() - 1));
    }
    _itemsLinkedList.clear();
    // The map is keyed by slot address, so entries of destroyed slots must not survive into the
    // next build.
    _containers.clear();
    _toggles.clear();
}

// Initialise has already checked that the template and content exist. Slots are appended in index
// order, so the list runs from left to right, as RecycleSlots requires.
void BannersSlideshow::MakeSlots() {
    Engine::SceneObject& original = *_originalBanner.Get();
    Engine::SceneObject& content = *_contentContainer.Get();
    for (const int index : _viewPortIndexes) {
        // A slot is a copy of the template's rectangle, with a container when the template has one.
        Engine::SceneObject& slot = content.CreateChild("BannerContainer " + std::to_string(index));
        slot.GetRectTransform() = original.GetRectTransform();
        if (original.GetComponent<BannerContainer>()) slot.AddComponent<BannerContainer>();
        slot.SetActive(true);
        PlaceSlot(slot, index);
        _itemsLinkedList.emplace_back(&slot);
        if (auto* container = slot.GetComponent<BannerContainer>()) {
            // Registered before UpdateItem, which finds the container through this map and does
            // nothing without an entry.
            _containers[&slot] = container;
            UpdateItem(index, slot);
        }
    }
}

void BannersSlideshow::MakeToggles() {
    Engine::SceneObject* parent = _toggleContainer.Get();
    if (!parent || _toggleAddress.empty()) return;
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (size_t k = 0; k < _promoList.size(); ++k) {
        Engine::SceneObject* dot = prefabs.Instantiate(_toggleAddress, parent).Get();
        auto* toggle = dot ? dot->GetComponent<Engine::UI::Toggle>() : nullptr;
        if (!toggle) {
            // An empty entry keeps dot k in step with promo k, and keeps the number of dots equal
            // to the number of promos when UpdateToggles wraps the index.
            _toggles.emplace_back();
            continue;
        }
        dot->SetActive(true);
        toggle->SetInteractable(false);
        _toggles.emplace_back(toggle);
    }
    for (size_t k = 1; k < _toggles.size(); ++k) {
        if (Engine::UI::Toggle* toggle = _toggles[k].Get()) toggle->SetIsOnWithoutNotify(false);
    }
    if (!_toggles.empty()) {
        if (Engine::UI::Toggle* first = _toggles.front().Get()) first->SetIsOnWithoutNotify(true);
    }
    Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void BannersSlideshow::UpdateItem(int index, Engine::SceneObject& slot) {
    const auto found = _containers.find(&slot);
    if (found == _containers.end() || _promoList.empty()) return;
    BannerContainer* container = found->second.Get();
    if (!container) return;
    // With five promos, slot index -1 shows promo 4 and index 6 shows promo 1. The container still
    // receives the unwrapped index.
    const int banner = GetLoopIndex(index, static_cast<int>(_promoList.size()));
    container->LoadBanner(_promoList[static_cast<size_t>(banner)], index, slot);
}

void BannersSlideshow::PlaceSlot(Engine::SceneObject& slot, int index) const {
    // Positions are relative to the content, so a content x of minus width times index brings that
    // slot to the middle.
    slot.GetRectTransform().anchoredPosition = {_bannerWidth * static_cast<float>(index), 0.0f};
}

std::vector<BannerContainer*> BannersSlideshow::Slots() const {
    std::vector<BannerContainer*> slots;
    for (const Engine::Ref<Engine::SceneObject>& slot : _itemsLinkedList) {
        const auto found = _containers.find(slot.Get());
        if (found != _containers.end() && found->second) slots.push_back(found->second.Get());
    }
    return slots;
}

float BannersSlideshow::ContentX() const {
    const Engine::SceneObject* content = _contentContainer.Get();
    return content ? content->GetRectTransform().anchoredPosition.x : 0.0f;
}

void BannersSlideshow::SetContentX(float x) {
    if (Engine::SceneObject* content = _contentContainer.Get()) content->GetRectTransform().anchoredPosition.x = x;
}

void BannersSlideshow::Update() {
    if (!_contentContainer) return;
    RecycleSlots();
    AdvanceByItself();
}

// Moves at most one slot from each end per call; a larger jump is caught up over the next frames.
// With a width of 400, five slots, an offset of 1000 and first index -2, the front slot moves to
// the back once x drops below -200.
void BannersSlideshow::RecycleSlots() {
    if (_itemsLinkedList.empty() || _bannerWidth <= 0.0f) return;
    const float x = ContentX();
    const int first = _scrolledFirstBannerIndex;
    if (x + _bannerWidth * static_cast<float>(first) < -_offset) {
        Engine::Ref<Engine::SceneObject> moved = _itemsLinkedList.front();
        _itemsLinkedList.pop_front();
        _itemsLinkedList.push_back(moved);
        _scrolledFirstBannerIndex = first + 1;
        if (Engine::SceneObject* slot = moved.Get()) {
            // The last slot has index first + count - 1, so the moved one takes the next: -2 + 5 =
            // 3.
            UpdateItem(first + _containersCount, *slot);
            PlaceSlot(*slot, first + _containersCount);
        }
    }
    // Read again because the step above may have raised it. With the first index now -1, moving
    // back needs x above -200, so a slot just moved does not return in the same call.
    const int next = _scrolledFirstBannerIndex;
    if (x + _bannerWidth * static_cast<float>(next) > _bannerWidth - _offset) {
        Engine::Ref<Engine::SceneObject> moved = _itemsLinkedList.back();
        _itemsLinkedList.pop_back();
        _itemsLinkedList.push_front(moved);
        _scrolledFirstBannerIndex = next - 1;
        if (Engine::SceneObject* slot = moved.Get()) {
            UpdateItem(next - 1, *slot);
            PlaceSlot(*slot, next - 1);
        }
    }
}

void BannersSlideshow::AdvanceByItself() {
    const UI::ScrollRectNested* scroll = _scrollRect.Get();
    const bool covered = _popupsManager && _popupsManager->IsPopupShowing();
    const bool active = _automaticSlideshowTime > 0.0f && scroll && scroll->Enabled() && !_isDragging && !covered;
    if (!active) {
        // A pause discards the time gathered so far. Scroll disables the scroll view, so the full
        // interval starts over once a scroll has ended.
        _timeAccum = 0.0f;
        return;
    }
    _timeAccum += FrameSeconds(*this);
    if (_timeAccum <= _automaticSlideshowTime) return;
    _timeAccum = 0.0f;
    ScrollToTargetIndex(GetCurrentIndex() + 1);
}

int BannersSlideshow::GetCurrentIndex() const { return CurrentIndexAt(ContentX(), _bannerWidth); }

int BannersSlideshow::Clamped(int index) const {
    // A looping carousel accepts any index, negative ones included; only a limited row has ends.
    return _limited ? std::clamp(index, 0, std::max(0, _containersCount - 1)) : index;
}

void BannersSlideshow::ScrollToTargetIndex(int index) {
    _targetIndex = Clamped(index);
    // The old routine has to stop first, or two of them would set the content position. The new
    // one starts from wherever the content stands.
    StopScrolling();
    // A scroll with no way to go ends within StartRoutine.
    _isScrolling = true;
    _scrolling = StartRoutine(Scroll());
    UpdateToggles();
}

// Jumps without animation: with a width of 400, index 2 puts the content at -800.
void BannersSlideshow::SetTargetIndex(int index) {
    _targetIndex = Clamped(index);
    StopScrolling();
    SetContentX(-_bannerWidth * static_cast<float>(_targetIndex));
    UpdateToggles();
}

void BannersSlideshow::StopScrolling() {
    if (_isScrolling) StopRoutine(_scrolling);
    _isScrolling = false;
}

Engine::Routine BannersSlideshow::Scroll() {
    UI::ScrollRectNested* scroll = _scrollRect.Get();
    if (scroll) {
        scroll->StopMovement();
        // While disabled, the scroll view also makes OnBeginDrag and AdvanceByItself do nothing,
        // so neither starts another scroll on top of this one.
        scroll->SetEnabled(false);
    }
    const float from = ContentX();
    const float to = -_bannerWidth * static_cast<float>(_targetIndex);
    // The coefficient is the seconds per banner width: at 0.3, moving 800 units with a width of
    // 400 takes 0.6 seconds. No distance gives 0, and the loop is skipped.
    const float duration = _bannerWidth > 0.0f ? _durationPerUnitCoefficient * std::abs(to - from) / _bannerWidth : 0.0f;
    float t = 0.0f;
    while (t < duration) {
        co_await Engine::WaitForNextFrame{};
        t += FrameSeconds(*this);
        // The last frame can carry t past the duration, so the ratio is capped at 1.
        const float eased = static_cast<float>(Engine::EvaluateEase(_animationCurve, std::min(1.0f, t / duration)));
        SetContentX(from + (to - from) * eased);
    }
    // Lands exactly on the target whatever the curve returned last, so rounding errors don't add
    // up over many scrolls.
    SetContentX(to);
    // Looked up again because the scroll view may have been destroyed during the waits.
    if (UI::ScrollRectNested* again = _scrollRect.Get()) again->SetEnabled(true);
    _isScrolling = false;
}

void BannersSlideshow::UpdateToggles() {
    // Without dots, GetLoopIndex would log its no-banners error on each scroll.
    if (_toggles.empty()) return;
    const int on = GetLoopIndex(_targetIndex, static_cast<int>(_toggles.size()));
    for (size_t j = 0; j < _toggles.size(); ++j) {
        if (Engine::UI::Toggle* toggle = _toggles[j].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(j) == on);
    }
}

void BannersSlideshow::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    Engine::Log::Warning("OnBeginDrag", this);
    const UI::ScrollRectNested* scroll = _scrollRect.Get();
    // A drag ignored here leaves `_isDragging` false, so its end event is ignored as well.
    if (!scroll || !scroll->Enabled() || _limited) return;
    _isDragging = true;
    _beginPositionDrag = eventData.position;
    _beginDragIndex = GetCurrentIndex();
}

void BannersSlideshow::OnEndDrag(const Engine::UI::PointerEventData& eventData) {
    Engine::Log::Warning("OnEndDrag", this);
    if (!_isDragging) return;
    _isDragging = false;
    // Counted from the banner where the drag began, so even a long drag moves by one banner at
    // most. A drag within the threshold gives step 0 and glides back to that banner.
    ScrollToTargetIndex(_beginDragIndex + DragStep(eventData.position.x - _beginPositionDrag.x, _dragThresholdX));
}

void BannersSlideshow::OnEnable() {
    const UI::ScrollRectNested* scroll = _scrollRect.Get();
    // Scroll enables the view again only at its end, so a disabled view with slots present is how
    // an interrupted scroll leaves it. `_targetIndex` still holds the destination, and the scroll
    // is started again towards it.
    if (scroll && !scroll->Enabled() && !_itemsLinkedList.empty()) ScrollToTargetIndex(_targetIndex);
}

void BannersSlideshow::OnDisable() {
    _timeAccum = 0.0f;
    // The end event may not arrive while the object is disabled; a drag left open would keep
    // AdvanceByItself paused.
    _isDragging = false;
    _isScrolling = false;
}

}  // namespace Tintora::Ads

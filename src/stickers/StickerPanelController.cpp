/*
 * Loads stickers by name, turns a sticker pulled from the strip into a drag object, judges each
 * drop against the zone and hands the placed ones to PatternLayer. Hidden loaded copies live in
 * _loadedStikers, and drag objects have their own copies, so the first can be destroyed while the
 * second stay. _dropSubscriptions ties a drag object to the drop rule until it is dropped outside
 * or applied. Loading is asynchronous, so code after a wait checks that the panel still exists and
 * looks its state up again.
 */
#include "stickers/StickerPanelController.h"

#include <algorithm>
#include <cmath>

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/events/ProfileEvents.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMath.h"
#include "stickers/StickerDragObject.h"
#include "stickers/StickerPanelView.h"
#include "stickers/StickersPatternLayer.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Stickers {
namespace {

namespace Constants = ContentApp::ContentAppConstants;

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Finite(Coloring::StickerFloat3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Reads the strip's own active flag; an inactive parent does not change the answer. An unset strip
// counts as hidden.
bool StickerPanelController::Visible() const {
    const Engine::SceneObject* strip = _stripObject.Get();
    return strip && strip->ActiveSelf();
}

// ---- the popup's calls ----

void StickerPanelController::Init(bool enabled, std::function<void()> onClickAddButton,
                                  const std::vector<std::string>& defaultStickers) {
    _enabled = enabled;
    if (!enabled) {
        if (Engine::UI::Button* button = _addStikersButton.Get()) button->GameObject().SetActive(false);
        HidePanel();
    }
    _onClickAddButtonAction = std::move(onClickAddButton);
    // Empty until a drop measures the zone again in OnDropStickerDropObject.
    _dropRect = {};
    HidePanel();
    _loadedStikers = std::make_shared<std::map<std::string, Engine::Ref<IStickerObject>>>();
    _loadedDragStikers.clear();
    // An empty list keeps the names set earlier, so the strip still has something to offer.
    if (!defaultStickers.empty()) _defaultStickers = defaultStickers;
    Engine::UI::Button* button = _addStikersButton.Get();
    // Init may run again when the popup reopens; the id keeps one click from calling the action
    // twice. The listener holds a plain this, which is why OnDestroy has to remove it.
    if (button && _addListener == 0) _addListener = button->OnClick().AddListener([this] { OnClickAddButton(); });
}

void StickerPanelController::SetActive(bool show) {
    if (show) {
        ShowPanel();
    } else {
        HidePanel();
    }
}

void StickerPanelController::ShowPanel() {
    SetShown(_stripObject.Get(), true);
    // The view is initialised at every show, which gives the list the current default names.
    if (StickerPanelView* view = _panelView.Get()) view->Init(*this, _defaultStickers);
}

void StickerPanelController::HidePanel() { SetShown(_stripObject.Get(), false); }

void StickerPanelController::OnClickAddButton() {
    if (_onClickAddButtonAction) _onClickAddButtonAction();
}

void StickerPanelController::OnDestroy() {
    if (Engine::UI::Button* button = _addStikersButton.Get(); button && _addListener != 0) {
        button->OnClick().RemoveListener(_addListener);
    }
    _addListener = 0;
}

// ---- loading ----

Engine::Task<Engine::Ref<IStickerObject>> StickerPanelController::GetLoadedSticker(std::string name) {
    if (!_loadedStikers) _loadedStikers = std::make_shared<std::map<std::string, Engine::Ref<IStickerObject>>>();
    // A found entry whose Ref has gone empty counts as not loaded, so the sticker is built again
    // and the entry filled anew.
    if (auto found = _loadedStikers->find(name); found != _loadedStikers->end() && found->second) co_return found->second;
    const Engine::Ref<StickerPanelController> self(*this);
    Engine::InstantiateOperation operation =
        OwnerLoop().PrefabRegistry().InstantiateAsync(StickerAddress(_stikersFolder, name), _loadedStickerParent.Get());
    std::function<bool()> done = [operation] { return operation.IsDone(); };
    co_await Engine::Tasks::WaitUntil(done);
    Engine::SceneObject* object = operation.Result().Get();
    // The panel can be destroyed during the wait. Nothing of it may be touched then, and the
    // finished object is destroyed here because no map will hold it.
    if (!self) {
        if (object) Engine::Destroy(*object);
        co_return Engine::Ref<IStickerObject>();
    }
    // Loading fails in three ways that end alike: the operation did not succeed, it gave no
    // object, or the object has no sticker component. The caller gets an empty Ref and has to
    // check it.
    IStickerObject* sticker = operation.Succeeded() && object ? object->GetComponent<IStickerObject>() : nullptr;
    if (!sticker) {
        if (object) Engine::Destroy(*object);
        Engine::Log::Error("StickerPanel: Can't load Stiker from " + name, this);
        co_return Engine::Ref<IStickerObject>();
    }
    // Copies take their name from this object, and the name is what ends up in the saved record.
    object->SetName(name);
    // Checked again because other code can run during the wait.
    if (!_loadedStikers) _loadedStikers = std::make_shared<std::map<std::string, Engine::Ref<IStickerObject>>>();
    Engine::Ref<IStickerObject>& kept = (*_loadedStikers)[name];
    if (kept) {
        // Another load of the name was first: its copy serves both.
        object->SetActive(false);
        Engine::Destroy(*object);
        co_return kept;
    }
    kept = sticker;
    // Hidden because this copy is a source for others; UpdateSticker activates the copy it makes
    // for a drag object.
    object->SetActive(false);
    co_return kept;
}

IStickerObject* StickerPanelController::LoadedCopy(const std::string& name) const {
    if (!_loadedStikers) return nullptr;
    // Uses find rather than the index operator, which would add an empty entry for a name that was
    // not loaded.
    const auto found = _loadedStikers->find(name);
    return found != _loadedStikers->end() ? found->second.Get() : nullptr;
}

// Destroys the copies kept by name and empties the map, so the next GetLoadedSticker for a name
// loads it afresh. Entries whose object is already gone are skipped.
void StickerPanelController::RemoveLoadedStickers() {
    if (!_loadedStikers || _loadedStikers->empty()) return;
    for (const auto& [name, sticker] : *_loadedStikers) {
        if (IStickerObject* copy = sticker.Get()) Engine::Destroy(copy->Object());
    }
    _loadedStikers->clear();
}

// ---- placing ----

int32_t StickerPanelController::NextOrderId() {
    const StickersPatternLayer* layer = PatternLayer.Get();
    // Takes the larger of the panel's counter and the layer's next key. With the counter at 1 and
    // a next key of 5 the result is 5 and the counter becomes 6, so a second call gives 6 even if
    // the layer has not received the first sticker yet.
    const int32_t id = std::max(_stickerOrderId, layer ? layer->NextKey() : 0);
    _stickerOrderId = id + 1;
    return id;
}

// Finds a drag object that RemoveStickerDragObject hid. Both conditions matter: inactive means it
// is free, and the parent check leaves out those that moved elsewhere.
StickerDragObject* StickerPanelController::TakeHiddenDragObject() {
    const Engine::SceneObject* parent = _stickerDragObjectsParent.Get();
    for (const Engine::Ref<StickerDragObject>& candidate : _loadedDragStikers) {
        StickerDragObject* drag = candidate.Get();
        // One applied to the layer is the picture's, even while its appearance hides it.
        if (drag && !drag->GameObject().ActiveSelf() && drag->GameObject().Parent() == parent) return drag;
    }
    return nullptr;
}

// Null when the parent or the template function is unset. The new object is listed before Init so
// that it can be found for reuse later.
StickerDragObject* StickerPanelController::MakeDragObject(const IStickerObject& sticker, Engine::Vector2 size) {
    Engine::SceneObject* parent = _stickerDragObjectsParent.Get();
    if (!parent || !_dragObjectTemplate) return nullptr;
    StickerDragObject& drag = _dragObjectTemplate(*parent);
    _loadedDragStikers.emplace_back(drag);
    drag.Init(sticker, size);
    return &drag;
}

StickerDragObject* StickerPanelController::MakeNewStickerDragObject(Engine::UI::PointerEventData& eventData,
                                                                    const IStickerObject& sticker, Engine::Vector2 size) {
    StickerDragObject* drag = TakeHiddenDragObject();
    if (drag) {
        // The new sticker is set while the object is still hidden, so the old one does not show
        // for a moment.
        drag->UpdateSticker(sticker, size);
        drag->GameObject().SetActive(true);
    } else {
        drag = MakeDragObject(sticker, size);
    }
    if (!drag) return nullptr;
    // A reused object lost its subscription when it was dropped outside, so it gets a new one
    // here; the check prevents two for the same object.
    if (!_dropSubscriptions.contains(drag)) {
        const Engine::Ref<StickerPanelController> self(*this);
        _dropSubscriptions[drag] = drag->OnDropObjectEvent.Subscribe([self](StickerDragObject& dropped) {
            if (StickerPanelController* panel = self.Get()) panel->OnDropStickerDropObject(dropped);
        });
    }
    Engine::SceneObject& object = drag->GameObject();
    // Starts at the strip sticker's place. This has to come before TakeGesture, which begins the
    // drag from wherever the object is then.
    UI::SetRectWorldPosition(object, UI::RectWorldPosition(sticker.Object()));
    drag->OrderId = NextOrderId();
    if (Engine::SceneObject* parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount() - 1);
    object.GetTransform().position.z = 0.0f;
    drag->TakeGesture(eventData);
    return drag;
}

// ---- the drop rule ----

void StickerPanelController::UpdateDropZoneSize() {
    const Engine::SceneObject* zone = _stikerDropZone.Get();
    if (!zone) return;
    const Engine::Rect world = Engine::UI::WorldRect(*zone);
    _stickerDropZoneSize = {world.width, world.height};
}

void StickerPanelController::OnDropStickerDropObject(StickerDragObject& dragObject) {
    const Engine::SceneObject* zone = _stikerDropZone.Get();
    // Without a zone there is no test and the sticker stays where it was dropped.
    if (!zone) return;
    // Measured at every drop: the zone follows a change of the screen's size.
    UpdateDropZoneSize();
    const Engine::Vector3 centre = UI::RectWorldPosition(*zone);
    // From centre to lower corner: a centre of (100, 50) and a size of 40 by 20 give a rectangle
    // starting at (80, 40).
    _dropRect = {centre.x - _stickerDropZoneSize.x / 2.0f, centre.y - _stickerDropZoneSize.y / 2.0f,
                 _stickerDropZoneSize.x, _stickerDropZoneSize.y};
    const Engine::UI::Corners corners = Engine::UI::GetWorldCorners(*zone);
    _stickerDropZonePoints.clear();
    for (const Engine::Vector2& corner : corners) _stickerDropZonePoints.push_back({corner.x, corner.y, 0.0f});
    if (!dragObject.InZone(_dropRect, _stickerDropZonePoints)) RemoveStickerDragObject(dragObject);
}

// Hides the object instead of destroying it, which is what makes it available to
// TakeHiddenDragObject. The subscription goes with it, and its entry is erased so that the map
// matches the live subscriptions.
void StickerPanelController::RemoveStickerDragObject(StickerDragObject& dragObject) {
    if (auto found = _dropSubscriptions.find(&dragObject); found != _dropSubscriptions.end()) {
        dragObject.OnDropObjectEvent.Unsubscribe(found->second);
        _dropSubscriptions.erase(found);
    }
    dragObject.GameObject().SetActive(false);
}

// ---- applying ----

void StickerPanelController::ApplyStickersToPattern() {
    // The placed stickers are unaffected, since each drag object shows a copy of its own.
    RemoveLoadedStickers();
    if (Engine::SceneObject* parent = _stickerDragObjectsParent.Get()) StickersToPattern(*parent);
}

void StickerPanelController::StickersToPattern(Engine::SceneObject& anchor) {
    // Gathered first, so that the walk by child index is over before the layer is given the
    // objects.
    std::vector<Engine::SceneObject*> placed;
    for (size_t i = 0; i < anchor.ChildCount(); ++i) {
        Engine::SceneObject* child = anchor.Child(i);
        StickerDragObject* drag = child ? child->GetComponent<StickerDragObject>() : nullptr;
        if (!drag) continue;
        // Handles are hidden on dropped and placed objects alike; the active flag then tells which
        // are placed.
        drag->HidePoiners();
        if (child->ActiveSelf()) placed.push_back(child);
    }
    // One profile event per sticker the picture receives: none for one dropped off the picture.
    for (size_t i = 0; i < placed.size(); ++i) {
        Core::ProfileEvents::Instance().Publish(EnumToString(Constants::ProfileDataType::ForProfile),
                                                {EnumToString(Constants::QuestsKeys::AddStickers), "", 0.0f});
    }
    StickersPatternLayer* layer = PatternLayer.Get();
    if (placed.empty() || !layer) return;
    for (Engine::SceneObject* object : placed) {
        if (auto* drag = object->GetComponent<StickerDragObject>()) {
            // Ends the panel's drop rule for an applied sticker; a later drop event from it no
            // longer reaches RemoveStickerDragObject.
            if (auto found = _dropSubscriptions.find(drag); found != _dropSubscriptions.end()) {
                drag->OnDropObjectEvent.Unsubscribe(found->second);
                _dropSubscriptions.erase(found);
            }
        }
    }
    layer->StickersToLayer(placed);
    layer->SetupAnimation();
    if (layer->StickersCount() < 1) return;
    // Services are resolved before the analytics reference is read. The reported number is the
    // layer's whole count, which can exceed the number placed in this call.
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->CustomEvent(EnumToString(Constants::AnalyticsEvents::tn_use_stickers), layer->StickersCount(), {});
    }
}

// An unset layer and a layer without data both give an empty list, so the caller cannot tell them
// apart.
std::vector<Coloring::StickersData> StickerPanelController::GetStickersData() const {
    const StickersPatternLayer* layer = PatternLayer.Get();
    if (!layer) return {};
    return layer->GetStickersData().value_or(std::vector<Coloring::StickersData>{});
}

// ---- rebuilding ----

bool StickerPanelController::RecordFits(const Coloring::StickersData& record) const {
    const Coloring::StickersData& r = record;
    const bool sizeFits = std::isfinite(r.Size.x) && std::isfinite(r.Size.y) && r.Size.x > 0.0f && r.Size.y > 0.0f &&
                          r.Size.x <= MaxRecordSize && r.Size.y <= MaxRecordSize;
    // The absolute value lets mirrored scales through: -1.5 fits, 0 does not, and 100 is the last
    // that fits. Depth only has to be finite, for scale as for position, and a turn may have any
    // finite angle.
    const bool scaleFits = Finite(r.Scale) && std::fabs(r.Scale.x) > 0.0f && std::fabs(r.Scale.y) > 0.0f &&
                           std::fabs(r.Scale.x) <= MaxRecordScale && std::fabs(r.Scale.y) <= MaxRecordScale;
    const bool placeFits = Finite(r.Position) && std::fabs(r.Position.x) <= MaxRecordOffset &&
                           std::fabs(r.Position.y) <= MaxRecordOffset && Finite(r.Rotate);
    return !r.Name.empty() && sizeFits && scaleFits && placeFits;
}

Engine::Task<void> StickerPanelController::LoadStickers(const std::vector<Coloring::StickersData>& stickers) {
    if (stickers.empty() || !_enabled) co_return;
    const Engine::Ref<StickerPanelController> self(*this);
    // Copied before the first wait: the caller's list may be a temporary.
    std::vector<Coloring::StickersData> records;
    for (const Coloring::StickersData& record : stickers) {
        // The limit counts accepted records, not those read. If 10 of 70 records are unfit, 60 are
        // kept and the limit is not reached.
        if (records.size() >= MaxRecords) {
            Engine::Log::Warning("StickerPanel: only the first " + std::to_string(MaxRecords) + " stickers are shown", this);
            break;
        }
        if (RecordFits(record)) {
            records.push_back(record);
        } else {
            Engine::Log::Warning("StickerPanel: a sticker record that can't be placed is left out: " + record.Name, this);
        }
    }
    for (const Coloring::StickersData& record : records) {
        // Loads run one after another, so a name that occurs twice is found in the map the second
        // time. The result is not examined here; a failed load shows up below as a missing copy.
        Engine::Task<Engine::Ref<IStickerObject>> loading = GetLoadedSticker(record.Name);
        co_await loading;
        if (!self) co_return;
    }
    StickersPatternLayer* layer = PatternLayer.Get();
    if (!layer) co_return;
    // Read after the waits, since the layer may have gained stickers in the meantime.
    const int32_t firstKey = layer->NextKey();
    for (size_t i = 0; i < records.size(); ++i) {
        // Looked up again because an apply during the waits may have removed the copies. A missing
        // one leaves a gap in the keys: from first key 5, three records with the second missing
        // get 5 and 7.
        if (const IStickerObject* copy = LoadedCopy(records[i].Name)) {
            layer->AddStikersObject(firstKey + static_cast<int32_t>(i), *copy, records[i]);
        }
    }
    // Order and animation are set up once, after the whole batch has been added.
    layer->UpdateStickersSiblingIndex();
    layer->SetupAnimation();
}

}  // namespace Tintora::Stickers

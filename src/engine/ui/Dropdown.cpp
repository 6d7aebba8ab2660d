/*
 * Keeps a chosen index into a list of options and builds the popup for it from scratch at each
 * opening. A click leads to Show, which creates a blocker under the root canvas and a list under
 * the dropdown; an item's toggle or the blocker then leads to Hide. The reference to the list
 * doubles as the expanded state, and value changes pass through Set, which clamps, updates the
 * caption and notifies.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {

namespace {

// Closes the list when the press lands outside it.
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    explicit DropdownBlocker(Dropdown& owner) : _owner(owner) {}
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* owner = _owner.Get()) owner->Hide();
    }

private:
    // The blocker sits under the root canvas, not under the dropdown, so it holds a Ref and checks
    // it before use.
    Ref<Dropdown> _owner;
};

// Its own canvas above the rest, with a raycaster and a background that takes the pointer.
void MakeOverlay(SceneObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    object.AddComponent<GraphicRaycaster>();
    object.AddComponent<Graphic>();
}

void Stretch(SceneObject& object) {
    RectTransform& rect = object.GetRectTransform();
    rect.anchorMin = Vector2::Zero();
    rect.anchorMax = Vector2::One();
    rect.anchoredPosition = Vector2::Zero();
    // With the anchors at the parent's corners, a zero sizeDelta makes the rect exactly as large
    // as the parent.
    rect.sizeDelta = Vector2::Zero();
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    // A shorter list can push the value out of range: value 5 with three new options becomes 2,
    // and listeners are told.
    Set(_value, true);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) _options.push_back({text});
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
}

std::string Dropdown::CaptionText() const {
    // Relies on _value being a valid index whenever there are options, which the clamp in Set
    // provides.
    return _options.empty() ? std::string() : _options[static_cast<size_t>(_value)].text;
}

void Dropdown::SetCaptionText(Text* caption) {
    _caption = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = _caption.Get()) caption->SetText(CaptionText());
}

void Dropdown::Set(int value, bool notify) {
    const int clamped = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (clamped == _value) return;
    _value = clamped;
    // The caption comes first, so listeners already see the new text.
    RefreshShownValue();
    if (notify) _onValueChanged.Invoke(_value);
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || _options.empty()) return;
    const Canvas* canvas = CanvasOf(GameObject());
    if (!canvas) {
        Log::Warning("Dropdown: not under a canvas; the list cannot be shown", this);
        return;
    }
    // Parented to the root canvas so that stretching covers the whole canvas, even when the
    // dropdown sits in a nested one.
    SceneObject& root = const_cast<SceneObject&>(canvas->RootCanvas().GameObject());

    SceneObject& blocker = root.CreateChild("Blocker");
    Stretch(blocker);
    MakeOverlay(blocker, BlockerSortingOrder);
    // Invisible, but still a graphic for the raycaster to hit.
    blocker.GetComponent<Graphic>()->SetColor(Color::Clear());
    blocker.AddComponent<DropdownBlocker>(*this);
    _blocker = blocker;

    SceneObject& list = GameObject().CreateChild("Dropdown List");
    RectTransform& rect = list.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    // Anchored to the dropdown's bottom edge with the pivot at the list's top, so it hangs below
    // at the same width. Three options at height 40 make it 120 high.
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = Vector2::Zero();
    rect.sizeDelta = {0.0f, _itemHeight * static_cast<float>(_options.size())};
    MakeOverlay(list, ListSortingOrder);
    for (size_t i = 0; i < _options.size(); ++i) BuildItem(list, static_cast<int>(i));
    _list = list;
}

void Dropdown::BuildItem(SceneObject& list, int index) {
    SceneObject& item = list.CreateChild("Item " + std::to_string(index) + ": " + _options[static_cast<size_t>(index)].text);
    RectTransform& rect = item.GetRectTransform();
    rect.anchorMin.x = 0.0f;
    rect.anchorMax.x = 1.0f;
    rect.sizeDelta.x = 0.0f;
    // Item 2 at height 40 starts 80 below the top of the list.
    SetInsetAndSizeFromParentEdge(item, RectEdge::Top, _itemHeight * static_cast<float>(index), _itemHeight);
    item.AddComponent<Graphic>();
    auto& toggle = item.AddComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(index == _value);
    // The toggle's new state is ignored: picking the item already chosen switches it off, yet
    // still closes the list, and Set then sees no change.
    toggle.OnValueChanged().AddListener([this, index](bool) { SelectItem(index); });
    // Runs last, so the builder can restyle the graphic and toggle added above.
    if (_itemBuilder) _itemBuilder(item, _options[static_cast<size_t>(index)], index == _value);
}

void Dropdown::SelectItem(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    // Deferred: an item's own handler may be what closes the list. Hidden now, gone at the end
    // of the frame.
    for (Ref<SceneObject>* shown : {&_list, &_blocker}) {
        if (SceneObject* object = shown->Get()) {
            object->SetActive(false);
            Destroy(*object);
        }
        // Clearing the reference makes IsExpanded false at once, although the object lasts until
        // the end of the frame. A second Hide then finds nothing to do.
        shown->Reset();
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    // The blocker is not a child of the dropdown, so it would stay active and keep taking presses
    // if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace Engine::UI

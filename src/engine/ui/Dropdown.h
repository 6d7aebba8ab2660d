#pragma once
// Dropdown: a selectable that shows one of its options and, when clicked, a list of all of
// them as child objects ("Dropdown List", one "Item <i>: <text>" toggle per option). The list
// sits below the dropdown in its own canvas drawn above everything; a full-screen "Blocker"
// under the root canvas, just below the list, closes it when the press lands elsewhere.
// Choosing an item sets the value and closes the list. What an item looks like is up to an
// item builder (none: a plain graphic); a caption label, when set, shows the chosen option.

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr int ListSortingOrder = 30000;
    static constexpr int BlockerSortingOrder = ListSortingOrder - 1;
    static constexpr float DefaultItemHeight = 40.0f;

    struct OptionData {
        std::string text;
    };
    // Dresses a built item of the shown list (its option, and whether it is the chosen one).
    using ItemBuilder = std::function<void(SceneObject& item, const OptionData& option, bool chosen)>;

    const std::vector<OptionData>& Options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return _value; }
    // Clamped to the options; onValueChanged when it changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    UiEvent<int>& OnValueChanged() { return _onValueChanged; }
    // The selected option's text (empty without options).
    std::string CaptionText() const;
    // The label that shows the chosen option's text; kept up to date by SetValue and
    // RefreshShownValue.
    void SetCaptionText(Text* caption);
    // Puts the chosen option's text on the caption label (empty without options).
    void RefreshShownValue();
    void SetItemBuilder(ItemBuilder builder) { _itemBuilder = std::move(builder); }

    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height; }

    bool IsExpanded() const { return static_cast<bool>(_list); }
    SceneObject* List() const { return _list.Get(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void BuildItem(SceneObject& list, int index);
    void SelectItem(int index);

    UiEvent<int> _onValueChanged;
    Ref<Text> _caption;
    ItemBuilder _itemBuilder;
    std::vector<OptionData> _options;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
    float _itemHeight = DefaultItemHeight;
    int _value = 0;
};

}  // namespace Engine::UI

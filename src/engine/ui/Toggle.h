#pragma once
// Toggle: an on / off selectable; a click flips it. Its graphic (a check mark) is shown while
// on. In a ToggleGroup at most one toggle is on; unless the group allows switching off, the on
// toggle stays on until another one is switched on.

#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes; a group may refuse to switch it off.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    // Shown while on (its tint alpha is 1 when on, 0 when off).
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    ToggleGroup* Group() const { return _group.Get(); }
    // Joins the group (leaving the previous one); null leaves it.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    // Off without asking the group (the group is switching it off).
    void SwitchOffForGroup(bool notify);
    void ShowCheck();

    UiEvent<bool> _onValueChanged;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);
    // Switches the others off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    size_t ToggleCount() const { return _toggles.size(); }

    void OnDestroy() override;

private:
    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace Engine::UI

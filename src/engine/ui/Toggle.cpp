/*
 * Keeps an on/off value, shows it through the alpha of a check graphic, and lets a group hold its
 * members to one on at a time. Toggle and group refer to each other, so joining, leaving and
 * destroying either one must update both sides. A toggle switched on tells its group, which turns
 * the others off through SwitchOffForGroup rather than Set.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group.Get() == group) return;
    if (ToggleGroup* previous = _group.Get()) previous->UnregisterToggle(*this);
    _group = group;
    if (group) {
        group->RegisterToggle(*this);
        // Joining on while another is on: the newcomer wins, as if it had just been switched on.
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    ToggleGroup* group = _group.Get();
    // A disabled or inactive group imposes no rules: its members then switch freely.
    const bool inActiveGroup = group && group->IsActiveAndEnabled();
    if (!value && inActiveGroup && !group->AllowSwitchOff()) {
        const std::vector<Toggle*> on = group->ActiveToggles();
        // Refused only when this is the sole one on; if two are on, either may still go off.
        if (on.size() == 1 && on.front() == this) return;  // the group must keep one on
    }
    // The state is stored before the group is told, so listeners of the members being switched off
    // already see this toggle on. Its own event comes last.
    _isOn = value;
    ShowCheck();
    if (value && inActiveGroup) group->NotifyToggleOn(*this, notify);
    if (notify) _onValueChanged.Invoke(_isOn);
}

// Skips the keep-one-on check in Set, which could otherwise refuse the change, and does not call
// back into the group.
void Toggle::SwitchOffForGroup(bool notify) {
    if (!_isOn) return;
    _isOn = false;
    ShowCheck();
    if (notify) _onValueChanged.Invoke(false);
}

void Toggle::ShowCheck() {
    if (Graphic* graphic = _graphic.Get()) {
        Color tint = graphic->TintColor();
        // Only alpha is written, so the graphic keeps its own tint colour.
        tint.a = _isOn ? 1.0f : 0.0f;
        graphic->SetTintColor(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& toggle : _toggles) {
        if (toggle && toggle->IsOn()) on.push_back(toggle.Get());
    }
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Copied: a listener may leave or join the group.
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const auto& other : toggles) {
        Toggle* member = other.Get();
        if (member && member != &toggle) member->SwitchOffForGroup(notify);
    }
}

// Works even when the group does not allow switching off, and so can leave no toggle on.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const auto& other : toggles) {
        Toggle* member = other.Get();
        if (member) member->SwitchOffForGroup(notify);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // A toggle is listed once, however often it registers.
    if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(toggle)) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(_toggles, Ref<Toggle>(toggle)); }

void ToggleGroup::OnDestroy() {
    for (const auto& ref : _toggles) {
        // The back reference is reset directly; going through SetGroup would erase from _toggles
        // during this loop.
        if (Toggle* toggle = ref.Get()) toggle->_group.Reset();
    }
    _toggles.clear();
}

}  // namespace Engine::UI

/*
 * Connects button and drop-down events to other parts of the interface. The listeners hold a Ref
 * to their component and look it up at call time, so an event that arrives after the component is
 * gone does nothing. The parent sender uses its own button as the mark for "no target found", and
 * its click and update paths both test for that mark. The input field saver loads its list at
 * start and writes the whole list back on each save.
 */
#include "ui/widgets/ButtonRelays.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/Preferences.h"
#include "engine/text/Format.h"

namespace Tintora::UI {

// ---- ButtonEventToParentButtonSender ----

void ButtonEventToParentButtonSender::Awake() {
    if (!_button) _button = GetComponent<Engine::UI::Button>();
    Engine::UI::Button* button = _button.Get();
    if (!button) return;
    const Engine::Ref<ButtonEventToParentButtonSender> self = this;
    _clickListener = button->OnClick().AddListener([self] {
        if (ButtonEventToParentButtonSender* sender = self.Get()) sender->OnClick();
    });
}

// A listener id of 0 means that Awake added none, so there is nothing to remove.
void ButtonEventToParentButtonSender::OnDestroy() {
    if (Engine::UI::Button* button = _button.Get(); button && _clickListener != 0) {
        button->OnClick().RemoveListener(_clickListener);
    }
}

void ButtonEventToParentButtonSender::OnEnable() {
    if (!_parentButton || _updateTargetOnEnable) SetupParentButton();
}

// Climbs one parent per level and stays on the top object once there is no further parent. _level
// counts the requested levels all the same: with parentLevel 3 and a single ancestor, that
// ancestor is searched and _level is 3.
Engine::UI::Button* ButtonEventToParentButtonSender::FindButtonInParent(int parentLevel) {
    Engine::SceneObject* reached = &GameObject();
    _level = 0;
    for (int i = 0; i < parentLevel; ++i) {
        if (Engine::SceneObject* parent = reached->Parent()) reached = parent;
        ++_level;
    }
    _parentObject = reached;
    return reached->GetComponent<Engine::UI::Button>();
}

void ButtonEventToParentButtonSender::SetupParentButton() {
    _parentButton = FindButtonInParent(_findButtonInParent);
    if (_parentButton) return;
    // Storing the own button marks the search as failed and keeps _parentButton non-null, so
    // OnEnable does not search again unless _updateTargetOnEnable is set.
    _parentButton = _button;
    const Engine::SceneObject* reached = _parentObject.Get();
    Engine::Log::Info(Engine::Format("{0} ButtonSender can't find Button in parent({1}) {2}", GameObject().Name(),
                                     _findButtonInParent, reached ? reached->Name() : std::string()),
                      this);
}

void ButtonEventToParentButtonSender::OnClick() {
    // A failed search is repeated on each click, so a target that appears later, for example after
    // reparenting, is still found.
    if (!_parentButton || _parentButton == _button) SetupParentButton();
    Engine::UI::Button* target = _parentButton.Get();
    // Forwarding to the own button would invoke the event this method listens to, and the click
    // would call itself without end.
    if (!target || _parentButton == _button) return;
    Engine::Log::Info(GameObject().Name() + " ButtonSender Click send to " + target->GameObject().Name(), this);
    target->OnClick().Invoke();
}

void ButtonEventToParentButtonSender::Update() {
    if (!_trackInteractable || _parentButton == _button) return;
    Engine::UI::Button* target = _parentButton.Get();
    Engine::UI::Button* own = _button.Get();
    // The setter is called only on a difference, because this runs on every update.
    if (target && own && own->Interactable() != target->Interactable()) own->SetInteractable(target->Interactable());
}

// ---- ButtonListStyleHandler ----

void ButtonListStyleHandler::Start() {
    if (_anim) StartRoutine(UpdateOnNextFixedStep());
}

// Puts the first style update off until the next fixed step instead of reading the objects' active
// state during Start.
Engine::Routine ButtonListStyleHandler::UpdateOnNextFixedStep() {
    co_await Engine::WaitForFixedStep{};
    UpdateStyle();
}

void ButtonListStyleHandler::UpdateStyle() {
    Engine::Animator* animator = _anim.Get();
    if (!animator) return;
    for (const UIObject& entry : _objects) {
        // ActiveSelf is the object's own flag, so an inactive parent does not count. An entry
        // whose object is gone is skipped, and its animator bool keeps the last value.
        const Engine::SceneObject* object = entry.Obj.Get();
        if (object && !entry.Value.empty()) animator->SetBool(entry.Value, object->ActiveSelf());
    }
}

// ---- SeeAll ----

void SeeAll::Start() {
    Engine::UI::Button* button = _buttonOnClick.Get();
    if (!button) return;
    const Engine::Ref<SeeAll> self = this;
    button->OnClick().AddListener([self] {
        if (SeeAll* seeAll = self.Get()) seeAll->SeeAllOnClick();
    });
}

// ---- DropdownInputFieldSaver ----

void DropdownInputFieldSaver::Start() {
    _dropdown = GetComponent<Engine::UI::Dropdown>();
    Engine::UI::Dropdown* dropdown = _dropdown.Get();
    if (dropdown) {
        const Engine::Ref<DropdownInputFieldSaver> self = this;
        dropdown->OnValueChanged().AddListener([self](int value) {
            if (DropdownInputFieldSaver* saver = self.Get()) saver->OnValueChanged(value);
        });
    }
    const std::string stored = Engine::Preferences::GetString(_prefKey);
    if (!stored.empty()) {
        // The stored text is read into a copy, so a failed read cannot leave _values half filled.
        DropdownInputFieldSaverData read = _values;
        const Engine::RecordResult result = Engine::Records::OverlayFromText(read, stored);
        if (result) {
            _values = std::move(read);
        } else {
            Engine::Log::Warning("DropdownInputFieldSaver: the texts stored under " + _prefKey +
                                     " can't be read, the list stays empty: " + result.error,
                                 this);
        }
    }
    // Options are added to those the drop-down already has, so OnValueChanged indexes the
    // drop-down's own list and not _values.
    if (dropdown) dropdown->AddOptions(_values.Values);
}

void DropdownInputFieldSaver::OnValueChanged(int newValue) {
    Engine::UI::Dropdown* dropdown = _dropdown.Get();
    Engine::UI::InputField* field = _saveTextField.Get();
    // The index must lie inside the current options: with two options, 0 and 1 pass, while -1 and
    // 2 are ignored.
    if (!dropdown || !field || newValue < 0 || newValue >= static_cast<int>(dropdown->Options().size())) return;
    field->SetText(dropdown->Options()[static_cast<size_t>(newValue)].text);
}

void DropdownInputFieldSaver::SaveCurrentChoice() {
    const Engine::UI::InputField* field = _saveTextField.Get();
    if (!field || field->Text().empty()) return;
    const std::string text = field->Text();
    // Erasing before appending keeps the texts unique and puts the newest last: saving A into A,
    // B, C gives B, C, A.
    std::erase(_values.Values, text);
    _values.Values.push_back(text);
    Engine::Preferences::SetString(_prefKey, Engine::Records::WriteJsonText(_values));
    const Engine::FileResult saved = Engine::Preferences::Save();
    if (!saved) Engine::Log::Warning("DropdownInputFieldSaver: the texts could not be saved: " + saved.error, this);
}

}  // namespace Tintora::UI

#pragma once
// Small components that scene data puts on buttons and input fields:
// - ButtonEventToParentButtonSender passes the clicks of its button to the button a number of
//   levels up the hierarchy, and can mirror that button's interactable state.
// - ButtonListStyleHandler tells an animator which objects of a list are present (active).
// - SeeAll turns its button's click into an event that scene data binds.
// - DropdownInputFieldSaver remembers the texts confirmed in an input field, in the
//   preferences under "DropDownSave" as {"Values": [...]}, and offers them in a drop-down list.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/records/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace Tintora::UI {

class ButtonEventToParentButtonSender : public Engine::Component {
public:
    // How many levels up the target button sits.
    int _findButtonInParent = 0;
    // Look for the target at every enable.
    bool _updateTargetOnEnable = false;
    bool _trackInteractable = false;
    // The own button; unset, the one on the same object.
    Engine::Ref<Engine::UI::Button> _button;

    void SetupParentButton();
    // The button of the object parentLevel levels up (the top object when the hierarchy ends
    // sooner); null when that object has none.
    Engine::UI::Button* FindButtonInParent(int parentLevel);
    void OnClick();
    Engine::UI::Button* ParentButton() const { return _parentButton.Get(); }
    int Level() const { return _level; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> _parentButton;
    Engine::Ref<Engine::SceneObject> _parentObject;
    int _level = 0;
    Engine::UI::ListenerId _clickListener = 0;
};

class ButtonListStyleHandler : public Engine::Component {
public:
    struct UIObject {
        Engine::Ref<Engine::SceneObject> Obj;
        // The name of an animator bool.
        std::string Value;
    };

    std::vector<UIObject> _objects;
    Engine::Ref<Engine::Animator> _anim;

    void UpdateStyle();
    void Start() override;

private:
    Engine::Routine UpdateOnNextFixedStep();
};

class SeeAll : public Engine::Component {
public:
    Engine::EventSource<> _onClickEvent;
    Engine::Ref<Engine::UI::Button> _buttonOnClick;

    void SeeAllOnClick() { _onClickEvent.Raise(); }
    void Start() override;
};

class DropdownInputFieldSaver : public Engine::Component {
public:
    struct DropdownInputFieldSaverData {
        std::vector<std::string> Values;
        TINTORA_RECORD(DropdownInputFieldSaverData, Values)
    };

    static constexpr const char* DefaultPrefKey = "DropDownSave";

    std::string _prefKey = DefaultPrefKey;
    Engine::Ref<Engine::UI::InputField> _saveTextField;

    // An empty text does nothing; otherwise the text moves to (or joins) the end of the list,
    // which is stored. The drop-down's options are refreshed at the next start.
    void SaveCurrentChoice();
    void OnValueChanged(int newValue);
    const std::vector<std::string>& Values() const { return _values.Values; }

    void Start() override;

private:
    Engine::Ref<Engine::UI::Dropdown> _dropdown;
    DropdownInputFieldSaverData _values;
};

}  // namespace Tintora::UI

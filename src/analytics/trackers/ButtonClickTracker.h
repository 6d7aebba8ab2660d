#pragma once
// ButtonClickTracker: reports each click of the button on its object as "tn_btn_click" with
// _buttonNameKey as "pr_content_id" (the object's name when the key is left empty). For buttons
// whose own behaviour reports nothing of the click.

#include <string>
#include <utility>

#include "ui/ButtonClickListener.h"

namespace Tintora::Analytics {

class ButtonClickTracker final : public UI::ButtonClickListener {
public:
    std::string _buttonNameKey;

    ButtonClickTracker() = default;
    explicit ButtonClickTracker(std::string buttonNameKey) : _buttonNameKey(std::move(buttonNameKey)) {}

    void Start() override;
    void OnButtonClick() override;
};

}  // namespace Tintora::Analytics

#pragma once
// Opens the app's page in the build's store: the store's page address with the project's app id.

#include "ui/ButtonClickListener.h"

namespace Tintora::Support {

class UpdateVersionButton final : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

}  // namespace Tintora::Support

#pragma once
// Shares the last run's development log through the share sheet. Outside debug builds and
// editor runs it hides its object; there it shows only once a development log handler is bound
// and has the last run's file.

#include "engine/Routine.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Support {

class LastLogShareButton final : public UI::ButtonClickListener {
public:
    void Awake() override;
    void OnButtonClick() override;

private:
    Engine::Routine ShowWhenLogAvailable();
};

}  // namespace Tintora::Support

#pragma once
// Scene components that drive the screen service: a button that shows a screen, a button that
// goes back, and a component that shows the first screen. They reach the service only through
// IScreenService.

#include "core/constants/Constants.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::UI {

// A click shows _screen, with no data.
class ButtonShowScreen : public ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ButtonShowScreen, Core::LocatorMarks, TINTORA_INJECT(_screenService))
public:
    SCREEN _screen{};

    // Resolves the service, then binds the click.
    void Start() override;
    void OnButtonClick() override;

protected:
    Engine::Ref<IScreenService> _screenService;
};

// A click goes back one screen.
class ButtonCloseCurrentScreen : public ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ButtonCloseCurrentScreen, Core::LocatorMarks, TINTORA_INJECT(_screenService))
public:
    void Start() override;
    void OnButtonClick() override;

protected:
    Engine::Ref<IScreenService> _screenService;
};

// Shows _startScreen, with no data, when it starts (the locator warns when no service is bound).
class ShowScreenOnStart : public Engine::Component {
public:
    SCREEN _startScreen{};

    void Start() override;
};

}  // namespace Tintora::UI

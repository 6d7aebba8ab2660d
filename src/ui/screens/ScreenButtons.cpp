/*
 * Passes button clicks and a component's start on to the screen service, doing nothing when none
 * is found. The buttons use a reference resolved in Start; the starting component asks the locator
 * directly.
 */
#include "ui/screens/ScreenButtons.h"

#include "core/services/ServiceLocator.h"

namespace Tintora::UI {

void ButtonShowScreen::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    ButtonClickListener::Start();
}

void ButtonShowScreen::OnButtonClick() {
    if (IScreenService* service = _screenService.Get()) service->ShowScreenAsync(_screen);
}

void ButtonCloseCurrentScreen::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    ButtonClickListener::Start();
}

void ButtonCloseCurrentScreen::OnButtonClick() {
    if (IScreenService* service = _screenService.Get()) service->CloseCurrentScreen().Forget();
}

void ShowScreenOnStart::Start() {
    if (auto* service = Core::ServiceLocator::Get<IScreenService>()) service->ShowScreenAsync(_startScreen);
}

}  // namespace Tintora::UI

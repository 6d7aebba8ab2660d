/*
 * Runs the exit popup, from filling in the percent and icon to its button clicks, and picks the
 * random icon of a separate component. Show prepares the content, Start binds the buttons and
 * OnDestroy unbinds them. The icon choice carries over between showings through one stored index.
 */
#include "coloring/screen/PopupContentExit.h"

#include "core/services/ServiceLocator.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/io/Preferences.h"
#include "engine/text/Format.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Coloring {
namespace {

void Unbind(Engine::Ref<Engine::UI::Button>& button, Engine::UI::ListenerId& listener) {
    // An id of 0 means nothing was bound, as when Start never ran or the button was not set.
    if (Engine::UI::Button* target = button.Get(); target && listener != 0) target->OnClick().RemoveListener(listener);
    listener = 0;
}

}  // namespace

// ---- PopupContentExit ----

void PopupContentExit::Show(const std::any& data) {
    // The services come first because ShowProgress below needs the localisation manager.
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    Popup::Show(data);
    if (const float* progress = UI::PopupArgAs<float>(data, 0)) ShowProgress(*progress);
    // With no animator there is no show animation to report its end, so the end is reported here.
    if (!GetAnimator()) OnShowAnimationEnded();
    if (UI::IconLoader* icon = _iconParent.Get()) icon->LoadAsync(ICON_ADRESS);
}

void PopupContentExit::ShowProgress(float progress) {
    UI::UniversalText* label = _percentLabelTmp.Get();
    if (!label) return;
    // The cast cuts the fraction off: 0.999 gives 99, so an almost finished picture does not read
    // as 100.
    const int percent = static_cast<int>(progress * 100.0f);
    const Localisation::ILocalisationManager* localisation = _localisationManager.Get();
    const std::string format = localisation ? localisation->GetTranslation(_percentLabelText) : "{0}";
    label->SetText(Engine::Format(format, percent));
}

void PopupContentExit::Start() {
    if (Engine::UI::Button* button = _backToContentBttn.Get()) {
        _backListener = button->OnClick().AddListener([this] { OnClickBack(); });
    }
    if (Engine::UI::Button* button = _closeBttn.Get()) {
        _closeListener = button->OnClick().AddListener([this] { OnClickBack(); });
    }
    if (Engine::UI::Button* button = _goToLobbyBttn.Get()) {
        _lobbyListener = button->OnClick().AddListener([this] { OnClickGoToLobby(); });
    }
}

void PopupContentExit::OnDestroy() {
    Unbind(_backToContentBttn, _backListener);
    Unbind(_closeBttn, _closeListener);
    Unbind(_goToLobbyBttn, _lobbyListener);
    Popup::OnDestroy();
}

void PopupContentExit::OnClickBack() { Close(); }

void PopupContentExit::OnClickGoToLobby() {
    // The screen's close is started but not awaited; the popup's own close follows at once.
    if (UI::IScreenService* screens = _screenService.Get()) screens->CloseCurrentScreen().Forget();
    Close();
}

// ---- IconPopupContentExit ----

int IconPopupContentExit::ChooseIcon(int count, int lastShown, Engine::Random& random) {
    if (count <= 1) return 0;
    if (lastShown < 0 || lastShown >= count) return random.RangeInt(0, count);
    // Draws from one index fewer, then steps over the last one. With count 4 and lastShown 1 the
    // draw is 0, 1 or 2, which becomes 0, 2 or 3.
    const int pick = random.RangeInt(0, count - 1);
    return pick >= lastShown ? pick + 1 : pick;
}

void IconPopupContentExit::OnEnable() {
    if (_icons.empty()) return;
    for (const auto& icon : _icons) {
        if (Engine::SceneObject* object = icon.Get()) object->SetActive(false);
    }
    const int count = static_cast<int>(_icons.size());
    int chosen = 0;
    if (count >= 2) {
        // With nothing stored yet, index 0 counts as the last shown, so the first icon is not
        // picked the first time.
        chosen = ChooseIcon(count, Engine::Preferences::GetInt(_saveIconNum, 0), Engine::Random::Shared());
        Engine::Preferences::SetInt(_saveIconNum, chosen);
    }
    if (Engine::SceneObject* object = _icons[static_cast<size_t>(chosen)].Get()) object->SetActive(true);
}

}  // namespace Tintora::Coloring

/*
 * Drives the share buttons and the panel that offers image or video. Clicks go to the share
 * handler, directly when only one kind is enabled and through the panel when both are. A countdown
 * can hide the panel again, and the buttons stay locked while a video is being made.
 */
#include "coloring/share/ContentShareView.h"

#include "coloring/share/ContentShareHandler.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace Tintora::Coloring {
namespace {

void Listen(const Engine::Ref<Engine::UI::Button>& button, Engine::UI::ListenerId& id, std::function<void()> handler) {
    if (Engine::UI::Button* target = button.Get()) id = target->OnClick().AddListener(std::move(handler));
}

void StopListening(const Engine::Ref<Engine::UI::Button>& button, Engine::UI::ListenerId& id) {
    // An id of 0 means no listener was added, which is the case for all three buttons when Start
    // returned early.
    if (Engine::UI::Button* target = button.Get(); target && id != 0) target->OnClick().RemoveListener(id);
    id = 0;
}

void SetInteractable(const Engine::Ref<Engine::UI::Button>& button, bool value) {
    if (Engine::UI::Button* target = button.Get()) target->SetInteractable(value);
}

}  // namespace

void ContentShareView::Start() {
    // With neither kind enabled there is nothing to offer: the share button is hidden and no
    // listener is added.
    if (!_shareVideo && !_shareImage) {
        if (Engine::UI::Button* share = _shareBtn.Get()) share->GameObject().SetActive(false);
        return;
    }
    Listen(_shareBtn, _shareListener, [this] { OnShareButton(); });
    Listen(_shareImageBtn, _imageListener, [this] { OnShareImageButton(); });
    Listen(_shareVideoBtn, _videoListener, [this] { OnShareVideoButton(); });
    SetActive(false);
}

void ContentShareView::OnDestroy() {
    StopListening(_shareBtn, _shareListener);
    StopListening(_shareImageBtn, _imageListener);
    StopListening(_shareVideoBtn, _videoListener);
}

void ContentShareView::OnShareButton() {
    if (!_shareVideo) {
        OnShareImageButton();
    } else if (_shareImage) {
        // Only with both kinds enabled is there a choice to make, so only then does the panel
        // open.
        SetVisible(true);
    } else {
        OnShareVideoButton();
    }
}

void ContentShareView::OnShareImageButton() {
    SetVisible(false);
    _onClickShareImageEvent.Raise();
    if (ContentShareHandler* handler = _contentShareHandler.Get()) handler->ShareImageAsync().Forget();
}

void ContentShareView::OnShareVideoButton() {
    SetVisible(false);
    _onClickShareVideoEvent.Raise();
    ContentShareHandler* handler = _contentShareHandler.Get();
    if (!handler) return;
    // The buttons are locked before the recording starts, because ShareVideo may call the end
    // action before it returns, and that action must come last to unlock them.
    EnabledButtons(false);
    const Engine::Ref<ContentShareView> self(*this);
    handler->ShareVideo([self] {
        if (ContentShareView* view = self.Get()) view->EnabledButtons(true);
    });
}

bool ContentShareView::PanelShown() const {
    const Engine::SceneObject* panel = _sharePanel.Get();
    return panel && panel->ActiveSelf();
}

void ContentShareView::SetActive(bool state) {
    if (Engine::SceneObject* panel = _sharePanel.Get()) panel->SetActive(state);
}

void ContentShareView::SetVisible(bool state) {
    if (state) {
        // Asking for a panel that is already shown only restarts its countdown.
        hideTimer = _hideTime;
        if (!PanelShown()) SetActive(true);
        return;
    }
    // Clearing the countdown first keeps Update from asking for the same hide again while the
    // animation plays.
    hideTimer = 0.0f;
    if (!PanelShown()) return;
    if (Engine::Animator* animator = _anim.Get()) {
        // The panel stays active while the hide animation plays; OnAnimEnd switches it off.
        animator->SetTrigger(HideTrigger);
    } else {
        SetActive(false);
    }
}

void ContentShareView::OnAnimEnd() { SetActive(false); }

void ContentShareView::EnabledButtons(bool value) {
    SetInteractable(_shareImageBtn, value);
    SetInteractable(_shareVideoBtn, value);
    // The loading sign is the inverse of the buttons: it shows while they are locked, and the
    // continue button is hidden for that time.
    if (Engine::SceneObject* loading = _shareLoading.Get()) loading->SetActive(!value);
    if (Engine::UI::Button* continueButton = _bttnContinue.Get()) continueButton->GameObject().SetActive(value);
    SetInteractable(_shareBtn, value);
}

void ContentShareView::Update() {
    // A countdown of 0 or less means none is running, so a hidden panel costs nothing more here.
    if (!_isUseTiver || hideTimer <= 0.0f) return;
    hideTimer -= static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    if (hideTimer < 0.0f) SetVisible(false);
}

}  // namespace Tintora::Coloring

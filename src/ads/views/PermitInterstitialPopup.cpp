/*
 * Turns each way of leaving the popup into one of two outcomes, decided at destruction. Show
 * stores the place and both actions, Start uses the place to set up buttons, texts and countdown,
 * and Update runs that countdown. Confirming goes through OnPressClose to Close and then
 * DestroyPopup, which runs the interstitial unless the refusal path has set its flag first.
 */
#include "ads/views/PermitInterstitialPopup.h"

#include "ads/views/InterstitialPopupData.h"
#include "core/constants/EnumNames.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "ui/text/Translated.h"

namespace Tintora::Ads {

// Only the data is kept: the popup is never marked as showing, so any close destroys it at once.
void PermitInterstitialPopup::Show(const std::any& data) {
    // Data of another shape leaves the default place and empty actions, yet the popup still opens.
    // Start reads the place once, so it has to be stored before Start runs.
    if (std::optional<InterstitialPopupData> read = ReadInterstitialPopupData(data, "PermitInterstitialPopup")) {
        Init(read->place, std::move(read->showInterstitial), std::move(read->onClose));
    }
    GameObject().SetActive(true);
    // Only the looks come in; the popup still does not count as showing.
    if (Engine::Animator* animator = GetAnimator()) animator->SetBool(ShowParameter, true);
}

void PermitInterstitialPopup::Init(PLACE place, std::function<void()> showInterstitialAction,
                                   std::function<void()> onCloseAction) {
    _place = place;
    _showInterstitialAction = std::move(showInterstitialAction);
    _onCloseAction = std::move(onCloseAction);
}

const PermitInterstitialPopup::PlacementParameters& PermitInterstitialPopup::GetPlacementParameters(
    const std::string& place) const {
    // The first entry wins when a place is listed twice. The result refers to a member, so
    // changing Placements can invalidate it.
    for (const PlacementParameters& parameters : Placements) {
        if (parameters.Place == place) return parameters;
    }
    return defaultParameters;
}

void PermitInterstitialPopup::LoadText(UI::UniversalText* label, const std::string& textKey) {
    if (!label) return;
    // An empty key clears the label, so text left in the scene does not show through.
    if (textKey.empty()) {
        label->SetText("");
        return;
    }
    label->SetText(UI::TranslatedOrKey(textKey));
}

void PermitInterstitialPopup::Start() {
    const PlacementParameters& parameters = GetPlacementParameters(EnumToString(_place));
    if (Engine::UI::Button* no = _noButton.Get()) {
        if (parameters.ShowNoButton) {
            no->OnClick().AddListener([this] { CanselInterstitialShow(); });
        } else {
            no->GameObject().SetActive(false);
        }
    }
    if (Engine::UI::Button* yes = _yesButton.Get()) yes->OnClick().AddListener([this] { OnPressClose(); });
    _showInterstitialAfterTime = parameters.AutoCloseTime > 0.0f;
    // A time of 0 or less disarms the countdown and replaces the field's initial value, so
    // CountdownLeft reports 0.
    _showInterstitialTimer = _showInterstitialAfterTime ? parameters.AutoCloseTime : 0.0;
    LoadText(_title.Get(), parameters.TitleKey);
    LoadText(_descriptionText1.Get(), parameters.DescriptionKey1);
    LoadText(_descriptionText2.Get(), parameters.DescriptionKey2);
}

void PermitInterstitialPopup::Update() {
    UI::Popup::Update();
    // The base update may have destroyed the popup, so this is checked after it.
    if (IsDestroyed() || !_showInterstitialAfterTime || _showInterstitialTimer <= 0.0) return;
    _showInterstitialTimer -= OwnerLoop().FrameTime().DeltaTime();
    if (_showInterstitialTimer > 0.0) return;
    _showInterstitialTimer = 0.0;
    _showInterstitialAfterTime = false;
    OnPressClose();
}

void PermitInterstitialPopup::OnPressClose() {
    if (Engine::SceneObject* body = _body.Get()) body->SetActive(false);
    Close();
}

void PermitInterstitialPopup::CanselInterstitialShow() {
    if (IsDestroyed()) return;
    // The countdown and the interstitial are both called off before the caller's code runs, and
    // before Close leads to DestroyPopup, which reads the flag.
    _showInterstitialAfterTime = false;
    _cancelInterstitialShow = true;
    if (const std::function<void()> close = std::move(_onCloseAction)) close();
    Close();
}

void PermitInterstitialPopup::DestroyPopup() {
    // Tested before the base call, so a repeated destruction does not run the action again. The
    // local variable owns the callable while it runs.
    if (!IsDestroyed() && !_cancelInterstitialShow) {
        if (const std::function<void()> show = std::move(_showInterstitialAction)) show();
    }
    UI::Popup::DestroyPopup();
}

}  // namespace Tintora::Ads

#pragma once
// The popup the ads service shows before the interstitial of a place that asks the player first.
// Per place (exact name) it may confirm by itself after a time in game seconds and may offer a
// refusing button; its texts are translation keys. A confirmation (yes button, countdown, back
// key, background) closes it and its destruction runs the interstitial; a refusal runs the
// caller's close action once and shows no interstitial. It never counts as showing, so it closes
// at once.

#include <functional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "engine/Ref.h"
#include "engine/records/Record.h"
#include "engine/ui/Button.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {

class PermitInterstitialPopup final : public UI::Popup {
public:
    static constexpr double NewPopupCountdownSeconds = 10.0;

    struct PlacementParameters {
        std::string Place;
        float AutoCloseTime = 0.0f;
        bool ShowNoButton = false;
        std::string TitleKey;
        std::string DescriptionKey1;
        std::string DescriptionKey2;
        TINTORA_RECORD(PlacementParameters, Place, AutoCloseTime, ShowNoButton, TitleKey, DescriptionKey1, DescriptionKey2)
    };

    // ---- scene values ----
    Engine::Ref<Engine::UI::Button> _noButton;
    Engine::Ref<Engine::UI::Button> _yesButton;
    Engine::Ref<Engine::SceneObject> _body;
    Engine::Ref<UI::UniversalText> _title;
    Engine::Ref<UI::UniversalText> _descriptionText1;
    Engine::Ref<UI::UniversalText> _descriptionText2;
    PlacementParameters defaultParameters;
    std::vector<PlacementParameters> Placements;

    void Show(const std::any& data) override;
    void Init(PLACE place, std::function<void()> showInterstitialAction, std::function<void()> onCloseAction);
    const PlacementParameters& GetPlacementParameters(const std::string& place) const;
    static void LoadText(UI::UniversalText* label, const std::string& textKey);
    void OnPressClose();
    void CanselInterstitialShow();
    void DestroyPopup() override;
    double CountdownLeft() const { return _showInterstitialTimer; }

    void Start() override;
    void Update() override;

private:
    std::function<void()> _showInterstitialAction;
    std::function<void()> _onCloseAction;
    PLACE _place{};
    double _showInterstitialTimer = NewPopupCountdownSeconds;
    bool _showInterstitialAfterTime = false;
    bool _cancelInterstitialShow = false;
};

}  // namespace Tintora::Ads

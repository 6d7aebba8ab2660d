#pragma once
// The older hint of the numbers colouring screen (a scene component, not in the service
// locator): its use spends one Hint and shows the first uncoloured segment of the active colour,
// and it reminds an idle player of the hint: _delayHintShow seconds of game time after the last
// tap it shows a reminder and plays the hint button's use animation, again and again while
// nothing is tapped. Tap to fill starts it with the picture.

#include <memory>
#include <string>

#include "coloring/FieldCollaborators.h"
#include "coloring/boosters/IHintField.h"
#include "coloring/camera/CameraController.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/TimedCalls.h"

namespace Engine {
class Animator;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Tintora::Coloring {

class HintView;
class Pattern;

class BoosterController : public Engine::Component, public Core::LocatorMarks, public IPatternFieldView {
    TINTORA_INJECT_SERVICES(BoosterController, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_cameraController),
                            TINTORA_INJECT_PRIVATE(_currencyManager), TINTORA_INJECT_PRIVATE(_analyticsManager))
public:
    static constexpr float DefaultZoom = 8.0f;
    static constexpr float DefaultDelayHintShow = 30.0f;

    // ---- scene values ----
    float _zoom = DefaultZoom;
    Engine::Ref<Engine::UI::Button> _boosterButton;
    Engine::Ref<HintView> _hintView;
    float _delayHintShow = DefaultDelayHintShow;
    std::string _keySelectColor;
    std::string _keyNoAds;
    std::string _keyUserBooster;
    std::string _boosterButtonAnimationUse = "Use";
    // The colouring controller of the open picture, as the hints see it.
    Engine::Ref<IHintField> _coloringController;

    // The picture and the quad's world scale: world units per key texel.
    void Init(const std::shared_ptr<Pattern>& pattern, float scaleX, float scaleY) override;
    void UseBoosterHint();
    void NoAds();

    void Start() override;
    void OnDestroy() override;

private:
    void ArmReminder();
    void ShowReminder();
    void PlayUseAnimation() const;

    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    std::shared_ptr<Pattern> _pattern;
    Engine::Vector2 _scalePlane;
    Engine::Vector2 _textureSize;
    Engine::Ref<Engine::Animator> _boosterButtonAnimator;
    Engine::TimedCallId _reminder = Engine::TimedCalls::NoCall;
    Engine::SubscriptionId _tapSubscription = 0;
};

}  // namespace Tintora::Coloring

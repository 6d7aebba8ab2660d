// The currency flights of a screen: one layer over the whole screen with the reward flight
// (CurrencyFly) and the ad-place flight (CurrencyFlyController), the carrier of one flying icon,
// the pulse at the centre, and the reward's sum that pops up under the top bar as the icons land
// and fades away again.

#include "economy/counters/CurrencyPrefabs.h"
#include "economy/views/CurrencyFly.h"
#include "economy/views/CurrencyFlyController.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiTweens.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;

constexpr const char* CarrierAddress = "Flights/CurrencyCarrier";
constexpr const char* PulseAddress = "Flights/CurrencyPulse";
constexpr Engine::Vector2 CarrierSize{72.0f, 72.0f};
constexpr Engine::Vector2 PulseSize{96.0f, 96.0f};
// Where icons go without an end point of their currency: the middle of the top bar.
constexpr Engine::Vector2 DefaultEndPosition{0.0f, -90.0f};
// Under the top bar and, in the lobby, under its category strip.
constexpr Engine::Vector2 RewardSumPosition{0.0f, -320.0f};
constexpr Engine::Vector2 RewardSumSize{240.0f, 92.0f};
constexpr float RewardSumIconSide = 64.0f;
constexpr int RewardSumTextSize = 44;
constexpr float RewardSumPunch = 0.2f;
constexpr double RewardSumPunchSeconds = 0.3;
constexpr double RewardSumShownSeconds = 1.4;
constexpr double RewardSumFadeSeconds = 0.3;
constexpr Engine::Vector2 TopCentre{0.5f, 1.0f};

Engine::SceneObject& BuildCentred(Engine::SceneObject& parent, const char* name, Engine::Vector2 size) {
    return Build::Placed(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
}

// The sum pops in, stays a moment and fades out: the flight itself leaves it shown.
void FadeAfterShowing(Engine::SceneObject& sum, Engine::UI::CanvasGroup& group) {
    Engine::TweenManager* tweens = Engine::Tweens::ManagerOf(sum);
    if (!tweens) return;
    tweens->KillByTarget(sum);
    sum.GetTransform().scale = Engine::Vector3::One();
    group.SetAlpha(1.0f);
    const Engine::Ref<Engine::SceneObject> shown(sum);
    Engine::Sequence sequence = tweens->CreateSequence();
    sequence.SetUnscaledTime().SetTarget(sum);
    sequence.Append(Engine::Tweens::PunchScale(sum, {RewardSumPunch, RewardSumPunch, 0.0f}, RewardSumPunchSeconds));
    sequence.AppendInterval(RewardSumShownSeconds);
    sequence.Append(Engine::Tweens::Fade(group, 0.0f, RewardSumFadeSeconds));
    sequence.AppendCallback([shown] {
        if (Engine::SceneObject* object = shown.Get()) object->SetActive(false);
    });
}

void AddRewardSum(Engine::SceneObject& layer, CurrencyFly& fly) {
    Engine::SceneObject& sum = Build::Placed(layer, "RewardSum", TopCentre, RewardSumPosition, RewardSumSize);
    auto& group = sum.AddComponent<Engine::UI::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Build::SoftShadow(sum, 16.0f, 5.0f, 0.14f);
    Build::Sprite(Build::Filling(sum, "Background"), "tab_selected", Palette::White);
    Engine::SceneObject& icon = Build::Placed(sum, "Icon", {0.0f, 0.5f}, {14.0f, 0.0f},
                                              {RewardSumIconSide, RewardSumIconSide});
    Engine::SceneObject& text = Build::Filling(sum, "Count");
    Engine::UI::SetOffsetMin(text, {RewardSumIconSide + 20.0f, 0.0f});
    Engine::UI::SetOffsetMax(text, {-18.0f, 0.0f});
    Build::Label(text, "+0", RewardSumTextSize, Palette::Violet, Engine::TextAnchor::MiddleCenter, true);
    fly._rewardSum = &sum;
    fly._rewardSumIconContainer = &icon;
    fly._rewardSumCountText = &text.AddComponent<UI::UniversalText>();
    const Engine::Ref<Engine::SceneObject> shown(sum);
    const Engine::Ref<Engine::UI::CanvasGroup> fading(group);
    fly.RewardFlyEndEvent().Subscribe([shown, fading] {
        if (shown && fading) FadeAfterShowing(*shown.Get(), *fading.Get());
    });
}

Engine::SceneObject& BuildCurrencyFly(Engine::SceneObject& parent) {
    Engine::SceneObject& layer = Build::Filling(parent, "CurrencyFly");
    auto& fly = layer.AddComponent<CurrencyFly>();
    fly._currencyFlyTemplate = CarrierAddress;
    fly._currencyFlyContainer = &Build::Filling(layer, "Icons");
    fly._rewardFlyEndPoint = &Build::Placed(layer, "DefaultEndPoint", TopCentre, DefaultEndPosition, {0.0f, 0.0f});
    AddRewardSum(layer, fly);
    layer.AddComponent<CurrencyFlyController>()._currencyFlyTemplate = PulseAddress;
    return layer;
}

}  // namespace

void RegisterCurrencyFlyPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(CurrencyFlyAddress, BuildCurrencyFly);
    prefabs.Register(CarrierAddress, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return BuildCentred(parent, "CurrencyCarrier", CarrierSize);
    });
    prefabs.Register(PulseAddress, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return BuildCentred(parent, "CurrencyPulse", PulseSize);
    });
}

}  // namespace Tintora::Economy

// The template of the lobby's hourly-bonus button: a round green face with the clock, and under
// it the amount while the bonus is ready, or the count-down while it is locked.

#include "economy/build/EconomyLook.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/timedbonus/HourlyBonusTakeButton.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Palette = UI::Palette;

constexpr const char* HourlyCode = "180m";
// The caption reaches this far beyond the face on each side, for the count-down.
constexpr float CaptionOverhang = 40.0f;
// The count-down is smaller than the other captions, to keep clear of its neighbours'.
constexpr int TimerCaptionSize = 24;

Engine::SceneObject& BuildHourlyBonusButton(Engine::SceneObject& parent) {
    const Look::HeaderButton button =
        Look::RoundHeaderButton(parent, "HourlyBonusButton", Palette::Success, "clock", CaptionOverhang);
    UI::UniversalText& amount = Look::HeaderCaption(button.caption, "Collect", Palette::Violet);
    UI::UniversalText& timer = Look::HeaderCaption(button.caption, "Timer", Palette::InkSoft, TimerCaptionSize);
    auto& take = button.face.AddComponent<HourlyBonusTakeButton>();
    take.HourlyBonusCode = HourlyCode;
    take.placement = PLACE::Lobby;
    take.CollectObject = &amount.GameObject();
    take.BonusValueOnly = &amount;
    take.TimerObject = &timer.GameObject();
    take.Timer = &timer;
    return button.root;
}

}  // namespace

void RegisterTimedBonusPrefabs(Engine::Prefabs& prefabs) { prefabs.Register(HourlyBonusButtonAddress, BuildHourlyBonusButton); }

}  // namespace Tintora::Economy

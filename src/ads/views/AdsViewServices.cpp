/*
 * Each helper looks its service up on every call and has an answer for a missing one, so the views
 * need no checks of their own, except for Ads, which may return null. The reward helpers both use
 * only the first entry of a place's reward list.
 */
#include "ads/views/AdsViewServices.h"

#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/network/INetworkManager.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "economy/views/CurrencyFly.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"

namespace Tintora::Ads::Views {

IAdsManager* Ads() { return Core::ServiceLocator::Get<IAdsManager>(true); }

// Callers test for a balance above zero instead of comparing with a certain value.
int Balance(CURRENCY currency) {
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    return ledger ? ledger->GetCurrency(currency) : Economy::ICurrencyManager::UnknownBalance;
}

std::string Translate(const std::string& key) {
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    return texts ? texts->GetTranslation(key) : key;
}

bool NetworkReachable() {
    auto* network = Core::ServiceLocator::Get<Core::INetworkManager>(true);
    return !network || network->CheckNetworkConnection(true);
}

// Both conditions must hold: an inactive parent is enough to make the answer false.
bool MayReport(const Engine::SceneObject& object) { return object.ActiveInHierarchy() && !Engine::Log::IsEditorRun(); }

// With a prefix of "+", a count of 5 and the name "Hints", both flags give "+5 Hints", and
// withName alone gives "+ Hints".
std::optional<std::string> FirstRewardText(const IAdsManager& ads, PLACE place, bool withCount, bool withName) {
    const std::vector<Economy::CurrencyReward> rewards = ads.GetAdsPlaceRewardCurrency(place);
    if (rewards.empty()) return std::nullopt;
    const Economy::CurrencyReward& first = rewards.front();
    std::string text;
    if (const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyLedger>(true)) {
        // A missing ledger or prefix only leaves the start empty; the count and the name are still
        // added.
        text = ledger->GetCurrencyBonusPrefix(first.CurrencyType()).value_or("");
    }
    if (withCount) text += std::to_string(first.count);
    if (withName) AppendWord(text, Translate(first.currencyId));
    return text;
}

void AppendWord(std::string& text, const std::string& word) {
    // The blank is added even when the text is still empty.
    text += ' ';
    text += word;
}

namespace {

Engine::Vector3 WorldCentre(const Engine::SceneObject& object) {
    const Engine::Vector2 centre = Engine::UI::WorldRect(object).Center();
    // Depth is fixed at 0, so both ends of a flight lie in one plane.
    return {centre.x, centre.y, 0.0f};
}

}  // namespace

void FlyFirstReward(const IAdsManager& ads, PLACE place, const Engine::SceneObject& from, const Engine::SceneObject& to,
                    float seconds) {
    auto* fly = Core::ServiceLocator::Get<Economy::CurrencyFly>(true);
    // Checked first, so the rewards are not fetched when nothing can fly them.
    if (!fly) return;
    const std::vector<Economy::CurrencyReward> rewards = ads.GetAdsPlaceRewardCurrency(place);
    if (rewards.empty()) return;
    fly->FlyReward(rewards.front(), WorldCentre(from), Engine::Vector3::One(), WorldCentre(to), seconds);
}

}  // namespace Tintora::Ads::Views

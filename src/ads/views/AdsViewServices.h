#pragma once
// What the ad views take from the service locator, each possibly unbound: the ads service, the
// currency ledger, translations, analytics and the network check.

#include <optional>
#include <string>

#include "core/constants/Constants.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Ads {

class IAdsManager;

namespace Views {

IAdsManager* Ads();
// The balance; the ledger's unknown balance without a ledger.
int Balance(CURRENCY currency);
// The translation of the key, or the key itself without translations.
std::string Translate(const std::string& key);
// False only when a network manager is bound and finds no network (it shows its own reaction).
bool NetworkReachable();
// True while the object is active in the scene and not inside the editor.
bool MayReport(const Engine::SceneObject& object);
// The label of a place's first currency reward: its bonus prefix, then its count and a blank and
// its translated name as asked; none when the place rewards no currency.
std::optional<std::string> FirstRewardText(const IAdsManager& ads, PLACE place, bool withCount, bool withName);
// A blank and the word.
void AppendWord(std::string& text, const std::string& word);
// Flies the place's first currency reward from one object's centre to another's, when the screen
// has a reward flight and the place a reward.
void FlyFirstReward(const IAdsManager& ads, PLACE place, const Engine::SceneObject& from, const Engine::SceneObject& to,
                    float seconds);

}  // namespace Views
}  // namespace Tintora::Ads

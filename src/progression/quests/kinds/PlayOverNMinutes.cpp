/*
 * Measures play time frame by frame and turns the reached limit into a record on the profile bus.
 * CheckCompleteQuest doubles as the timer's switch: opening and closing records start and stop it
 * and earn nothing, while the AddPoint record published by Update comes back through the same
 * check as the point.
 */
#include "progression/quests/kinds/PlayOverNMinutes.h"

#include <charconv>
#include <cmath>

#include "content/ContentAppConstants.h"
#include "core/constants/Constants.h"
#include "core/constants/EnumNames.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::ProfileDataType;
using ContentApp::ContentAppConstants::QuestsKeys;

constexpr float SecondsPerMinute = 60.0f;

}  // namespace

void PlayOverNMinutes::Init(const std::string& id, const std::string& key, const std::string& description,
                            const std::vector<bool>& isFulfillmentPoints) {
    QuestType::Init(id, key, description, isFulfillmentPoints);
    _id = key + description;
    _needMinute = 0;
    const auto [end, error] = std::from_chars(description.data(), description.data() + description.size(), _needMinute);
    // The whole text must be a positive number: "5 min" parses as 5 but stops at the space, so it
    // is rejected. Zero then marks the quest as unable to earn.
    if (error != std::errc() || end != description.data() + description.size() || _needMinute <= 0) {
        Engine::Log::Error("PlayOverNMinutes: the quest " + id + " has no whole number of minutes: '" + description +
                               "'; it never earns a point",
                           this);
        _needMinute = 0;
    }
}

bool PlayOverNMinutes::CheckCompleteQuest(const Core::DataProfile& data) {
    // A complete quest leaves before the opening record is looked at, so it does not start a new
    // count.
    if (IsComplete() || _needMinute == 0) return false;
    if (data.Id == EnumToString(PLACE::EnterContent)) {
        _timeRemaining = 0.0f;
        _isPlay = true;
        return false;
    }
    if (data.Id == EnumToString(QuestsKeys::CloseContent)) {
        _isPlay = false;
        return false;
    }
    return data.Id == EnumToString(QuestsKeys::AddPoint);
}

std::string PlayOverNMinutes::GetTextQuest() const { return Translate(_key, {std::to_string(_needMinute)}); }

void PlayOverNMinutes::Update() {
    const float needed = static_cast<float>(_needMinute) * SecondsPerMinute;
    if (!_isPlay || _timeRemaining > needed) return;
    _timeRemaining += static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    // For 2 minutes the limit is 120: 119.9 floors to 119 and keeps counting.
    if (std::floor(_timeRemaining) < needed) return;
    // At exactly 120 seconds the guard above, which tests for more than the limit, would let the
    // next frame publish again; clearing the flag prevents that.
    _isPlay = false;
    Core::ProfileEvents::Instance().Publish(EnumToString(ProfileDataType::ForProfile),
                                            {EnumToString(QuestsKeys::AddPoint), "", 0.0f});
}

}  // namespace Tintora::Progression

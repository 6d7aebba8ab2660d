#pragma once
// A progression feature that the profile manager feeds with the player's facts (the daily
// quests; the achievements and the stories): it tells whether it is switched on, and takes the
// records forwarded to it on the profile bus under its own name.

namespace Tintora::Progression {

class IProfileFeature {
public:
    virtual ~IProfileFeature() = default;
    // Whether the feature is on; the manager forwards nothing to a feature that is off.
    virtual bool EnableService() const = 0;
};

}  // namespace Tintora::Progression

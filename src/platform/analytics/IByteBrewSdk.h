/*
 * An abstract interface through which the game reports custom, progression and ad events to
 * ByteBrew, with each variant under its own method name instead of an overload.
 */
#pragma once
// What the game calls of the ByteBrew SDK. Its desktop stand-in writes each call to its event file.

#include <string>

namespace Tintora::Core::Platform {

class IByteBrewSdk {
public:
    // The numbers are written out, so reordering the names doesn't change their values.
    enum class ProgressionType { Started = 0, Completed = 1, Failed = 2 };
    enum class AdType { Interstitial = 0, Reward = 1, Banner = 2 };

    // Virtual, so deleting an implementation through this interface also destroys its own members,
    // such as an event file.
    virtual ~IByteBrewSdk() = default;

    virtual void InitializeByteBrew() = 0;
    virtual void NewCustomEvent(const std::string& name) = 0;
    virtual void NewCustomEventWithNumber(const std::string& name, float value) = 0;
    virtual void NewCustomEventWithText(const std::string& name, const std::string& value) = 0;
    virtual void NewProgressionEvent(ProgressionType status, const std::string& environment, const std::string& stage) = 0;
    virtual void NewProgressionEventWithValue(ProgressionType status, const std::string& environment,
                                              const std::string& stage, float value) = 0;
    virtual void TrackAdEvent(AdType adType, const std::string& adLocation, const std::string& adId,
                              const std::string& adProvider) = 0;
};

}  // namespace Tintora::Core::Platform

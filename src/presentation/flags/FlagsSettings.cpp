/*
 * Loads the region-to-flag table from its asset and answers lookups by a linear scan. A failed
 * load still yields a usable object, whose lookups return an empty default name.
 */
#include "presentation/flags/FlagsSettings.h"

#include <memory>

#include "engine/Log.h"
#include "engine/io/Resources.h"

namespace Tintora::Presentation {

int FlagData::CompareTo(const FlagData* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    const int order = Name.compare(other->Name);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

FlagsSettings FlagsSettings::Load() {
    FlagsSettings settings;
    const std::shared_ptr<const std::string> text = Engine::Resources::LoadText(AssetPath);
    if (!text) {
        Engine::Log::Error(std::string("FlagsSettings: no asset ") + AssetPath);
        return settings;
    }
    if (const Engine::RecordResult read = Engine::Records::OverlayFromText(settings, *text); !read) {
        Engine::Log::Error("FlagsSettings: " + read.error);
        // The overlay may have filled some fields before it failed, so a fresh object is returned
        // instead of settings.
        return FlagsSettings{};
    }
    return settings;
}

const std::string& FlagsSettings::GetRegionFlagIcon(std::string_view region) const {
    Engine::Log::Info("FlagsSettings currentRegion:" + std::string(region));
    for (const FlagData& row : _flagsProvider) {
        if (row.Name == region) return row.flag;
    }
    // Both returns refer to strings held by this object, so the reference must not outlive it or a
    // change to its rows.
    return _defaultFlagIcon;
}

}  // namespace Tintora::Presentation

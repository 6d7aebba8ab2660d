#pragma once
// The table from a region (country) to its flag picture, with a default picture for regions it
// does not list. A flag is named by its picture (the sprite's name in the UI atlas). The table
// is the asset "Flags/FlagsSettings"; its rows keep their configured order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Presentation {

struct FlagData {
    std::string DisplayName;
    std::string ThreeIsoCode;
    // The key a region is matched against.
    std::string Name;
    std::string flag;
    TINTORA_RECORD(FlagData, DisplayName, ThreeIsoCode, Name, flag)

    // Ordered by Name, comparing character codes one by one; 0 for the same row, 1 when the
    // other row is absent.
    int CompareTo(const FlagData* other) const;
};

class FlagsSettings {
public:
    static constexpr const char* AssetPath = "Flags/FlagsSettings";

    std::string _defaultFlagIcon;
    std::vector<FlagData> _flagsProvider;
    TINTORA_RECORD(FlagsSettings, _defaultFlagIcon, _flagsProvider)

    // The asset's table; empty (with an error log) when it is missing or does not parse.
    static FlagsSettings Load();

    // The flag of the first row whose Name equals the region exactly, else the default.
    const std::string& GetRegionFlagIcon(std::string_view region) const;
    int TotalFlags() const { return static_cast<int>(_flagsProvider.size()); }
    const std::vector<FlagData>& FlagsProvider() const { return _flagsProvider; }
    const std::string& DefaultFlagIcon() const { return _defaultFlagIcon; }
};

}  // namespace Tintora::Presentation

#pragma once
// The difficulty tier of a picture, from the number of regions there are to paint: easy
// 80 .. 199, medium 200 .. 399, hard 400 .. 800, showcase 2000 and more. Counts between the
// tiers (under 80, 801 .. 1999) have none.

#include <string_view>

namespace Tintora::Tools::Packager {

enum class PictureTier { None, Easy, Medium, Hard, Showcase };

inline constexpr int EasyRegionsMin = 80;
inline constexpr int MediumRegionsMin = 200;
inline constexpr int HardRegionsMin = 400;
inline constexpr int HardRegionsMax = 800;
inline constexpr int ShowcaseRegionsMin = 2000;

constexpr PictureTier TierOfRegionCount(int regions) {
    if (regions >= ShowcaseRegionsMin) return PictureTier::Showcase;
    if (regions > HardRegionsMax) return PictureTier::None;
    if (regions >= HardRegionsMin) return PictureTier::Hard;
    if (regions >= MediumRegionsMin) return PictureTier::Medium;
    if (regions >= EasyRegionsMin) return PictureTier::Easy;
    return PictureTier::None;
}

// "easy", "medium", "hard", "showcase", or "no tier".
std::string_view TierName(PictureTier tier);

}  // namespace Tintora::Tools::Packager

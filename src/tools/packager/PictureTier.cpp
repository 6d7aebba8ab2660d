/*
 * Gives each difficulty tier the word shown to people; None and values outside the enum both read
 * "no tier".
 */
#include "tools/packager/PictureTier.h"

namespace Tintora::Tools::Packager {

std::string_view TierName(PictureTier tier) {
    switch (tier) {
        case PictureTier::Easy: return "easy";
        case PictureTier::Medium: return "medium";
        case PictureTier::Hard: return "hard";
        case PictureTier::Showcase: return "showcase";
        case PictureTier::None: break;
    }
    return "no tier";
}

}  // namespace Tintora::Tools::Packager

/*
 * Gives the saved theme state its lookups, which search linearly by group ID or theme name.
 */
#include "presentation/themes/engine/SkinsTypes.h"

#include <algorithm>

namespace Tintora::Themes {

const char* SkinTypeName(SkinType type) {
    switch (type) {
        case SkinType::Color: return "Color";
        case SkinType::Image: return "Image";
        case SkinType::Template: return "Template";
        case SkinType::Material: return "Material";
        case SkinType::Font: return "Font";
    }
    return "Unknown";
}

void SkinGroupVO::UnlockSkin(const std::string& name) {
    if (!IsUnlocked(name)) UnlockedSkins.push_back(name);
}

bool SkinGroupVO::IsUnlocked(const std::string& name) const {
    return std::find(UnlockedSkins.begin(), UnlockedSkins.end(), name) != UnlockedSkins.end();
}

// The reference points into Groups, so a later call that appends an entry may invalidate it. With
// two entries for one group the last is used.
SkinGroupVO& SkinsSaveVO::GetGroup(int id) {
    for (auto it = Groups.rbegin(); it != Groups.rend(); ++it) {
        if (it->GroupIndex == id) return *it;
    }
    Groups.push_back({id, 0, {}});
    return Groups.back();
}

// Unlike GetGroup, creates nothing.
bool SkinsSaveVO::HasGroup(int id) const {
    return std::any_of(Groups.begin(), Groups.end(), [id](const SkinGroupVO& group) { return group.GroupIndex == id; });
}

}  // namespace Tintora::Themes

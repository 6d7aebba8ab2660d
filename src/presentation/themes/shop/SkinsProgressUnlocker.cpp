/*
 * Grants the themes tied to progress steps by passing them to SkinsManager, and translates between
 * step IDs and theme names.
 */
#include "presentation/themes/shop/SkinsProgressUnlocker.h"

#include "engine/Log.h"
#include "presentation/themes/engine/SkinsManager.h"

namespace Tintora::Themes {

// Goes through all steps, so several with the same ID are each granted.
void SkinsProgressUnlocker::TakeStepReward(int stepId, bool activate) {
    Engine::Log::Info("SkinsProgressUnlocker: TakeStepReward " + std::to_string(stepId));
    for (const SkinsProgressStep& step : GetAllSteps()) {
        if (step.StepID != stepId) continue;
        if (!SkinsManager::GetSkinByID(step.UnlockedSkinName, step.UnlockedGroupID)) {
            Engine::Log::Warning("SkinsProgressUnlocker: TakeStepReward not founded skin with name " + step.UnlockedSkinName);
            continue;
        }
        // Unlocking comes first because it creates the group's save entry, without which
        // SetActiveSkin does nothing.
        SkinsManager::UnlockSkin(step.UnlockedSkinName, step.UnlockedGroupID);
        if (activate) SkinsManager::SetActiveSkin(step.UnlockedSkinName, step.UnlockedGroupID);
        _unlockedForProgress.Raise(step.UnlockedSkinName);
    }
}

// The first step naming the theme counts; -1 when none does.
int SkinsProgressUnlocker::GetStepIDForSkin(const std::string& name) const {
    for (const SkinsProgressStep& step : GetAllSteps()) {
        if (step.UnlockedSkinName == name) return step.StepID;
    }
    return -1;
}

std::string SkinsProgressUnlocker::GetSkinForStepID(int stepId) const {
    for (const SkinsProgressStep& step : GetAllSteps()) {
        if (step.StepID == stepId) return step.UnlockedSkinName;
    }
    return {};
}

}  // namespace Tintora::Themes

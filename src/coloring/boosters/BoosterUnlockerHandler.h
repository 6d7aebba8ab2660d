#pragma once
// Decides when a booster unlocks: each rule names a booster, the number of completed pictures
// and the colouring progress of the open picture (0 to 1) it needs. A booster that unlocks is
// remembered for good in the device preferences ("BoosterUnlocked_" + id, value 1), shows its
// tutorial once when it has one, and is reported through UnlockBoosterEvent. The handler checks
// every rule when a picture opens and, as the picture's colours are finished, the rule that
// needs the lowest progress among those waiting only for progress.

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Booster {

class BoosterUnlockerHandler : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(BoosterUnlockerHandler, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_currency))
public:
    static constexpr const char* DefaultSavePref = "BoosterUnlocked_";

    struct BoosterLock {
        std::string BoosterID;
        int ContentCompleted = 0;
        float LevelPercent = 0.0f;
        // Shown when it unlocks; empty for none.
        std::string TutorialName;
    };

    // ---- scene values ----
    std::vector<BoosterLock> _lockedBoosters;
    std::string _savePref = DefaultSavePref;

    Engine::EventSource<const std::string&>& UnlockBoosterEvent() { return _unlockBoosterEvent; }

    // The first rule of the booster decides, unlocking it when its conditions hold; false
    // without rules or without a rule for the id.
    bool IsBoosterLocked(const std::string& id, float percent);
    // The first rule of the id; null when none.
    const BoosterLock* GetBoosterLockData(const std::string& id) const;
    bool HasBoosterInLockList(const std::string& id) const;
    bool IsBoosterUnlocked(const std::string& id) const;
    // The rule watched on progress; null when none.
    const BoosterLock* CheckBooster() const;

    void Start() override;
    void OnDestroy() override;

    // Every rule (the picture opened at this progress).
    void OnPlayScreenOpen(float percent);
    // Only the watched rule (a colour was finished).
    void OnProgressChanged(float percent);

private:
    void ReadContentCompleted();
    // True while the booster stays locked; unlocks it when the conditions hold.
    bool CheckBoosterState(const BoosterLock& rule, float percent);
    std::string PreferenceKey(const std::string& id) const { return _savePref + id; }

    Engine::Ref<Economy::ICurrencyManager> _currency;
    Engine::EventSource<const std::string&> _unlockBoosterEvent;
    int _contentCompleted = -1;
    std::optional<size_t> _checkBooster;
};

}  // namespace Tintora::Booster

#pragma once
// The tutorials' completion record in the save document, under "TutorialsSave".

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Progression {

struct TutorialContentSaveVO {
    // Kept as stored; the game sets no version.
    std::string TutorialVersion;
    // The store's all-done flag.
    bool AllTutoralComplete = false;
    // The recorded entries, tutorial ids and id + "_" + step tag, in order of recording, once each.
    std::vector<std::string> TutorialsComplete;
    TINTORA_RECORD(TutorialContentSaveVO, TutorialVersion, AllTutoralComplete, TutorialsComplete)
};

}  // namespace Tintora::Progression

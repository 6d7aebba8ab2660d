#pragma once
// The unlock save of the catalogue: the IDs of unlocked pictures and albums, in the order of
// unlocking, each at most once. Both catalogue services register it under one key, so unlocks
// survive restarts and a switch between them.

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::ContentApp {

struct ContentCatalogSaveVO {
    static constexpr const char* SAVE_KEY = "ContentCatalogMonolithService";

    std::vector<std::string> UnblockedContent;
    TINTORA_RECORD(ContentCatalogSaveVO, UnblockedContent)
};

}  // namespace Tintora::ContentApp

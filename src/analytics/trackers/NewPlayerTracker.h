#pragma once
// NewPlayerTracker: on the very first start of the game on the device it reports the content
// app's new-player event ("tn_new_player") and remembers, on disk at once, that it did.

#include "engine/Component.h"

namespace Tintora::Analytics {

class NewPlayerTracker final : public Engine::Component {
public:
    // Spelled as the game has always stored it.
    static constexpr const char* FirstLoginKey = "newPLayerFirstLogin";

    void Start() override;
};

}  // namespace Tintora::Analytics

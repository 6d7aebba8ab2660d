#pragma once
// The play screen as other parts of the colouring screen reach it through the service locator:
// the events of a picture opened on it and of a picture completed on it, each with the picture.

#include "coloring/PatternContent.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::Coloring {

class IGameFieldScreen {
    TINTORA_BINDABLE(Tintora::Coloring::IGameFieldScreen)
public:
    virtual ~IGameFieldScreen() = default;
    virtual Engine::EventSource<PatternContent&>& OnInitPattern() = 0;
    virtual Engine::EventSource<PatternContent&>& OnCompletedPattern() = 0;
};

}  // namespace Tintora::Coloring

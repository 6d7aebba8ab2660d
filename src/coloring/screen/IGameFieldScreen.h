#pragma once
// The play screen as other parts of the colouring screen reach it through the service locator:
// the events of a picture opened on it and of a picture completed on it, each with the picture.

#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::ContentApp {
class Content;
}

namespace Tintora::Coloring {

class IGameFieldScreen {
    TINTORA_BINDABLE(Tintora::Coloring::IGameFieldScreen)
public:
    virtual ~IGameFieldScreen() = default;
    virtual Engine::EventSource<ContentApp::Content&>& OnInitPattern() = 0;
    virtual Engine::EventSource<ContentApp::Content&>& OnCompletedPattern() = 0;
};

}  // namespace Tintora::Coloring

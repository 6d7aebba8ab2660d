#pragma once
// The static events of the consent gates. They belong to the run: a new run starts without
// listeners. Each is raised once, when its gate ends or its erasure is done.

#include "engine/EventSource.h"

namespace Tintora::Consent {

struct GateEvents {
    Engine::EventSource<> usercentricsAccepted;
    Engine::EventSource<> gdprAccepted;
    Engine::EventSource<> gdprForgeted;
    Engine::EventSource<> trackingAccepted;
};

GateEvents& RunGateEvents();

}  // namespace Tintora::Consent

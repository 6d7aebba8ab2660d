#pragma once
// The attribution SDK of the run. The attribution adapter starts it and the partner play-time
// report sends through it, so both talk to the same one. It is the desktop stand-in unless
// another was given first (tests give a recording one).

#include <memory>

#include "platform/analytics/IAppsFlyerSdk.h"

namespace Tintora::Core::Platform {

// The run's SDK; the desktop stand-in is made on first use when none was given.
std::shared_ptr<IAppsFlyerSdk> RunAppsFlyerSdk();
// Replaces the run's SDK for everything that asks for it from now on.
void UseRunAppsFlyerSdk(std::shared_ptr<IAppsFlyerSdk> sdk);

}  // namespace Tintora::Core::Platform

/*
 * Each TryToInit writes its adapter's message to the error log and returns without calling
 * InitComplete, so a repeated call logs again.
 */
#include "analytics/platforms/UnavailableAnalyticServicePlatforms.h"

#include "engine/Log.h"

namespace Tintora::Analytics {

void AdjustAnalyticServicePlatform::TryToInit() { Engine::Log::Error(NotBuiltInError); }

void DeltaDNAAnalyticServicePlatform::TryToInit() { Engine::Log::Error(NotBuiltInError); }

void CloudAnalyticServicePlatform::TryToInit() { Engine::Log::Error(NotBuiltInError, this); }

}  // namespace Tintora::Analytics

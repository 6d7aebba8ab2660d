/*
 * Adds up frame deltas until the interval has passed, makes one network check, and passes a failed
 * one to the popup manager found in Start.
 */
#include "ui/InternetConnection.h"

#include "core/constants/ConstantsConvert.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/time/Time.h"
#include "platform/NetworkStatus.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::UI {

void InternetConnection::Start() {
    _popupsManager = Core::ServiceLocator::Get<IPopupsManager>();
}

void InternetConnection::Update() {
    _currentTime += static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    // The cast drops the fraction, so 3 minutes means a check once the sum reaches 180 seconds. An
    // interval of zero or less checks in every frame.
    if (static_cast<int>(_currentTime) < MinutBeforeRequest * SecondsPerMinute) return;
    _currentTime = 0.0f;
    if (!Core::Platform::CurrentNetworkStatus().IsNetworkAvailable()) ShowConnectionProblem();
}

void InternetConnection::ShowConnectionProblem() {
    Engine::Log::Info("Internet : " + EnumToString(POPUP::ConnectionProblem), this);
    if (IPopupsManager* manager = _popupsManager.Get()) {
        manager->ShowPopupAsync(POPUP::ConnectionProblem, PopupShow::STACK).Forget();
    }
}

}  // namespace Tintora::UI

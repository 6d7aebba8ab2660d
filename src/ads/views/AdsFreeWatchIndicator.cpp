/*
 * Start can only hide the marker; with the switch on it leaves the object as it is.
 */
#include "ads/views/AdsFreeWatchIndicator.h"

#include "core/contracts/AdsFreeWatchController.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {

void AdsFreeWatchIndicator::Start() {
    if (!AdsFreeWatchController::EnableFreeWatch()) GameObject().SetActive(false);
}

}  // namespace Tintora::Ads

/*
 * Holds a handler's id together with the instance it was added to; Subscribe first drops the old
 * pair, and an id of 0 means there is none.
 */
#include "core/screen/ScreenChangeSubscription.h"

namespace Tintora::Core {

void ScreenChangeSubscription::Subscribe(ScreenUtility::Handler handler) {
    Unsubscribe();
    _id = ScreenUtility::SubscribeToScreenChangeEvent(std::move(handler));
    if (_id != 0) _utility = ScreenUtility::Instance();
}

void ScreenChangeSubscription::Unsubscribe() {
    ScreenUtility* utility = _utility.Get();
    if (_id != 0 && utility && utility == ScreenUtility::Instance()) ScreenUtility::UnsubscribeToScreenChangeEvent(_id);
    _utility.Reset();
    _id = 0;
}

}  // namespace Tintora::Core

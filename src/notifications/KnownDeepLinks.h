#pragma once
// The deep links the game acts on. A link from outside (a push message) becomes the run's deep
// link only when it is one of them, so that no unknown text reaches the screens that read it.

#include <string_view>

namespace Tintora::Notifications {

bool IsKnownDeepLink(std::string_view link);

}  // namespace Tintora::Notifications

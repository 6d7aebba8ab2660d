#include "notifications/KnownDeepLinks.h"

#include <algorithm>
#include <array>

#include "lobby/screen/LobbyScreen.h"

namespace Tintora::Notifications {
namespace {

// The lobby opens on its daily page for this one.
constexpr std::array<std::string_view, 1> KnownLinks = {Lobby::LobbyScreen::DailyDeepLink};

}  // namespace

bool IsKnownDeepLink(std::string_view link) { return std::ranges::find(KnownLinks, link) != KnownLinks.end(); }

}  // namespace Tintora::Notifications

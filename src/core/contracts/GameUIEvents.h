#pragma once
// Ids of the events manager that ask interface badges to look at their flags again. Whoever
// changes a badge flag in the preferences publishes its key under ChangeShopIndicator.
// The content constants of the game name this enumeration as their GameUIEvents.

#include "core/constants/EnumNames.h"

namespace Tintora::ContentApp {

#define TINTORA_GAME_UI_EVENTS_MEMBERS(X) X(ChangeShopIndicator, 0)
TINTORA_ENUM(GameUIEvents, TINTORA_GAME_UI_EVENTS_MEMBERS)

}  // namespace Tintora::ContentApp

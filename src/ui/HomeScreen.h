#pragma once
// The game's first screen until the lobby exists: the logo and name of the game, a card for the
// player's pictures and a button that tells what comes next in a message popup. Showing, it
// hides the splash (a hidden splash stays hidden). Its template stands at the lobby's address, the screen the
// game starts on.

#include <any>

#include "core/constants/Constants.h"
#include "ui/Screen.h"

namespace Engine {
class Prefabs;
}

namespace Tintora::UI {

inline constexpr SCREEN HomeScreenId = SCREEN::Lobby;

class HomeScreen : public Screen {
public:
    void Show(const std::any& data, bool returnedShow) override;
};

// Registers the home screen's template at "Screens/Lobby".
void RegisterHomeScreenPrefab(Engine::Prefabs& prefabs);

}  // namespace Tintora::UI

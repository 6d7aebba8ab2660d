#pragma once
// Brings a page of the lobby to the front as a player does: a tap on its tab, again every
// second of frames until the page is focused (a tap made while the lobby still settles is lost);
// and scrolls a page to an object near its end.

#include <memory>
#include <string>

#include "ColoringPlaySupport.h"
#include "PlayedGame.h"
#include "engine/Find.h"
#include "engine/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/pages/Page.h"
#include "lobby/tabs/PagesScrollTabButton.h"

namespace AppTests {

inline void BringLobbyPageToFront(PlayedGame& game, const char* pageId, int maxFrames) {
    constexpr int FramesBetweenTaps = 60;
    auto framesSinceTap = std::make_shared<int>(0);
    game.Then(std::string("the tab of the page ") + pageId + " is tapped until the page is in front",
              [&game, pageId, framesSinceTap] {
                  for (auto* tab : Engine::FindObjectsOfType<Tintora::Lobby::LobbyTabButton>()) {
                      const Tintora::Lobby::Page* page = tab->GetPage();
                      if (!page || page->UniqueID() != pageId) continue;
                      if (page->IsFocused()) return true;
                      if (++*framesSinceTap % FramesBetweenTaps == 1) game.Tap(Centre(tab->GameObject()));
                  }
                  return false;
              },
              maxFrames);
}

// Scrolls the scroll view that holds the object to its bottom end, where the feed's last blocks
// stand; false while there is no such object yet.
inline bool ScrollToTheBottomOf(const Engine::SceneObject* object) {
    auto* scroll = object ? object->GetComponentInParent<Engine::UI::ScrollRect>() : nullptr;
    if (!scroll) return false;
    scroll->SetVerticalNormalizedPosition(0.0f);
    return true;
}

}  // namespace AppTests

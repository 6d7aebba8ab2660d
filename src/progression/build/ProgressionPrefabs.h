#pragma once
// The templates of the progression's views, registered by address: the daily quests' block of
// the feed page ("Feed/Quests"), their popup ("Popups/PopupQuests"), its test-mode card, and the
// quest type icons ("QuestIcons/<type>").

namespace Engine {
class Prefabs;
}

namespace Tintora::Progression {

void RegisterProgressionPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Progression

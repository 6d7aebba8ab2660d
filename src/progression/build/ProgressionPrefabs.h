#pragma once
// The templates of the progression's views, registered by address: the daily quests' block of
// the feed page ("Feed/Quests"), their popup ("Popups/PopupQuests"), its test-mode card, and the
// quest type icons ("QuestIcons/<type>"); the stories' cover cell ("Cells/Story"), chapter rows,
// picture tiles and one-story popup ("Popups/PopupOneStory"); and the tutorials' step views
// ("Tutorials/<view>").

namespace Engine {
class Prefabs;
}

namespace Tintora::Progression {

void RegisterProgressionPrefabs(Engine::Prefabs& prefabs);
// The achievements' card, feed block ("Feed/Achievements"), popup ("Popups/PopupAchievements"),
// icons ("AchievementIcon/<id>"), tier frames ("AchievementFrame/<gradation>") and the feed
// tab's badge ("Feed/NewBadge").
void RegisterAchievementPrefabs(Engine::Prefabs& prefabs);
// The tutorials' step views; part of RegisterProgressionPrefabs.
void RegisterTutorialPrefabs(Engine::Prefabs& prefabs);
// The albums page ("Pages/Albums"), its cells ("Cells/Album") and the album popup.
void RegisterAlbumPrefabs(Engine::Prefabs& prefabs);
// The stories' templates; part of RegisterProgressionPrefabs.
void RegisterStoryPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Progression

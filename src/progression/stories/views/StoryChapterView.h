#pragma once
// One chapter of the one-story popup: its title ("Chapter" and its number) over the chapter's
// pictures as tiles along a winding path, rows of _countPatternInRow tiles turning at each end,
// and the chapter's final picture below the path. The row holds the saved pictures themselves,
// so what its tiles change (the first unlock) is saved.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "lobby/contracts/SavedStories.h"
#include "progression/stories/views/ContentCatalogItemViewStory.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {

class StoryChapterView final : public Engine::Component {
public:
    // The chapter title's term key; its text holds the chapter number's place ("{0}").
    static constexpr const char* CHAPTER = "Chapter";

    // The tile template's address.
    std::string _patternTemplate;
    Engine::Ref<Engine::SceneObject> _patternsParent;
    Engine::Ref<Engine::SceneObject> _finishPatternsParent;
    Engine::Ref<UI::UniversalText> _capterText;
    int _countPatternInRow = 2;
    // The path's geometry: a tile's size and the room between tiles along a row and between rows.
    Engine::Vector2 _tileSize{300.0f, 300.0f};
    float _columnGap = 120.0f;
    float _rowGap = 90.0f;
    // The row's height above its first row of tiles and below its final tile.
    float _headerHeight = 100.0f;
    float _footerHeight = 40.0f;

    void Show(SaveChapter& chapter, const std::vector<const ContentApp::ContentInfo*>& itemDatas, int numChapter,
              SaveStory& currentStory);
    // Opens the chapter's first picture; the next enabling unlocks its tile.
    void OpenStory();
    // Unlocks the tile after the one of that picture.
    void UpdateView(const std::string& id);
    void OnEnable() override;

    const std::vector<Engine::Ref<ContentCatalogItemViewStory>>& Tiles() const { return _patternsStory; }

private:
    ContentCatalogItemViewStory* MakeTile(Engine::SceneObject& parent, Engine::Vector2 position);
    bool IsBlocked(size_t index) const;

    std::vector<Engine::Ref<ContentCatalogItemViewStory>> _patternsStory;
    SaveStory* _currentStory = nullptr;
    std::vector<SavePattern>* _patterns = nullptr;
    bool _isStartOpenStory = false;
    int _chapterNum = 0;
};

}  // namespace Tintora::Progression

/*
 * Builds one chapter's row of picture tiles and unlocks them as the story moves on. Show comes
 * first: it keeps pointers into the caller's SaveChapter and SaveStory, which later calls read and
 * write, so those records must stay in place while the row is used. Tiles are collected in the
 * order they are made, the final picture last, and OnEnable and UpdateView find the first and the
 * next tile by that order.
 */
#include "progression/stories/views/StoryChapterView.h"

#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "progression/stories/IStoriesFeature.h"
#include "ui/text/Translated.h"

namespace Tintora::Progression {
namespace {

// There may be fewer catalogue entries than saved pictures; a picture past their end gets null
// instead of an out-of-range read.
const ContentApp::ContentInfo* EntryAt(const std::vector<const ContentApp::ContentInfo*>& items, size_t index) {
    return index < items.size() ? items[index] : nullptr;
}

}  // namespace

void StoryChapterView::Show(SaveChapter& chapter, const std::vector<const ContentApp::ContentInfo*>& itemDatas,
                            int numChapter, SaveStory& currentStory) {
    _currentStory = &currentStory;
    _patterns = &chapter.SavePatterns;
    _chapterNum = numChapter + 1;
    if (UI::UniversalText* title = _capterText.Get()) title->SetText(UI::Translated(CHAPTER, {std::to_string(_chapterNum)}));
    Engine::SceneObject* rows = _patternsParent.Get();
    Engine::SceneObject* finish = _finishPatternsParent.Get();
    if (!rows || !finish) return;

    const ChapterPath path = LayOutChapterPath(_patterns->size(), _countPatternInRow);
    // At least one, because perRow - 1 below is unsigned and would wrap around for a configured
    // count of zero.
    const auto perRow = static_cast<size_t>(std::max(_countPatternInRow, 1));
    const float pitchX = _tileSize.x + _columnGap;
    const float pitchY = _tileSize.y + _rowGap;
    // Centres the columns on the parent: two tiles 300 wide with a gap of 120 give a pitch of 420,
    // so the columns sit at -210 and 210.
    const float firstX = -pitchX * static_cast<float>(perRow - 1) / 2.0f;
    for (const ChapterPathTile& tile : path.tiles) {
        // A row that starts at the right is mirrored: with two tiles per row, column 0 lands at
        // place 1.
        const size_t place = ChapterPath::StartsAtRight(tile.row) ? perRow - 1 - tile.column : tile.column;
        const Engine::Vector2 at{firstX + pitchX * static_cast<float>(place),
                                 -pitchY * static_cast<float>(tile.row) - _tileSize.y / 2.0f};
        if (ContentCatalogItemViewStory* view = MakeTile(*rows, at)) {
            view->Init(EntryAt(itemDatas, tile.index), (*_patterns)[tile.index], tile.direction, IsBlocked(tile.index),
                       currentStory, false);
        }
    }
    if (path.finalIndex) {
        if (ContentCatalogItemViewStory* view = MakeTile(*finish, {0.0f, -_tileSize.y / 2.0f})) {
            view->Init(EntryAt(itemDatas, *path.finalIndex), (*_patterns)[*path.finalIndex], DirectionLine::Null,
                       IsBlocked(*path.finalIndex), currentStory, true);
        }
    }
    // The row's own height: its title, the path's rows and the final tile under them.
    const float pathHeight = pitchY * static_cast<float>(path.rowCount);
    // With the default sizes and two path rows, pathHeight is 780, the final tile's parent sits at
    // -880 and the whole row is 1220 high.
    finish->GetRectTransform().anchoredPosition.y = -_headerHeight - pathHeight;
    GameObject().GetRectTransform().sizeDelta.y = _headerHeight + pathHeight + _tileSize.y + _footerHeight;
}

ContentCatalogItemViewStory* StoryChapterView::MakeTile(Engine::SceneObject& parent, Engine::Vector2 position) {
    const Engine::Ref<Engine::SceneObject> made = OwnerLoop().PrefabRegistry().Instantiate(_patternTemplate, &parent);
    Engine::SceneObject* object = made.Get();
    if (!object) return nullptr;
    object->SetActive(true);
    Engine::RectTransform& rect = object->GetRectTransform();
    // Positions count down from the parent's top centre to the tile's own centre, which is why
    // callers subtract half a tile's height.
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = position;
    rect.sizeDelta = _tileSize;
    auto* view = object->GetComponent<ContentCatalogItemViewStory>();
    if (view) _patternsStory.emplace_back(view);
    return view;
}

// A free story never locks the first picture of its first chapter; otherwise a tile is locked
// while its story or its picture is not open.
bool StoryChapterView::IsBlocked(size_t index) const {
    const auto* stories = Core::ServiceLocator::Get<IStoriesFeature>(true);
    // Without the stories service the story counts as free.
    const bool free = !stories || stories->GetCostIDById(_currentStory->ID).empty();
    if (free && index == 0 && _chapterNum == 1) return false;
    return !_currentStory->IsStoryOpen || !(*_patterns)[index].IsOpenPattern;
}

// The unlock is written through _patterns into the caller's saved chapter at once, while the tile
// on screen waits for OnEnable.
void StoryChapterView::OpenStory() {
    _isStartOpenStory = true;
    if (_patterns && !_patterns->empty()) _patterns->front().IsOpenPattern = true;
}

void StoryChapterView::OnEnable() {
    if (!_isStartOpenStory) return;
    _isStartOpenStory = false;
    if (!_patternsStory.empty()) {
        if (ContentCatalogItemViewStory* first = _patternsStory.front().Get()) first->ViewBlockBg(false);
    }
}

// The search ends at the first tile holding that picture; a match on the last tile has no next one
// to unlock.
void StoryChapterView::UpdateView(const std::string& id) {
    for (size_t i = 0; i < _patternsStory.size(); ++i) {
        const ContentCatalogItemViewStory* tile = _patternsStory[i].Get();
        if (!tile || !tile->Saved() || tile->Saved()->ID != id) continue;
        if (i + 1 < _patternsStory.size()) {
            if (ContentCatalogItemViewStory* next = _patternsStory[i + 1].Get()) next->ViewBlockBg(false);
        }
        return;
    }
}

}  // namespace Tintora::Progression

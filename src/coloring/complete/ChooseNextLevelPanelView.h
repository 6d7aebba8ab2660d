#pragma once
// The panel of next pictures to colour (the completion popup's, also the fill-progress popup's):
// pictures of its category that are not on the daily schedule and not started on the device,
// grouped by lock (free, or locked by an ad). Each view asks for a group and shows a random
// picture of it not shown by another view; an ad-locked view falls back to a free picture, a free
// view has no fallback. A pick gives up after 10 tries, so a view may stay hidden although an
// unchosen candidate exists. The refresh button picks again; it shows while some group holds at
// least its minimum count.

#include <map>
#include <string>
#include <vector>

#include "coloring/complete/CompletionParts.h"
#include "content/IContentLoadService.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/constants/EnumNames.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Coloring {

#define TINTORA_LEVEL_LOCK_TYPE_MEMBERS(X) X(Free, 0) X(LockedByAds, 1)
TINTORA_ENUM(LevelLockType, TINTORA_LEVEL_LOCK_TYPE_MEMBERS)

class ChooseNextLevelPanelView : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ChooseNextLevelPanelView, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_contentLoadService),
                            TINTORA_INJECT_PRIVATE(_contentCatalogService))
public:
    static constexpr int MaxPickAttempts = 10;
    static constexpr const char* ViewCategory = "All";

    struct LevelView {
        LevelLockType Lock = LevelLockType::Free;
        Engine::Ref<ICatalogItemView> View;
    };

    // ---- scene values ----
    std::string _contentCategory = "All";
    Engine::Ref<Engine::SceneObject> _buttonRefresh;
    std::vector<LevelView> _levelViews;
    // By lock group.
    std::vector<int> _minContentCount;

    // Shows the panel with its pictures; false (the panel hidden) when there is no candidate.
    bool Init();
    void SetActive(bool state);
    void OnPressButtonRefresh() { ShowNextLevels(); }
    void SetLevelViewLockType(size_t vId, LevelLockType lockType, bool refresh);
    bool PanelInited() const { return _panelInited; }
    // The picture of each view; null where a view shows none.
    const std::vector<const ContentApp::ContentInfo*>& ChosenLevels() const { return _chosenLevels; }

private:
    void BuildCandidates();
    void ShowNextLevels();
    const ContentApp::ContentInfo* Pick(LevelLockType group) const;
    void UpdateRefreshButton();

    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    std::vector<const ContentApp::ContentInfo*> _chosenLevels;
    int _contentCount = 0;
    std::map<LevelLockType, std::vector<const ContentApp::ContentInfo*>> _content;
    bool _candidatesBuilt = false;
    bool _panelInited = false;
};

}  // namespace Tintora::Coloring

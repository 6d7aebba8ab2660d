/*
 * Builds the candidate lists once, then deals pictures from them to the views on each refresh. A
 * refresh first decides the picture of each view into _chosenLevels and only then touches the
 * views, so Pick can compare against what earlier views got. Init and the refresh button work from
 * the counts gathered while the lists were built. Pictures are held as plain pointers, so their
 * infos must outlive the panel's use of them.
 */
#include "coloring/complete/ChooseNextLevelPanelView.h"

#include <algorithm>
#include <set>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"

namespace Tintora::Coloring {

bool ChooseNextLevelPanelView::Init() {
    GameObject().SetActive(true);
    // BuildCandidates, reached through ShowNextLevels, reads both services, so they are resolved
    // first.
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    ShowNextLevels();
    UpdateRefreshButton();
    _panelInited = _contentCount > 0;
    SetActive(_contentCount > 0);
    return GameObject().ActiveSelf();
}

void ChooseNextLevelPanelView::SetActive(bool state) { GameObject().SetActive(state); }

void ChooseNextLevelPanelView::BuildCandidates() {
    // Later refreshes draw from the same lists, so _contentCount is never added up twice.
    if (_candidatesBuilt) return;
    _candidatesBuilt = true;
    ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    ContentApp::IContentLoadService* loader = _contentLoadService.Get();
    if (!catalog) return;
    const std::optional<ContentApp::ContentInfoList> list = catalog->GetCategoryContent(_contentCategory);
    if (!list) return;
    std::set<std::string, std::less<>> started;
    // Without the load service no picture counts as started, and started ones are offered too.
    if (loader) {
        for (std::string& id : loader->GetLocalContentList()) started.insert(std::move(id));
    }
    for (const ContentApp::ContentInfo* info : *list) {
        if (!info || info->ClosedForDay != ContentApp::ContentInfo::NotDaily || started.contains(info->ID)) continue;
        _content[info->BlockedAd ? LevelLockType::LockedByAds : LevelLockType::Free].push_back(info);
        ++_contentCount;
    }
}

const ContentApp::ContentInfo* ChooseNextLevelPanelView::Pick(LevelLockType group) const {
    const auto found = _content.find(group);
    if (found == _content.end() || found->second.empty()) return nullptr;
    const auto& candidates = found->second;
    Engine::Random& random = Engine::Random::Shared();
    // The bound keeps the draw from running forever when the group is used up: with one candidate
    // already chosen, each of the ten draws hits it and the result is null.
    for (int attempt = 0; attempt < MaxPickAttempts; ++attempt) {
        const ContentApp::ContentInfo* info = candidates[static_cast<size_t>(random.RangeInt(0, static_cast<int>(candidates.size())))];
        if (std::find(_chosenLevels.begin(), _chosenLevels.end(), info) == _chosenLevels.end()) return info;
    }
    return nullptr;
}

void ChooseNextLevelPanelView::ShowNextLevels() {
    BuildCandidates();
    _chosenLevels.clear();
    for (const LevelView& view : _levelViews) {
        const ContentApp::ContentInfo* chosen = Pick(view.Lock);
        // The fallback takes from the free group, so an ad-locked view listed before a free view
        // can use up the last free picture.
        if (!chosen && view.Lock == LevelLockType::LockedByAds) chosen = Pick(LevelLockType::Free);
        // Null is stored as well: the loop below and ChosenLevels() rely on entry i belonging to
        // view i.
        _chosenLevels.push_back(chosen);
    }
    for (size_t i = 0; i < _levelViews.size(); ++i) {
        ICatalogItemView* view = _levelViews[i].View.Get();
        auto* component = dynamic_cast<Engine::Component*>(view);
        if (!view || !component) continue;
        if (const ContentApp::ContentInfo* info = _chosenLevels[i]) {
            component->GameObject().SetActive(true);
            view->Init(*info, ViewCategory);
        } else {
            component->GameObject().SetActive(false);
        }
    }
}

void ChooseNextLevelPanelView::UpdateRefreshButton() {
    Engine::SceneObject* button = _buttonRefresh.Get();
    if (!button) return;
    bool enough = false;
    for (const auto& [group, candidates] : _content) {
        const auto index = static_cast<size_t>(group);
        // One group at its minimum is enough: with minimums 4 and 2, three free and two ad-locked
        // candidates show the button. A group without candidates has no entry in _content and
        // cannot count, even with a minimum of 0.
        if (index < _minContentCount.size() && static_cast<int>(candidates.size()) >= _minContentCount[index]) enough = true;
    }
    button->SetActive(enough);
}

void ChooseNextLevelPanelView::SetLevelViewLockType(size_t vId, LevelLockType lockType, bool refresh) {
    if (_levelViews.empty() || vId >= _levelViews.size() || _levelViews[vId].Lock == lockType) return;
    Engine::Log::Info(Engine::Format("ChooseNextLevelPanelView item {0} change lock type to {1}", static_cast<int>(vId),
                                     EnumToString(lockType)));
    _levelViews[vId].Lock = lockType;
    // Picks again for all views, not only the one whose lock changed.
    if (refresh) ShowNextLevels();
}

}  // namespace Tintora::Coloring

#pragma once
// The cell of the daily page: a "today" mark, open-date labels, a big variant for the newest
// daily picture, and a lock for daily pictures whose day has not come. A tap on a locked cell
// shows the "DailyLockedMessage" tooltip for 6 s and opens nothing; the first cell (the big one,
// or the first of the grid without a big picture) is never locked.

#include "lobby/cells/ContentCatalogItemView.h"

namespace Tintora::Lobby {

class ContentCatalogItemViewDaily : public ContentCatalogItemView {
public:
    static constexpr const char* LockedMessageKey = "DailyLockedMessage";
    static constexpr float LockedMessageSeconds = 6.0f;

    Engine::Ref<Engine::SceneObject> _today;
    Engine::Ref<UI::UniversalText> _openDateTextWithCheck;
    Engine::Ref<Engine::SceneObject> _completedBig;
    Engine::Ref<UI::UniversalText> _openDateTextWithCheckBig;
    Engine::Ref<Engine::SceneObject> _blockedLockVisual;
    Engine::Ref<Engine::SceneObject> _borderLocked;

    // Called by the daily page right after Init: the daily marks.
    void UpdateView(bool isFirst);
    void RefreshView() override;
    void OnButtonClick() override;

    bool IsFirst() const { return _isFirst; }
    bool IsLocked() const;

private:
    void LockContent(bool locked);

    bool _isFirst = false;
};

}  // namespace Tintora::Lobby

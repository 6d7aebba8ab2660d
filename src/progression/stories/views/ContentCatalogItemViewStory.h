#pragma once
// The tile of one story picture on a chapter's path: the picture cell with the arrow to the next
// tile, the final picture's frame, the colouring progress in percent with its bar, the preview in
// grey until the picture is complete, and the lock of a picture not yet open. A lock that opens
// for the first time plays the unlock once (the saved picture remembers it). An open tile starts
// its picture; a locked one does nothing.

#include "engine/Ref.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "lobby/contracts/SavedStories.h"
#include "progression/stories/views/ChapterPathLayout.h"

namespace Engine {
class Animator;
}

namespace Tintora::Progression {

class ContentCatalogItemViewStory final : public Lobby::ContentCatalogItemView {
public:
    static constexpr const char* Section = "Story";
    static constexpr const char* LockTrigger = "Lock";
    static constexpr const char* UnLockTrigger = "UnLock";
    static constexpr const char* OpenLockTrigger = "OpenLock";

    Engine::Ref<Engine::SceneObject> _block;
    Engine::Ref<Engine::SceneObject> _blockTransp;
    Engine::Ref<Engine::SceneObject> _blockImage;
    Engine::Ref<Engine::SceneObject> _finishBorder;
    Engine::Ref<Engine::SceneObject> _dirRight;
    Engine::Ref<Engine::SceneObject> _dirLeft;
    Engine::Ref<Engine::SceneObject> _dirDown;
    Engine::Ref<UI::UniversalText> _percentLabel;
    // The bar's fill, stretched to the progress.
    Engine::Ref<Engine::SceneObject> _slider;
    Engine::Ref<Engine::SceneObject> _sliderDivider;
    std::shared_ptr<Engine::Material> _greyMat;
    Engine::Ref<Engine::Animator> _animator;

    void Init(const ContentApp::ContentInfo* itemData, SavePattern& savePattern, DirectionLine dir, bool isBlock,
              SaveStory& currentStory, bool isFinishPattern);
    void RefreshView() override;
    void ViewBlockBg(bool active);
    void OnButtonClick() override;

    bool IsBlock() const { return _isBlock; }
    DirectionLine Direction() const { return _dir; }
    bool IsFinishPattern() const { return _isFinishPattern; }
    const SavePattern* Saved() const { return _savePattern; }

private:
    void ShowArrows() const;
    void ShowProgress();
    void ApplyColour() const;

    SavePattern* _savePattern = nullptr;
    SaveStory* _currentStory = nullptr;
    bool _isFinishPattern = false;
    DirectionLine _dir = DirectionLine::Null;
    int _lastPercent = -1;
    bool _isBlock = false;
};

}  // namespace Tintora::Progression

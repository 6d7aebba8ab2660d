#pragma once
// The popup of a finished picture (POPUP PopupContentComplete): it loads the picture again,
// replays its colouring in a framed preview, offers stickers to decorate it, then shows the
// finish panel with the share controls, "continue", and either the next pictures to colour or,
// for a story picture, the way to the story. Data: [picture id, the action that hides the play
// field's picture once the preview is there].
//
// The cover over the preview shows the finished picture (its saved preview, as its cell in the
// lobby shows it) from the moment the popup shows, while the picture loads again for the replay;
// it then fades into the replay, which colours the picture again from the blank one. A preview
// that arrives once the fade has begun is not shown, and the cover lets its preview go when it
// has faded.
//
// The popup holds the reference of the picture it loaded until its replay takes it over; one no
// replay took is given back when the popup goes.
//
// Every way out of the popup (continue, the close button, the next picture, the way to the
// story) plays the interstitial of the finished picture's place first when one is ready, and
// goes on when it closes; the ads service also runs that close when it refuses the ad, so the
// way out never waits for an ad that does not come. A second way out asked for meanwhile is
// ignored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coloring/PatternContent.h"
#include "coloring/complete/ChooseNextLevelPanelView.h"
#include "coloring/complete/CompletionParts.h"
#include "coloring/complete/PatternViewAnimation.h"
#include "coloring/share/ContentShareHandler.h"
#include "content/IContentLoadService.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/constants/Constants.h"
#include "core/contracts/IContentAlbumsService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"
#include "ui/popups/Popup.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Tintora::UI {
class FrameHandler;
}

namespace Tintora::Coloring {

class PopupContentComplete : public UI::Popup, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(PopupContentComplete, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_contentLoadService),
                            TINTORA_INJECT_PRIVATE(_contentCatalogService), TINTORA_INJECT_PRIVATE(_storiesService))
public:
    static constexpr const char* ShowStickersTrigger = "ShowStickersPanel";
    static constexpr const char* HideStickersTrigger = "HideStickersPanel";
    static constexpr const char* FinalTrigger = "Final";
    static constexpr const char* ShowFinishTrigger = "ShowFinishPanel";
    static constexpr const char* StoryPictureType = "STORY_PATTERN";
    static constexpr double PreviewMoveSeconds = 0.5;
    static constexpr double FinishPanelDelaySeconds = 0.5;
    static constexpr float HidePanelFadeSpeed = 4.0f;
    static constexpr float HidePanelDoneAlpha = 0.05f;
    static constexpr PLACE LeavePlace = PLACE::PatternCompleted;

    // ---- scene values ----
    bool _useOldCatalog = false;
    Engine::Ref<Engine::Animator> _popupAnim;
    Engine::Ref<Engine::UI::Image> _hidePanel;
    Engine::Ref<Engine::UI::Button> _completeBtn;
    Engine::Ref<Engine::UI::Button> _closePopupBtn;
    Engine::Ref<Engine::UI::Button> _nextBtn;
    Engine::Ref<IStickerPanel> _stickersPanel;
    Engine::Ref<ChooseNextLevelPanelView> _nextLevelsPanel;
    bool _useNextLevelButton = false;
    Engine::Ref<Engine::SceneObject> _buttonNextLevel;
    Engine::Ref<PatternViewAnimation> _patternAnimation;
    Engine::Ref<ContentShareHandler> _contentShareHandler;
    Engine::Ref<Engine::SceneObject> _patternContentSpace;
    Engine::Ref<Engine::SceneObject> _bottomPlate;
    Engine::Ref<UI::FrameHandler> _patternFrame;
    // The close button rewrites the picture's preview first; without it the button does nothing.
    bool _updatePreviewOnClose = false;
    Engine::Ref<Engine::SceneObject> _previewAnchor;
    float _patterAnimDelay = 1.0f;
    bool _patterLoopAnimation = false;
    std::vector<std::string> _defaultStickers;

    ChooseNextLevelPanelView* NextLevelPanelView() const { return _nextLevelsPanel.Get(); }
    bool ShowStickers();
    void SetShowStickers(bool value);
    bool ShowNextLevels();
    void SetShowNextLevels(bool value);

    void Show(const std::any& data) override;
    void OnShowAnimationEnded() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- buttons and animation events ----
    void OnClickComplete();
    void OnClickClosePopup();
    void OnClickAddStickers();
    void NextButtonShowStoryPart();
    void ShowCongratulationMenu();
    void OnEndPatternStartAnimation();
    // Closes the popup, then runs `then` (may be empty), after the interstitial of the place
    // when one is ready; nothing runs when the popup went meanwhile.
    void LeaveAfterInterstitial(std::function<void()> then);

    const std::shared_ptr<PatternContent>& LoadedPattern() const { return _pattern; }
    bool PreviewUpdated() const { return _previewUpdated; }
    bool AnimInited() const { return _animInited; }

private:
    Engine::Task<void> LoadPopupContent();
    Engine::Task<void> ShowFinishedPreview();
    Engine::Routine FadeHidePanel();
    Engine::Routine PlayFanfareOnceOpened();
    void ShowPatterCompleteMenu();
    void ShowStickersMenu(bool state);
    void ShowShareMenu(bool state);
    void CheckLevelType();
    bool IsStoryPicture() const;
    void ShowNextLeves(bool state);
    void Trigger(const char* name);
    Engine::Task<void> UpdatePatternPreviewFile();
    Engine::Task<void> SaveStickersWithProgress(std::function<void()> onSaveComplete);
    Engine::Task<void> CloseAfterPreview();

    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    Engine::Ref<Progression::IStoriesService> _storiesService;

    std::string _patternID;
    std::shared_ptr<PatternContent> _pattern;
    const ContentApp::ContentInfo* _contentInfo = nullptr;
    std::function<void()> OnPopupReady;
    bool _previewUpdated = false;
    bool _animInited = false;
    bool _coverFadeStarted = false;
    bool _showStickersPanel = true;
    bool _showNextLevels = true;
    bool _nextBound = false;
    bool _leaving = false;
    Engine::UI::ListenerId _completeListener = 0;
    Engine::UI::ListenerId _closeListener = 0;
    Engine::UI::ListenerId _nextListener = 0;
};

}  // namespace Tintora::Coloring

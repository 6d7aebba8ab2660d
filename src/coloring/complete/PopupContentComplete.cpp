/*
 * Runs the popup from opening to leaving. Show resets the menus and puts the finished picture on a
 * cover; once the opening animation is over, LoadPopupContent loads the picture, passes it to the
 * sticker panel and the replay, opens the sticker or the share menu and fades the cover. Saving
 * stickers leads from the first menu to the second. The ways out share LeaveAfterInterstitial. The
 * popup can be destroyed during a wait, so the tasks keep a Ref to it and test that before
 * touching members again.
 */
#include "coloring/complete/PopupContentComplete.h"

#include "coloring/Pattern.h"
#include "content/PicturePreview.h"
#include "core/contracts/IAdsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformSpace.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopupShow.h"
#include "ui/widgets/Indicators.h"
#include "core/contracts/ISoundService.h"

namespace Tintora::Coloring {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (Engine::UI::Button* target = button.Get()) target->GameObject().SetActive(shown);
}

}  // namespace

// ---- flags ----

bool PopupContentComplete::ShowStickers() {
    // Reading also corrects the flag: a popup without a sticker panel clears it, whatever the
    // scene set.
    if (!_stickersPanel) _showStickersPanel = false;
    return _showStickersPanel;
}

void PopupContentComplete::SetShowStickers(bool value) {
    if (_stickersPanel) _showStickersPanel = value;
}

bool PopupContentComplete::ShowNextLevels() {
    // Same rule as for the stickers. CheckLevelType clears this flag too, for story pictures.
    if (!_nextLevelsPanel) _showNextLevels = false;
    return _showNextLevels;
}

void PopupContentComplete::SetShowNextLevels(bool value) {
    if (_nextLevelsPanel) _showNextLevels = value;
}

// ---- lifecycle ----

void PopupContentComplete::Awake() {
    Popup::Awake();
    RegisterMessage("ShowCongratulationMenu", &PopupContentComplete::ShowCongratulationMenu);
    RegisterMessage("OnEndPatternStartAnimation", &PopupContentComplete::OnEndPatternStartAnimation);
}

void PopupContentComplete::Start() {
    if (Engine::UI::Button* button = _completeBtn.Get()) {
        _completeListener = button->OnClick().AddListener([this] { OnClickComplete(); });
    }
    if (Engine::UI::Button* button = _closePopupBtn.Get()) {
        _closeListener = button->OnClick().AddListener([this] { OnClickClosePopup(); });
    }
}

void PopupContentComplete::OnDestroy() {
    for (auto [button, listener] : {std::pair{&_completeBtn, &_completeListener}, std::pair{&_closePopupBtn, &_closeListener},
                                    std::pair{&_nextBtn, &_nextListener}}) {
        // An id of 0 means the listener was never added, as for the next button when the picture
        // belongs to no story.
        if (Engine::UI::Button* target = button->Get(); target && *listener != 0) target->OnClick().RemoveListener(*listener);
        *listener = 0;
    }
    // A picture no replay took over goes back to the load service here.
    const PatternViewAnimation* animation = _patternAnimation.Get();
    // A replay that took the picture gives its reference back itself; unloading here as well would
    // release it twice.
    if (_pattern && !(animation && animation->HasReplay())) {
        if (ContentApp::IContentLoadService* loader = _contentLoadService.Get()) loader->UnloadContent(_pattern.get());
    }
    _pattern.reset();
    Popup::OnDestroy();
}

// On the frame after the popup opened: the fanfare's mixer snapshot then follows the one every
// popup's opening moves the mixer to, instead of being replaced by it.
Engine::Routine PopupContentComplete::PlayFanfareOnceOpened() {
    co_await Engine::WaitForNextFrame{};
    Presentation::PlaySound(Presentation::SoundIds::PictureDone);
}

void PopupContentComplete::Show(const std::any& data) {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    Popup::Show(data);
    StartRoutine(PlayFanfareOnceOpened());
    // Argument 0 is the picture's id and argument 1 an optional callback; one that is absent or of
    // another type leaves its field as it was.
    if (const auto* id = UI::PopupArgAs<std::string>(data, 0)) _patternID = *id;
    if (const auto* ready = UI::PopupArgAs<std::function<void()>>(data, 1)) OnPopupReady = *ready;
    if (IStickerPanel* stickers = _stickersPanel.Get()) {
        stickers->Init(_showStickersPanel, [this] { OnClickAddStickers(); }, _defaultStickers);
    }
    const ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    _contentInfo = catalog ? catalog->GetContentByID(_patternID) : nullptr;
    // The menus start hidden; ShowPatterCompleteMenu opens the right one after the picture has
    // loaded.
    if (IStickerPanel* stickers = _stickersPanel.Get()) stickers->SetActive(false);
    if (ChooseNextLevelPanelView* panel = _nextLevelsPanel.Get()) panel->SetActive(false);
    SetShown(_buttonNextLevel, false);
    SetShown(_completeBtn, false);
    ShowFinishedPreview().Forget();
    // Without an animator there is no opening animation whose end could start the loading, so it
    // starts here.
    if (!GetAnimator()) OnShowAnimationEnded();
}

void PopupContentComplete::OnShowAnimationEnded() { LoadPopupContent().Forget(); }

// ---- the preview ----

Engine::Task<void> PopupContentComplete::ShowFinishedPreview() {
    ContentApp::IContentLoadService* loader = _contentLoadService.Get();
    if (!loader) return Engine::Tasks::CompletedTask();
    const Engine::Ref<PopupContentComplete> self(*this);
    // The condition tells whether the preview is still wanted. One that arrives after the fade
    // began, or after the popup went, must not be put on the cover.
    return ContentApp::ShowPreviewAsCellShowsIt(*loader, _contentCatalogService.Get(), _patternID, _hidePanel,
                                                [self] { return self && !self->_coverFadeStarted; });
}

Engine::Task<void> PopupContentComplete::LoadPopupContent() {
    const Engine::Ref<PopupContentComplete> self(*this);
    if (Engine::SceneObject* anchor = _previewAnchor.Get()) {
        // The anchor waits at the world's centre, keeping its depth, until the replay starts and
        // the tween below brings it to its own place.
        Engine::SetWorldPosition(*anchor, {0.0f, 0.0f, Engine::WorldPosition(*anchor).z});
    }
    ContentApp::IContentLoadService* loader = _contentLoadService.Get();
    if (!loader) co_return;
    Engine::Task<std::shared_ptr<Pattern>> loading =
        loader->LoadContentAsync<Pattern>(_patternID, std::make_shared<Engine::CancellationTokenSource>());
    std::shared_ptr<Pattern> pattern = co_await loading;
    if (!self) {
        // The popup went while the picture loaded: nobody holds this reference.
        if (pattern) {
            // Looked up through the locator, because the popup's own reference to the service went
            // with the popup.
            if (auto* still = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true)) still->UnloadContent(pattern.get());
        }
        co_return;
    }
    if (!pattern) {
        Engine::Log::Error("PopupContentComplete: the picture " + _patternID + " did not load", this);
        co_return;
    }
    _pattern = pattern;
    if (UI::FrameHandler* frame = _patternFrame.Get()) frame->ShowFrameForContent(_patternID);
    if (IStickerPanel* stickers = _stickersPanel.Get()) {
        _pattern->Init(false);
        // Stickers saved with the picture are placed before the replay is prepared, and the wait
        // ensures they are on the layer by then.
        Engine::Task<void> placing = stickers->LoadStickers(_pattern->StickersAddedToPattern());
        co_await placing;
        if (!self) co_return;
    }
    // Read once here: without a sticker panel none is offered.
    const bool offerStickers = ShowStickers();
    // The cover shows the finished picture: the play field's goes before the replay is prepared,
    // which takes over its progress textures.
    if (OnPopupReady) OnPopupReady();
    if (PatternViewAnimation* animation = _patternAnimation.Get()) {
        animation->Init(_pattern);
        // While stickers are offered the replay runs a single pass; OnClickAddStickers turns the
        // loop on later and keeps the delay given here.
        animation->SetLoop(_patterLoopAnimation && !offerStickers, _patterAnimDelay);
    }
    for (int i = 0; i < 3; ++i) {
        co_await Engine::Tasks::EndOfFrame();
        // The popup may go in any of the three frames, so the test belongs inside the loop.
        if (!self) co_return;
    }
    if (PatternViewAnimation* animation = _patternAnimation.Get()) animation->PlayAnimation();
    _animInited = true;
    if (Engine::SceneObject* anchor = _previewAnchor.Get()) {
        anchor->GetTransform().scale = Engine::Vector3::One();
        // Local zero is the anchor's resting place under its parent.
        Engine::Tweens::MoveLocal(*anchor, {}, PreviewMoveSeconds);
    }
    // The sticker menu opens at once; the share menu waits so that the replay is seen first.
    if (!offerStickers) {
        co_await Engine::Tasks::DelayGameSeconds(FinishPanelDelaySeconds);
        if (!self) co_return;
    }
    ShowPatterCompleteMenu();
    if (_hidePanel) StartRoutine(FadeHidePanel());
}

Engine::Routine PopupContentComplete::FadeHidePanel() {
    // Set before the first step of the fade, so a preview that is still loading is refused from
    // here on.
    _coverFadeStarted = true;
    if (Engine::UI::Image* panel = _hidePanel.Get()) panel->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // The reference is read again each frame, since the panel may go during the wait.
    while (Engine::UI::Image* panel = _hidePanel.Get()) {
        Engine::Color color = panel->GetColor();
        if (color.a <= 0.0f) break;
        // Unscaled time lets the cover fade even while the game's time scale is 0.
        const auto factor = static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime()) * HidePanelFadeSpeed;
        // Each frame removes a share of what is left: with a factor of 0.1 alpha goes 1, 0.9,
        // 0.81. The cap at 1 makes a very long frame end at 0 instead of below it.
        color.a += (0.0f - color.a) * std::min(factor, 1.0f);
        // Such a decay only creeps towards 0, so a small remainder is cut off; otherwise the loop
        // would run on with an unseen cover.
        if (color.a <= HidePanelDoneAlpha) color.a = 0.0f;
        panel->SetColor({1.0f, 1.0f, 1.0f, color.a});
        if (color.a <= 0.0f) {
            // Faded: the finished picture's preview is no longer seen.
            panel->SetSprite(nullptr);
            break;
        }
        co_await Engine::WaitForNextFrame{};
    }
}

// ---- menus ----

void PopupContentComplete::Trigger(const char* name) {
    if (Engine::Animator* animator = _popupAnim.Get()) animator->SetTrigger(name);
}

void PopupContentComplete::ShowPatterCompleteMenu() {
    // Reached both from the loading and from the OnEndPatternStartAnimation message. The close
    // button is hidden only when the sticker menu opens.
    if (ShowStickers()) {
        SetShown(_closePopupBtn, false);
        ShowStickersMenu(true);
    } else {
        ShowShareMenu(true);
    }
}

void PopupContentComplete::ShowStickersMenu(bool state) {
    IStickerPanel* stickers = _stickersPanel.Get();
    if (!stickers) return;
    Trigger(state ? ShowStickersTrigger : HideStickersTrigger);
    stickers->SetActive(state);
}

void PopupContentComplete::ShowShareMenu(bool state) {
    // Must run before ShowNextLeves below, because for a story picture it clears the flag which
    // that method reads.
    if (state) CheckLevelType();
    Trigger(FinalTrigger);
    Trigger(ShowFinishTrigger);
    SetShown(_completeBtn, state);
    ShowNextLeves(state);
}

bool PopupContentComplete::IsStoryPicture() const {
    // Needs a non-null _contentInfo, which CheckLevelType tests first. The old catalogue is judged
    // by the id alone: "str_12345" has 9 characters and fails, "str_123456" has 10 and passes.
    if (_useOldCatalog) return _contentInfo->ID.find("str_") != std::string::npos && _contentInfo->ID.size() > 9;
    if (_contentInfo->ContentType() == StoryPictureType) return true;
    // A catalogue picture that a story holds is played in that story too.
    Progression::IStoriesService* stories = _storiesService.Get();
    return stories && stories->GetStoryByPatternID(_contentInfo->ID).has_value();
}

void PopupContentComplete::CheckLevelType() {
    if (!_contentInfo || !IsStoryPicture()) return;
    // A story picture offers the story's next part through the next button instead of the panel of
    // other pictures.
    _showNextLevels = false;
    Engine::UI::Button* next = _nextBtn.Get();
    if (!next) return;
    // The share menu can open more than once; a second listener would run the action twice, and
    // OnDestroy knows only one id.
    if (!_nextBound) {
        _nextListener = next->OnClick().AddListener([this] { NextButtonShowStoryPart(); });
        _nextBound = true;
    }
    if (Engine::SceneObject* parent = next->GameObject().Parent()) parent->SetActive(true);
}

void PopupContentComplete::ShowNextLeves(bool state) {
    ChooseNextLevelPanelView* panel = _nextLevelsPanel.Get();
    if (state && ShowNextLevels() && panel) {
        // With the button in use the panel is not filled here. Otherwise Init shows it, or hides
        // it again when there is no candidate.
        if (_useNextLevelButton && _buttonNextLevel) {
            SetShown(_buttonNextLevel, true);
        } else {
            panel->Init();
        }
        return;
    }
    if (panel) panel->SetActive(false);
    SetShown(_buttonNextLevel, false);
}

void PopupContentComplete::ShowCongratulationMenu() {
    // The opposite of the state OnEndPatternStartAnimation sets: picture area shown, bottom plate
    // and close button hidden.
    SetShown(_closePopupBtn, false);
    SetShown(_patternContentSpace, true);
    SetShown(_bottomPlate, false);
}

void PopupContentComplete::OnEndPatternStartAnimation() {
    SetShown(_patternContentSpace, false);
    SetShown(_bottomPlate, true);
    // Comes before the menu is chosen, since the sticker branch hides this button again.
    SetShown(_closePopupBtn, true);
    ShowPatterCompleteMenu();
}

// ---- buttons ----

void PopupContentComplete::OnClickComplete() { LeaveAfterInterstitial(nullptr); }

void PopupContentComplete::LeaveAfterInterstitial(std::function<void()> then) {
    // The first way out wins: clicks that follow, even while an ad is showing, are ignored, so
    // neither the ad nor the closing happens twice.
    if (_leaving) return;
    _leaving = true;
    const Engine::Ref<PopupContentComplete> self(*this);
    // May run long after the click, when the ad ends. If the popup has gone by then, the follow-up
    // action is dropped as well.
    std::function<void()> leave = [self, then = std::move(then)] {
        PopupContentComplete* popup = self.Get();
        if (!popup) return;
        popup->Close();
        // The action is held by this function and not by the popup, so it can still be called
        // after Close.
        if (then) then();
    };
    Ads::IAdsManager* ads = Core::ServiceLocator::Get<Ads::IAdsManager>(true);
    if (ads && ads->IsAnyInterstitialReady(LeavePlace, false)) {
        ads->ShowInterstitial(LeavePlace, nullptr, std::move(leave));
        return;
    }
    // No ads manager or no ad ready: the popup closes within the click.
    leave();
}

void PopupContentComplete::OnClickClosePopup() {
    if (_updatePreviewOnClose) CloseAfterPreview().Forget();
}

Engine::Task<void> PopupContentComplete::CloseAfterPreview() {
    const Engine::Ref<PopupContentComplete> self(*this);
    // Saving stickers already rewrites the preview, so closing afterwards takes no second
    // screenshot.
    if (!_previewUpdated) {
        Engine::Task<void> rewriting = UpdatePatternPreviewFile();
        co_await rewriting;
        if (!self) co_return;
    }
    LeaveAfterInterstitial(nullptr);
}

void PopupContentComplete::NextButtonShowStoryPart() {
    const Engine::Ref<Progression::IStoriesService> stories = _storiesService;
    // Captures the service and the id instead of the popup, which has been closed by the time this
    // runs.
    LeaveAfterInterstitial([stories, pictureID = _patternID] {
        if (Progression::IStoriesService* service = stories.Get()) service->OpenLastOpenStory(pictureID);
    });
}

void PopupContentComplete::OnClickAddStickers() {
    // Must precede the saving, which reads the placed stickers back from the layer.
    if (IStickerPanel* stickers = _stickersPanel.Get()) stickers->ApplyStickersToPattern();
    const Engine::Ref<PopupContentComplete> self(*this);
    SaveStickersWithProgress([self] {
        PopupContentComplete* popup = self.Get();
        if (!popup) return;
        popup->ShowStickersMenu(false);
        // The loop was held back while stickers were offered and may now run.
        if (PatternViewAnimation* animation = popup->_patternAnimation.Get()) animation->SetLoop(popup->_patterLoopAnimation);
        popup->ShowShareMenu(true);
    }).Forget();
}

Engine::Task<void> PopupContentComplete::UpdatePatternPreviewFile() {
    const Engine::Ref<PopupContentComplete> self(*this);
    // Set before the first wait, so a close click during the screenshot does not start another
    // one.
    _previewUpdated = true;
    ContentShareHandler* share = _contentShareHandler.Get();
    if (!share || !_pattern) co_return;
    Engine::Task<std::shared_ptr<Engine::Texture2D>> taking = share->GetScreenShootTexture(_pattern->PreviewLocalTextureSize());
    const std::shared_ptr<Engine::Texture2D> shot = co_await taking;
    // The popup is tested along with the shot because the load service and the picture's id below
    // are its members.
    if (!self || !shot) co_return;
    if (ContentApp::IContentLoadService* loader = _contentLoadService.Get()) loader->SaveContentPreviewLocal(_patternID, shot);
}

Engine::Task<void> PopupContentComplete::SaveStickersWithProgress(std::function<void()> onSaveComplete) {
    const Engine::Ref<PopupContentComplete> self(*this);
    if (!_pattern) {
        // The callback runs even with nothing to save, because it is what moves the popup on to
        // the share menu.
        if (onSaveComplete) onSaveComplete();
        co_return;
    }
    const IStickerPanel* stickers = _stickersPanel.Get();
    const std::vector<StickersData> placed = stickers ? stickers->GetStickersData() : std::vector<StickersData>{};
    // Without stickers no progress is written, but the preview below is still taken again.
    if (!placed.empty()) {
        // The order matters: the stickers enter the picture first, then its progress bytes are
        // taken, and only then is that part saved. Bytes taken earlier would miss the new
        // stickers.
        _pattern->AddedStickersToPattern(placed);
        const ContentApp::FileProperties progress{_pattern->PatternProgressMetaDataFileName(),
                                                  ContentApp::FileProperties::FileFormat::Binary,
                                                  ContentApp::FileProperties::DownloadPriority::Critical, true};
        _pattern->AddBinaryToContent(_pattern->GetProgressMetaDataBytes(), progress);
        if (ContentApp::IContentLoadService* loader = _contentLoadService.Get()) loader->SavePartOfContent(*_pattern, progress);
    }
    Engine::Task<void> rewriting = UpdatePatternPreviewFile();
    co_await rewriting;
    if (!self) co_return;
    if (onSaveComplete) onSaveComplete();
}

}  // namespace Tintora::Coloring

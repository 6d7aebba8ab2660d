#pragma once
// The per-screen object that shows one open picture and keeps its colouring state on the
// graphics side: the fill material's copy and the two progress textures (FillRenderer), the
// restore of saved progress, the animated fill of one segment and the bake that commits it, the
// save of the progress files into the picture, and the ray from a screen point to the picture.
//
// Created with its collaborators (the picture quad, the material template, the cameras, the
// optional outline view), it binds itself in the service locator under ColoringController,
// IColoringGameFieldController and IGameFieldController, hides the quad and waits for Init. The
// opening's large work stays out of the frames before the show: the two progress textures are
// made in the background (by the device's upload thread where it has one), and a worker thread
// scans the key for segment boxes and reads the saved picture's texels against it (OpeningScan);
// once both are there the saved progress is restored. At least ShowDelayFrames after Init, once
// that is done, it shows the quad, bakes once and raises OnGameFieldLoadAction; from then on it
// hands the game clock to the material while a fill grows (see FillRenderer::AdvanceTime), so
// that a picture where nothing moves draws nothing new. A fill or a save asked for before the
// opening is done waits for the scan and restores the progress first.
//
// A picture that can't be shown (its meta refused, no readable key texture, a key texture over
// MaxKeyTextureSide) is logged and Init returns false; the quad stays hidden.
//
// The two progress files are one progress, and the restore makes them agree again when a save
// was broken off between them or a file was damaged (SavedProgressCheck): segments that
// "progress.png" shows coloured and "progressmeta" lacks are recorded again (without the
// segment events; nothing shows the picture yet), and a saved picture that lacks listed
// segments, holds paint the list does not explain, does not fit the key texture or is missing
// is drawn again from the list. A "progressmeta" that could not be read is moved aside as a
// corrupt copy, and its progress comes back from "progress.png". Whatever was mended counts as a
// change of the session progress, so the saver writes the mended pair.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "coloring/FillRenderer.h"
#include "coloring/GameFieldControllerBase.h"
#include "coloring/IColoringGameFieldController.h"
#include "coloring/IGameFieldController.h"
#include "coloring/IScreenShootCamera.h"
#include "coloring/OpeningScan.h"
#include "coloring/Pattern.h"
#include "coloring/PatternOutline.h"
#include "coloring/format/ColoringConstants.h"
#include "content/IContentLoadService.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace Engine {
class WorkerQueue;
}

namespace Tintora::Coloring {

struct ColoringFieldSetup {
    // The picture quad; its object carries a QuadCollider so that rays give texture coordinates.
    Engine::Ref<Engine::MeshRenderer> coloringObject;
    // The fill material template; null: the fill shader's default material.
    std::shared_ptr<Engine::Material> coloringMaterial;
    // The camera for rays; null: the main camera.
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<IScreenShootCamera> screenShootCamera;
    Engine::Ref<IPatternOutlineView> outline;
    // Fill time factor: a fill takes key width / sqrt(area) x this many seconds.
    float coloringAnimationTime = 0.2f;
};

class ColoringController : public GameFieldControllerBase,
                           public IColoringGameFieldController,
                           public IGameFieldController {
    TINTORA_LOCATOR_CLASS(Tintora::Coloring::ColoringController)
    TINTORA_INJECT_SERVICES(ColoringController, GameFieldControllerBase, TINTORA_INJECT(_contentLoadService))
public:
    static constexpr int MaxKeyTextureSide = 4096;
    static constexpr int ShowDelayFrames = 3;
    static constexpr int PreviewResolution = ColoringConstants::PreviewTextureSize;

    explicit ColoringController(ColoringFieldSetup setup);
    ~ColoringController() override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // ---- GameFieldControllerBase ----
    bool Init(const std::shared_ptr<PatternContent>& content) override;
    void SaveCurrentProgress() override;
    std::shared_ptr<Engine::Texture2D> TakeScreenShoot() override;
    // Once a save has read every change, the progress textures are given back for the next
    // picture (the completion popup's replay takes them): the saved-progress texture holds the
    // whole progress for any save after.
    void OnPictureHidden() override;
    bool CheatModeEnabled() const override { return _cheatModeEnabled; }
    const std::function<void()>& OnGameFieldLoadAction() const override {
        return GameFieldControllerBase::OnGameFieldLoadAction();
    }
    void SetOnGameFieldLoadAction(std::function<void()> action) override {
        GameFieldControllerBase::SetOnGameFieldLoadAction(std::move(action));
    }

    virtual bool Init(const std::shared_ptr<Pattern>& pattern);
    // Starts the animated fill of one segment from the start point (texture coordinates). With
    // withSave the fill still running is committed first, the segment is recorded (raising the
    // picture's segment events) and a bake is due coloringTime game seconds later.
    virtual void ColorSegment(Engine::Vector2 startColoringCoordinates, float coloringTime, Engine::Color coloredColor,
                              const SegmentModel& segment, bool withSave);
    // Commits the running fill, records every given segment not yet coloured and bakes them all
    // in one pass; the picture's segment events fire for each.
    void ColorSegmentsAtOnce(std::span<const SegmentModel* const> segments);
    void OnCompleteColor(int colorIndex) override;

    // ---- IColoringGameFieldController ----
    int ActiveColorKey() const override { return _activeColorRedKey; }
    void SetActiveColorKey(int activeColorKey) override;
    void ClickColorView(int activeColorKey) override { _onClickColorView.Raise(activeColorKey); }
    void UnSetActiveColor() override { SetActiveColorRedKey(FillRenderer::NoKey); }
    void SetColorPreview(bool preview) override;
    void SetPreviewColor(Engine::Color color) override;
    float GetProgress() const override;
    bool IsProtectColor(int colorIndex) const override;
    Engine::EventSource<int>& OnClickColorView() override { return _onClickColorView; }
    Engine::EventSource<int>& SetActiveColor() override { return _setActiveColor; }
    Engine::EventSource<int>& OnProtectColor() override { return _onProtectColor; }

    // With the red key, whenever the active colour is set.
    Engine::EventSource<int>& OnSetActiveColor() { return _onSetActiveColor; }
    // With the colour index, from OnCompleteColor.
    Engine::EventSource<int>& OnCompleteColorAction() { return _onCompleteColorAction; }

    // Texture coordinates of the picture under a screen point; none when the ray meets no
    // picture (or meets something without a renderer or material first, with a warning).
    std::optional<Engine::Vector2> RaycastUV(Engine::Vector2 screenPosition) const;
    // The same, (0, 0) when none.
    Engine::Vector2 RaycastAndGetUVCoords(Engine::Vector2 screenPosition) const;
    // Where a key texel of the picture is on the screen, through the ray camera; (0, 0) without
    // a camera or a picture.
    Engine::Vector2 TexelToScreenPoint(Engine::Vector2 texel) const;

    // Restarts the colouring time at now (after a pause).
    void ContinueProgressAfterPause();
    void EnableCheatMode();
    void DisableCheatMode();

    const std::shared_ptr<Pattern>& CurrentPattern() const { return _pattern; }
    Engine::Vector2 TextureSize() const { return _textureSize; }
    // World units per key texel.
    Engine::Vector2 ScalePlane() const { return _scalePlane; }
    // The world offset of a key texel from the quad's centre.
    Engine::Vector2 TexelToWorldOffset(Engine::Vector2 texel) const;
    int ActiveColorRedKey() const { return _activeColorRedKey; }
    IScreenShootCamera* ScreenShootCamera() const { return _setup.screenShootCamera.Get(); }
    float ColoringAnimationTime() const { return _setup.coloringAnimationTime; }
    const FillRenderer& Renderer() const { return _fill; }
    const std::shared_ptr<Engine::Texture2D>& SavedProgressTexture() const { return _progressSavedTexture; }
    bool IsShown() const { return _shown; }
    bool IsBakePending() const { return _bakeRoutine.IsValid(); }

    // ((i mod 6) / 6, floor(i / 6) / 6, 0, 1).
    static Engine::Color GetColorUVKey(int colorIndex);

protected:
    // Whether what Init started in the background (the progress textures, the scan of the key)
    // has arrived, or none is under way: a fill before then makes the textures at once, or waits
    // for the scan, within its frame.
    bool IsBackgroundOpeningDone() const;
    // Whether Init restores the picture's saved progress; a replay starts blank instead, is never
    // saved and keeps no saved-progress texture.
    virtual bool RestoresSavedProgress() const { return true; }
    // The side of the progress textures for a key this wide: the key's own, so that every key
    // texel has its progress texel (the saves write it at the key's size).
    virtual int ProgressSide(int keyWidth) const { return keyWidth; }
    Engine::Camera* RayCamera() const;
    void SetActiveColorRedKey(int redKey);
    void BakeCurrentProgress();
    // A replay's fill: the fill before is committed first, and this one by the bake routine
    // once its time has run; the picture's progress is neither recorded nor counted.
    void StartReplayFill(const SegmentModel& segment, Engine::Vector2 start, Engine::Color color, float fillTime);
    // Commits the running fill now instead of at the end of its bake routine.
    void CommitReplayFill();
    // Forgets the fill the material still names, so that the next bake commits nothing of it.
    void ClearPendingFill();

private:
    bool CheckKeyTexture(const Pattern& pattern) const;
    void RestoreProgress();
    // Moves the device's "progressmeta" aside when the held one could not be read.
    void KeepUnreadableProgressMetaAside();
    // Reads the saved picture against the list (recording what only the picture kept); false
    // when the picture must be drawn again from the list.
    bool SavedPictureAgrees(const Engine::Texture2D& saved);
    void RebuildProgressFromMeta();
    void OnFileAdded(const std::string& fileName);
    void ScaleQuadToKeyTexture();
    // Colouring time counts from now.
    void RestartColoringClock();
    // Adds the minutes coloured since the clock's start to the picture and restarts the clock.
    void AddColoredMinutes();
    void PrepareOpeningStep();
    bool IsOpeningPrepared() const;
    // The key's segment boxes and the saved picture's texels, read on the opening worker.
    void StartOpeningScan();
    void TakeOpeningScan();
    // Restores the saved progress into the progress textures once per Init (making them now if
    // they have not arrived).
    void EnsureProgressRestored();
    void ShowPicture();
    void StopDelayedBake();
    Engine::Routine DelayedBake(double seconds);
    void ReleasePicture();
    void UploadSavedProgress();
    // The readback target of the saves, blank, as large as the key.
    void MakeBlankSavedProgress(int side);

    ColoringFieldSetup _setup;
    FillRenderer _fill;
    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    std::shared_ptr<Pattern> _pattern;
    Engine::SubscriptionId _fileAddedSubscription = 0;
    std::shared_ptr<Engine::Texture2D> _progressSavedTexture;
    std::unique_ptr<Engine::WorkerQueue> _openingWorker;
    OpeningScan _openingScan;
    // What the opening's scan read of the saved picture, until the restore.
    struct ScannedSavedPicture {
        std::shared_ptr<const Engine::Texture2D> saved;
        SavedTexelTally texels;
    };
    std::optional<ScannedSavedPicture> _savedTexels;
    int _activeColorRedKey = FillRenderer::NoKey;
    Engine::RoutineHandle _bakeRoutine;
    // Start of the colouring time not yet added to the picture's minutes, on the wall clock and
    // on the monotonic clock that bounds it.
    Engine::DateTime _coloredStartTime;
    double _coloredStartSeconds = 0.0;
    Engine::Vector2 _textureSize;
    Engine::Vector2 _scalePlane;
    // Segments the last restore took back from the saved picture.
    size_t _recoveredSegments = 0;
    int _framesUntilShow = -1;
    bool _progressRestored = false;
    bool _savedTextureUploadDue = false;
    bool _shown = false;

    Engine::EventSource<int> _onClickColorView;
    Engine::EventSource<int> _setActiveColor;
    Engine::EventSource<int> _onProtectColor;
    Engine::EventSource<int> _onSetActiveColor;
    Engine::EventSource<int> _onCompleteColorAction;
};

}  // namespace Tintora::Coloring

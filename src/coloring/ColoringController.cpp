/*
 * Runs one colour-by-number picture on a quad, from opening to saving. Init checks the picture and
 * starts a background scan and a frame countdown; Update takes the results, restores the saved
 * progress and shows the quad. A colouring goes to _fill as a timed fill, which is baked before
 * the next one replaces it or a save reads the progress back. Baking goes through
 * EnsureProgressRestored, so a call during the opening waits for the scan first. Coloured segments
 * are kept both as a list and as a picture, and the restore brings the two into agreement.
 */
#include "coloring/ColoringController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "coloring/ColoringMath.h"
#include "coloring/SavedProgressCheck.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/render/WorldTransform.h"
#include "engine/Loop.h"
#include "engine/io/Files.h"
#include "engine/render/Physics.h"
#include "engine/tasks/WorkerQueue.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "core/contracts/ISoundService.h"

namespace Tintora::Coloring {
namespace {

namespace Names = ColoringConstants;
using ContentApp::FileProperties;

constexpr std::string_view LogPrefix = "ColoringController : ";
constexpr int ColorKeyColumns = 6;

// Multiplies the local scales from the object up to its root: a scale of 2 under a parent of 3
// gives 6. Rotation is not looked at.
Engine::Vector2 WorldScale(const Engine::SceneObject& object) {
    Engine::Vector2 scale{1.0f, 1.0f};
    for (const Engine::SceneObject* at = &object; at; at = at->Parent()) {
        scale.x *= at->GetTransform().scale.x;
        scale.y *= at->GetTransform().scale.y;
    }
    return scale;
}

std::shared_ptr<Engine::Material> TemplateOf(const ColoringFieldSetup& setup) {
    return setup.coloringMaterial ? setup.coloringMaterial : FillRenderer::DefaultMaterial();
}

}  // namespace

// The parameter is already moved from when _fill is built, so the template is looked up in _setup.
// That needs _setup to be declared before _fill in the class.
ColoringController::ColoringController(ColoringFieldSetup setup)
    : _setup(std::move(setup)), _fill(*TemplateOf(_setup)) {}

ColoringController::~ColoringController() = default;

// Places the colour in a grid six wide and gives column and row as fractions of six: index 8 is
// column 2, row 1, so the result starts with 2/6 and 1/6. Both stay below 1 for indexes 0 to 35.
Engine::Color ColoringController::GetColorUVKey(int colorIndex) {
    const float columns = static_cast<float>(ColorKeyColumns);
    return {static_cast<float>(colorIndex % ColorKeyColumns) / columns,
            std::floor(static_cast<float>(colorIndex) / columns) / columns, 0.0f, 1.0f};
}

void ColoringController::Awake() {
    Core::ServiceLocator::Bind<ColoringController>(this);
    Core::ServiceLocator::Bind<IColoringGameFieldController>(this);
    Core::ServiceLocator::Bind<IGameFieldController>(this);
    // The quad gets the fill's material now but stays inactive until ShowPicture, so nothing half
    // restored is seen.
    if (Engine::MeshRenderer* quad = _setup.coloringObject.Get()) {
        quad->SetMaterial(_fill.GetMaterial());
        quad->GameObject().SetActive(false);
    }
    SetActiveColorRedKey(FillRenderer::NoKey);
}

void ColoringController::OnEnable() { Core::ServiceLocator::ResolveServicesInComponent(*this, false); }

void ColoringController::Update() {
    if (!_shown) {
        // The countdown stops at 1 and waits there for the opening to be prepared. From 3, two
        // frames bring it to 1 and the third shows the picture if the restore is done, else a
        // later frame does. The preparing step runs first, so a restore finished in this frame can
        // still show the picture in it. Zero means no opening is under way.
        if (_framesUntilShow > 0) PrepareOpeningStep();
        if (_framesUntilShow > 1) {
            --_framesUntilShow;
        } else if (_framesUntilShow == 1 && IsOpeningPrepared()) {
            _framesUntilShow = 0;
            ShowPicture();
        }
        return;
    }
    _fill.AdvanceTime(OwnerLoop().FrameTime().GameTime());
}

void ColoringController::PrepareOpeningStep() {
    // The frames before the picture shows wait for the background work: the scan of the key (and
    // of the saved picture) and the progress textures; then the saved progress is restored.
    if (_openingScan.IsDone()) TakeOpeningScan();
    // The restore needs both the scan's results and the progress textures, whichever comes last.
    // Calling it again in later frames costs nothing once _progressRestored is set.
    if (!_openingScan.IsPending() && _fill.AreProgressTexturesPrepared()) EnsureProgressRestored();
}

// A scan that is done but not yet taken counts as finished here. This speaks of the background
// work only: the restore itself may still be to come, which IsOpeningPrepared tells.
bool ColoringController::IsBackgroundOpeningDone() const {
    return (!_openingScan.IsPending() || _openingScan.IsDone()) && !_fill.AreProgressTexturesPending();
}

bool ColoringController::IsOpeningPrepared() const { return _progressRestored && _fill.HasSegmentBounds(); }

// Gathers what is still unknown and scans only that: the segment bounds if _fill lacks them, the
// segment keys if the picture lacks them, and the texels of a saved picture that will be restored.
// With nothing to find out, no scan is started.
void ColoringController::StartOpeningScan() {
    const bool bounds = !_fill.HasSegmentBounds();
    std::shared_ptr<const Engine::Texture2D> saved;
    if (RestoresSavedProgress()) {
        const ContentApp::TexturePtr held = _pattern->TextureSavedProgress();
        const int side = _pattern->TextureSegments()->Width();
        // The saved picture is a square on the key's width: for a key 1024 wide it must be 1024 x
        // 1024. One of another size is replaced in RestoreProgress, so scanning it would be
        // wasted.
        const bool fits = held && held->Width() == side && held->Height() == side;
        if (fits && held->IsReadable() && held->HasCpuCopy()) saved = held;
    }
    // Texels of an earlier scan must not be taken for those of this opening.
    _savedTexels.reset();
    std::shared_ptr<const SegmentKeyMap> keys = _pattern->SegmentKeys();
    if (!bounds && !saved && keys) return;
    if (!_openingWorker) _openingWorker = std::make_unique<Engine::WorkerQueue>();
    _openingScan.Start(*_openingWorker, _pattern, std::move(keys), _pattern->TextureSegments(), bounds, std::move(saved));
}

// Hands each part the scan brought to its owner: the keys to the picture, the bounds to _fill. The
// saved texels stay here along with the texture they were read from, so that SavedPictureAgrees
// can tell whether they still belong to the picture's saved texture.
void ColoringController::TakeOpeningScan() {
    OpeningScan::Result scanned = _openingScan.Take();
    if (scanned.keys) _pattern->KeepSegmentKeys(std::move(scanned.keys), *scanned.keysOf);
    if (scanned.hasBounds) _fill.SetSegmentBounds(_pattern->MetaData(), std::move(scanned.bounds));
    if (scanned.saved) _savedTexels = ScannedSavedPicture{std::move(scanned.saved), std::move(scanned.savedTexels)};
}

// Does the restore at most once per Init, from whichever caller needs it first: the opening
// frames, a fill or a save. Without a picture whose meta was read it does nothing and leaves the
// flag unset.
void ColoringController::EnsureProgressRestored() {
    if (_progressRestored || !_pattern || !_pattern->IsInited()) return;
    // Needed before the scan is done: waited for (a fill or a save during the opening).
    if (_openingScan.IsPending()) TakeOpeningScan();
    // A scan that could not run on the worker.
    if (!_fill.HasSegmentBounds()) {
        if (const std::shared_ptr<const SegmentKeyMap> keys = _pattern->EnsureSegmentKeys()) {
            _fill.ScanSegmentBounds(*keys, _pattern->MetaData());
        }
    }
    // Set before the restore, because RestoreProgress may report a change at its end: a bake or
    // save called from there comes back into this method and must return at once, not start the
    // restore over.
    _progressRestored = true;
    RestoreProgress();
    _savedTexels.reset();
}

// Sends the pixels that a save wrote into the CPU copy to the device. SaveCurrentProgress only
// marks this as due, so the cost is paid just when a restore is going to read the texture.
void ColoringController::UploadSavedProgress() {
    _savedTextureUploadDue = false;
    if (_progressSavedTexture) _progressSavedTexture->Apply(false);
}

// The scan and the delayed bake go first, since both work on what the next two calls release.
void ColoringController::OnDestroy() {
    _openingScan.Drop();
    StopDelayedBake();
    _fill.Release();
    ReleasePicture();
}

void ColoringController::ReleasePicture() {
    if (!_pattern) return;
    // The scan reads the picture's textures, which the unload frees.
    _openingScan.Drop();
    // The handler holds a bare pointer to this controller, and the picture may live on in other
    // hands.
    _pattern->FileAddedToContentEvent().Unsubscribe(_fileAddedSubscription);
    _fileAddedSubscription = 0;
    // The loader's count still includes the reference that is given back below, so 1 means nobody
    // else holds the picture and 2 means someone does. Without a loader the count can't be asked
    // and a due upload is made. It has to happen before the unload.
    ContentApp::IContentLoadService* loader = _contentLoadService.Get();
    // A later screen may restore the picture from the saved-progress texture while the picture
    // stays loaded: then its device copy must be current. Otherwise the upload is not needed.
    if (_savedTextureUploadDue && (!loader || loader->GetReferencesCount(_pattern->ID()) > 1)) UploadSavedProgress();
    if (loader) loader->UnloadContent(_pattern.get());
    _pattern.reset();
}

// Narrows the content to a Pattern and passes it to the other Init. The cast gives null both for
// content of another kind and for no content at all; the log tells them apart by the ID or
// "(none)".
bool ColoringController::Init(const std::shared_ptr<PatternContent>& content) {
    auto pattern = std::dynamic_pointer_cast<Pattern>(content);
    if (!pattern) {
        Engine::Log::Error(std::string(LogPrefix) + "Init : the content " + (content ? content->ID() : std::string("(none)")) +
                               " is not a colour-by-number picture",
                           this);
        return false;
    }
    return Init(pattern);
}

// The tests run in an order that lets each rely on the one before: a missing key texture is caught
// before its size or pixels are asked for. A key that can't be read is still accepted when the
// picture already holds its segment keys, as the texels are not needed then. Only the first
// problem found is logged.
bool ColoringController::CheckKeyTexture(const Pattern& pattern) const {
    const ContentApp::TexturePtr key = pattern.TextureSegments();
    std::string problem;
    if (!key || key->Width() <= 0 || key->Height() <= 0) {
        problem = "it holds no key texture";
    } else if (!pattern.SegmentKeys() && (!key->IsReadable() || !key->HasCpuCopy())) {
        problem = "its key texture is not readable";
    } else if (key->Width() > MaxKeyTextureSide || key->Height() > MaxKeyTextureSide) {
        problem = "its key texture is " + std::to_string(key->Width()) + " x " + std::to_string(key->Height()) +
                  ", larger than " + std::to_string(MaxKeyTextureSide) + " on a side";
    }
    if (problem.empty()) return true;
    Engine::Log::Error(std::string(LogPrefix) + "Init : the picture " + pattern.ID() + " can't be shown: " + problem, this);
    return false;
}

bool ColoringController::Init(const std::shared_ptr<Pattern>& pattern) {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    if (!pattern) {
        Engine::Log::Error(std::string(LogPrefix) + "Init : no picture", this);
        return false;
    }
    // The same picture is kept, not released, when it is opened again. Init takes no load
    // reference itself, yet ReleasePicture gives one back: the one the caller loaded the picture
    // with passes to this controller.
    if (_pattern && _pattern != pattern) ReleasePicture();
    // A scan of an opening under way reads what this Init changes.
    _openingScan.Drop();
    // Held before the checks below, so a picture that fails them is still unloaded by a later
    // ReleasePicture. This is why EnsureProgressRestored and SaveCurrentProgress test IsInited as
    // well as _pattern.
    _pattern = pattern;
    _pattern->Init(false);
    if (!_pattern->IsInited()) {
        Engine::Log::Error(std::string(LogPrefix) + "Init : the picture " + _pattern->ID() +
                               " can't be shown: its meta was not read",
                           this);
        return false;
    }
    if (!CheckKeyTexture(*_pattern)) return false;

    const ContentApp::TexturePtr key = _pattern->TextureSegments();
    _fill.CreateProgressTextures(ProgressSide(key->Width()));
    _fill.SetKeyTexture(key);
    // The restore draws into the progress textures and reads the scan: both come in the
    // background and are waited for in the frames before the show (or by what needs them first).
    _progressRestored = false;
    StartOpeningScan();

    // Init again on the same picture: one subscription, so none outlives the controller.
    _pattern->FileAddedToContentEvent().Unsubscribe(_fileAddedSubscription);
    _fileAddedSubscription =
        _pattern->FileAddedToContentEvent().Subscribe([this](const std::string& fileName) { OnFileAdded(fileName); });
    // Details that arrived before the subscription raise no event any more, so they are picked up
    // by hand. Doing it after subscribing leaves no gap between the two.
    OnFileAdded(std::string(Names::TextureDetails));
    if (IPatternOutlineView* outline = _setup.outline.Get()) outline->SetOutline(_pattern->SpritesOutline());
    ScaleQuadToKeyTexture();

    _framesUntilShow = ShowDelayFrames;
    _shown = false;
    RestartColoringClock();
    _textureSize = {static_cast<float>(key->Width()), static_cast<float>(key->Height())};
    // Read after the quad was scaled to the key, so that _scalePlane holds its final world size
    // per texel: a quad 2 units wide with a key of 1024 texels gives 2/1024.
    const Engine::Vector2 worldScale =
        _setup.coloringObject ? WorldScale(_setup.coloringObject->GameObject()) : Engine::Vector2{1.0f, 1.0f};
    _scalePlane = {worldScale.x / _textureSize.x, worldScale.y / _textureSize.y};
    return true;
}

// Brings back the progress in one of two ways: the saved picture as it is, or a blank one drawn
// anew from the list. A change is reported only if something was mended. A new picture with
// neither file ends blank and reports nothing; five listed segments without a saved picture are
// drawn and reported.
void ColoringController::RestoreProgress() {
    const int side = _pattern->TextureSegments()->Width();
    if (!RestoresSavedProgress()) {
        // A replay starts from a blank picture and is never saved: it needs no readback target.
        _progressSavedTexture.reset();
        return;
    }
    // Also sets _recoveredSegments back to 0, so it has to run before SavedPictureAgrees, which
    // counts into it.
    KeepUnreadableProgressMetaAside();
    const ContentApp::TexturePtr saved = _pattern->TextureSavedProgress();
    const bool fits = saved && saved->Width() == side && saved->Height() == side;
    // The check may add segments to the list, and must therefore come before any rebuild, which
    // draws from that list.
    bool repaired = fits && !SavedPictureAgrees(*saved);
    if (fits && !repaired) {
        // The saved texture can be the very one the last save wrote to, with its device copy still
        // behind; the restore below would then bring back an older state.
        if (saved == _progressSavedTexture && _savedTextureUploadDue) UploadSavedProgress();
        _progressSavedTexture = saved;
        _fill.RestoreProgress(*saved);
        // The saved texture holds what was just restored: a save reads back only what changes.
        _fill.MarkProgressRead();
    } else {
        MakeBlankSavedProgress(side);
        // Both blank: the rebuild below notes what it draws.
        _fill.MarkProgressRead();
        if (saved && !fits) {
            Engine::Log::Warning(std::string(LogPrefix) + "Init : \"progress.png\" of " + _pattern->ID() + " is " +
                                     std::to_string(saved->Width()) + " x " + std::to_string(saved->Height()) +
                                     ", not " + std::to_string(side) + " x " + std::to_string(side) +
                                     ": discarded, the progress is rebuilt from \"progressmeta\"",
                                 this);
        }
        RebuildProgressFromMeta();
        // Without a saved picture that fits, one is drawn from the list: worth writing when the
        // list holds something (a new picture has neither file).
        repaired = repaired || !_pattern->ProgressMetaData().SegmentsColoredHistory().empty();
    }
    // What was mended reaches the device like a fill does: the saver follows the session progress.
    if (repaired || _recoveredSegments > 0) DoOnChangeProgress();
}

// Moves a progress list that could not be read out of the way, with the problem noted, before a
// save can write over it. The result of the move is ignored, so a failed move does not stop the
// opening.
void ColoringController::KeepUnreadableProgressMetaAside() {
    _recoveredSegments = 0;
    const std::string problem = _pattern->TakeProgressMetaProblem();
    if (problem.empty()) return;
    const ContentApp::IContentLoadService* loader = _contentLoadService.Get();
    const std::optional<std::filesystem::path> file =
        loader ? loader->GetLocalContentPartPath(_pattern->ID(), Names::ProgressMeta) : std::nullopt;
    // The device file the held one was read from; the next save writes a new one.
    if (file && Engine::Files::Exists(*file)) (void)Engine::Files::MoveAsideCorrupt(*file, problem);
}

// Settles differences between list and picture in both directions. A segment painted but not
// listed is added to the list; listed segments that are missing, or paint that fits no segment,
// make the list win, and false asks the caller to redraw. Where no comparison is possible the
// answer is true, and the picture is taken as it is.
bool ColoringController::SavedPictureAgrees(const Engine::Texture2D& saved) {
    // A saved picture without a CPU copy can't be read against the key; it is shown as saved.
    if (!saved.IsReadable() || !saved.HasCpuCopy()) return true;
    const std::shared_ptr<const SegmentKeyMap> keys = _pattern->EnsureSegmentKeys();
    if (!keys) return true;
    PatternProgressMetaData& progress = _pattern->ProgressMetaData();
    const PatternMetaData& meta = _pattern->MetaData();
    // Its texels were read in the opening's scan, unless the picture holds another one since.
    const bool scanned = _savedTexels && _savedTexels->saved.get() == &saved;
    // Both calls make the same check; the first uses the texels read on the worker, the second
    // reads the rows of the saved picture here and now.
    const SavedProgressCheck check = scanned ? CheckSavedProgress(_savedTexels->texels, meta, progress)
                                             : CheckSavedProgress(*keys, saved.Rows(), meta, progress);
    // The entries are indexes into the flat segment list. Only segments that were really added are
    // counted, and the count alone makes RestoreProgress report a change, even when the picture
    // needs no redraw.
    for (const int32_t flat : check.paintedNotListed) {
        if (progress.RecordRecoveredSegment(*meta.SegmentsFlatList()[static_cast<size_t>(flat)])) ++_recoveredSegments;
    }
    if (_recoveredSegments > 0) {
        Engine::Log::Warning(Engine::Format("{0}Init : \"progressmeta\" of {1} lacked {2} segments that \"progress.png\" "
                                            "shows coloured: they are coloured again",
                                            LogPrefix, _pattern->ID(), _recoveredSegments),
                             this);
    }
    if (!check.PictureNeedsRedraw()) return true;
    Engine::Log::Warning(Engine::Format("{0}Init : \"progress.png\" of {1} does not show what \"progressmeta\" holds "
                                        "({2} coloured segments missing, {3} segments painted in part or in another "
                                        "colour, {4} painted texels over no segment): drawn again from \"progressmeta\"",
                                        LogPrefix, _pattern->ID(), check.listedNotPainted, check.partlyPainted,
                                        check.strayTexels),
                         this);
    return false;
}

void ColoringController::MakeBlankSavedProgress(int side) {
    // Kept as runs: a blank row is one run, and a coloured one a few hundred, where the pixels of
    // a 2048 x 2048 picture take twelve megabytes.
    _progressSavedTexture = std::make_shared<Engine::Texture2D>(Engine::RunImage(side, side, Engine::PixelFormat::RGB24),
                                                                "progressSavedTexture");
    _progressSavedTexture->SetFilter(Engine::TextureFilter::Point);
}

// Turns the flat indexes of the history into segments, in the order they were coloured, and draws
// them in one go. Each index must lie inside SegmentsFlatList; it is not checked here.
void ColoringController::RebuildProgressFromMeta() {
    const PatternMetaData& meta = _pattern->MetaData();
    const PatternProgressMetaData& progress = _pattern->ProgressMetaData();
    std::vector<const SegmentModel*> colored;
    for (const int32_t flat : progress.SegmentsColoredHistory()) colored.push_back(meta.SegmentsFlatList()[static_cast<size_t>(flat)]);
    _fill.BakeSegments(colored, meta);
}

// The event comes for any file added to the picture, but only the details texture matters to a
// picture already set up.
void ColoringController::OnFileAdded(const std::string& fileName) {
    if (fileName != Names::TextureDetails || !_pattern) return;
    _fill.SetDetails(_pattern->TextureDetails());
}

void ColoringController::ScaleQuadToKeyTexture() {
    if (!_setup.coloringObject) return;
    const ContentApp::TexturePtr key = _pattern->TextureSegments();
    Engine::Transform& transform = _setup.coloringObject->GameObject().GetTransform();
    transform.scale.y *= static_cast<float>(key->Height()) / static_cast<float>(key->Width());
}

void ColoringController::ShowPicture() {
    EnsureProgressRestored();
    if (_setup.coloringObject) _setup.coloringObject->GameObject().SetActive(true);
    BakeCurrentProgress();
    _shown = true;
    _fill.SetTime(OwnerLoop().FrameTime().GameTime());
    // Called last, when the quad is active and the state is set, so a listener finds the picture
    // shown. The action may be empty.
    if (const std::function<void()>& loaded = OnGameFieldLoadAction()) loaded();
}

// Every bake passes here, so none can draw into progress textures that still wait for their
// restore.
void ColoringController::BakeCurrentProgress() {
    EnsureProgressRestored();
    _fill.Bake();
}

void ColoringController::StopDelayedBake() {
    if (_bakeRoutine.IsValid()) StopRoutine(_bakeRoutine);
    _bakeRoutine = {};
}

// Waits in game time, the same clock the fill is started with, so the two keep step.
Engine::Routine ColoringController::DelayedBake(double seconds) {
    co_await Engine::WaitForGameSeconds{seconds};
    // The routine is about to end: its handle is cleared so that StopDelayedBake does not try to
    // stop it later.
    _bakeRoutine = {};
    BakeCurrentProgress();
}

// Starts a timed fill. With withSave it also settles the fill before, plays the sound, records the
// segment and plans the bake; without it the fill is only drawn, and neither recorded nor baked by
// this call.
void ColoringController::ColorSegment(Engine::Vector2 startColoringCoordinates, float coloringTime,
                                      Engine::Color coloredColor, const SegmentModel& segment, bool withSave) {
    EnsureProgressRestored();
    if (withSave) BakeCurrentProgress();
    _fill.SetFill(segment, startColoringCoordinates, coloredColor, OwnerLoop().FrameTime().GameTime(), coloringTime);
    DoOnChangeProgress();
    if (!withSave || !_pattern) return;
    Presentation::PlaySound(Presentation::SoundIds::Fill);
    _pattern->ProgressMetaData().AddColoredSegment(segment);
    // The timer of the fill before must not end this one. With fills of 0.5 seconds and a second
    // one started at 0.2, the old timer would bake at 0.5, only 0.3 seconds into the new fill.
    StopDelayedBake();
    if (coloringTime <= 0.0f) {
        BakeCurrentProgress();
    } else {
        _bakeRoutine = StartRoutine(DelayedBake(coloringTime));
    }
}

// The replay's counterpart of ColorSegment: the fill before is baked and a new one timed, but
// nothing is recorded, played or reported, so a replay leaves the picture's progress list alone.
void ColoringController::StartReplayFill(const SegmentModel& segment, Engine::Vector2 start, Engine::Color color,
                                         float fillTime) {
    StopDelayedBake();
    BakeCurrentProgress();
    _fill.SetFill(segment, start, color, OwnerLoop().FrameTime().GameTime(), fillTime);
    _bakeRoutine = StartRoutine(DelayedBake(fillTime));
}

void ColoringController::CommitReplayFill() {
    StopDelayedBake();
    BakeCurrentProgress();
}

// Replaces the fill under way with one that has no key, and does so without baking, so this call
// keeps nothing of the old fill. Segments baked earlier stay.
void ColoringController::ClearPendingFill() {
    StopDelayedBake();
    SegmentModel noFill;
    noFill.d = {FillRenderer::NoKey, FillRenderer::NoKey, 0, 0, 0, 0};
    _fill.SetFill(noFill, {}, Engine::Color{}, OwnerLoop().FrameTime().GameTime(), 0.0f);
}

// Colours a batch without animation. Null entries and segments that AddColoredSegment refuses are
// left out: of four entries with one null and one refused, two are drawn. The whole batch reports
// a single change, and none if nothing was recorded.
void ColoringController::ColorSegmentsAtOnce(std::span<const SegmentModel* const> segments) {
    if (!_pattern || !_pattern->IsInited()) return;
    StopDelayedBake();
    BakeCurrentProgress();  // restores the progress first when the opening has not yet
    PatternProgressMetaData& progress = _pattern->ProgressMetaData();
    std::vector<const SegmentModel*> recorded;
    recorded.reserve(segments.size());
    for (const SegmentModel* segment : segments) {
        if (segment && progress.AddColoredSegment(*segment)) recorded.push_back(segment);
    }
    _fill.BakeSegments(recorded, _pattern->MetaData());
    if (!recorded.empty()) DoOnChangeProgress();
}

void ColoringController::OnCompleteColor(int colorIndex) {
    Presentation::PlaySound(Presentation::SoundIds::ColorDone);
    _onCompleteColorAction.Raise(colorIndex);
}

void ColoringController::SaveCurrentProgress() {
    if (_pattern && _pattern->IsInited()) BakeCurrentProgress();  // restores the progress first when the opening has not yet
    // A replay has no readback target: it is never saved.
    if (!_pattern || !_pattern->IsInited() || !_progressSavedTexture) {
        Engine::Log::Error(std::string(LogPrefix) + "SaveCurrentProgress : no picture is shown", this);
        return;
    }
    // Comes before the list is turned into bytes, so that the minutes up to this save are written
    // with it.
    AddColoredMinutes();

    _pattern->AddBinaryToContent(_pattern->GetProgressMetaDataBytes(),
                                 FileProperties(std::string(Names::ProgressMeta), FileProperties::FileFormat::Binary,
                                                FileProperties::DownloadPriority::Critical, true));
    // The save thread may still be encoding these pixels for the save before.
    if (ContentApp::IContentLoadService* loader = _contentLoadService.Get()) loader->FinishBackgroundSaves();
    // Reads back only what changed since the last read. The list has already been handed over
    // here, so after a failure it can be ahead of the picture; the check at the next restore finds
    // listed segments that are not painted and redraws them.
    if (!_fill.ReadChangedProgress(*_progressSavedTexture)) {
        Engine::Log::Error(std::string(LogPrefix) + "SaveCurrentProgress : the progress of " + _pattern->ID() +
                               " could not be read back; \"progress.png\" keeps its last state",
                           this);
        return;
    }
    // The device copy is only needed when a restore reads it: sent then (see ReleasePicture).
    _savedTextureUploadDue = true;
    _pattern->AddTextureToContent(_progressSavedTexture,
                                  FileProperties(std::string(Names::TextureProgress), FileProperties::FileFormat::Texture,
                                                 FileProperties::DownloadPriority::Critical, true));
}

// The textures are let go only when the saved texture already holds everything in them. A replay
// has no saved texture and keeps its own, as nothing could bring them back.
void ColoringController::OnPictureHidden() {
    if (_shown && _progressSavedTexture && _fill.IsProgressAllRead()) _fill.ReleaseProgressTextures();
}

std::shared_ptr<Engine::Texture2D> ColoringController::TakeScreenShoot() {
    IScreenShootCamera* camera = _setup.screenShootCamera.Get();
    return camera ? camera->TakeScreenShoot(PreviewResolution) : nullptr;
}

// Sets the same colour in its two forms: index 4 becomes the grid key 4/6, 0 and the red key
// RedMin + 4. The red key comes second because it raises the event, and listeners should find both
// in place.
void ColoringController::SetActiveColorKey(int activeColorKey) {
    _fill.SetActiveColorKey(GetColorUVKey(activeColorKey));
    SetActiveColorRedKey(activeColorKey + Names::RedMin);
}

void ColoringController::SetActiveColorRedKey(int redKey) {
    _activeColorRedKey = redKey;
    _fill.SetActiveRedKey(redKey);
    _onSetActiveColor.Raise(redKey);
}

void ColoringController::SetColorPreview(bool) { Engine::Log::Error("Fix when hidden patterns are added.", this); }
void ColoringController::SetPreviewColor(Engine::Color) { Engine::Log::Error("Fix when hidden patterns are added.", this); }

float ColoringController::GetProgress() const { return _pattern ? _pattern->GetProgress() : 0.0f; }

bool ColoringController::IsProtectColor(int colorIndex) const {
    return _pattern && _pattern->ProgressMetaData().IsColorProtected(colorIndex);
}

// May still be null when the setup names no camera and there is no main one; both callers check
// for it.
Engine::Camera* ColoringController::RayCamera() const {
    if (Engine::Camera* camera = _setup.camera.Get()) return camera;
    return Engine::Camera::Main();
}

// Gives a coordinate only when the ray's hit is the picture's own quad. No camera, no quad, no hit
// and a hit without renderer or material all give nullopt.
std::optional<Engine::Vector2> ColoringController::RaycastUV(Engine::Vector2 screenPosition) const {
    const Engine::Camera* camera = RayCamera();
    if (!camera || !_setup.coloringObject) return std::nullopt;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f}), hit)) {
        return std::nullopt;
    }
    if (!hit.renderer || !hit.material) {
        Engine::Log::Warning("GetUVCoords RaycastHit Renderer not found " + (hit.object ? hit.object->Name() : std::string()),
                             this);
        return std::nullopt;
    }
    // Another object in front counts as a miss, even with the quad right behind it.
    if (hit.object.Get() != &_setup.coloringObject->GameObject()) return std::nullopt;
    return hit.textureCoord;
}

// A miss gives 0,0, which is also the coordinate of the quad's corner. A caller that must tell
// them apart needs RaycastUV.
Engine::Vector2 ColoringController::RaycastAndGetUVCoords(Engine::Vector2 screenPosition) const {
    return RaycastUV(screenPosition).value_or(Engine::Vector2{0.0f, 0.0f});
}

Engine::Vector2 ColoringController::TexelToScreenPoint(Engine::Vector2 texel) const {
    const Engine::Camera* camera = RayCamera();
    const Engine::MeshRenderer* quad = _setup.coloringObject.Get();
    // The size test guards the divisions below. With a width of 1024, texel 256 lies at -0.25 and
    // texel 512 at the middle, 0.
    if (!camera || !quad || _textureSize.x <= 0.0f || _textureSize.y <= 0.0f) return {0.0f, 0.0f};
    // The quad spans -0.5 to 0.5 of its own space, texel (0, 0) at its bottom left corner.
    const Engine::Vector3 local{texel.x / _textureSize.x - 0.5f, texel.y / _textureSize.y - 0.5f, 0.0f};
    const Engine::Vector3 world = Engine::LocalToWorldMatrix(quad->GameObject()).MultiplyPoint(local);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Measures from the picture's centre with the scale taken in Init. For a quad 2 units wide and
// 1024 texels across, texel 512 gives 0 and texel 1024 gives 1. The quad's position and rotation
// are not part of it.
Engine::Vector2 ColoringController::TexelToWorldOffset(Engine::Vector2 texel) const {
    return {_scalePlane.x * (texel.x - _textureSize.x * 0.5f), _scalePlane.y * (texel.y - _textureSize.y * 0.5f)};
}

// Both clocks are restarted together, since AddColoredMinutes compares the spans they measure.
void ColoringController::RestartColoringClock() {
    _coloredStartTime = Engine::DateTime::Now();
    _coloredStartSeconds = Engine::CurrentClock().MonotonicSeconds();
}

void ColoringController::AddColoredMinutes() {
    // The wall clock's span, but never more than the time that really passed: a clock moved on
    // while colouring (by hand, or by the network's time) adds no minutes nobody coloured.
    const Engine::TimeSpan wall = Engine::DateTime::Now() - _coloredStartTime;
    // If the wall clock says 65 minutes and the monotonic one 5, then 5 are added.
    const Engine::TimeSpan passed =
        Engine::TimeSpan::FromSeconds(Engine::CurrentClock().MonotonicSeconds() - _coloredStartSeconds);
    _pattern->ProgressMetaData().AddColoredTime(RoundedColoredMinutes(std::min(wall, passed)));
    // The next save counts from here, so no minute is added twice.
    RestartColoringClock();
}

// Leaves the time spent paused out of the count. Minutes coloured before the pause are kept only
// if a save added them before this call.
void ColoringController::ContinueProgressAfterPause() { RestartColoringClock(); }

void ColoringController::EnableCheatMode() {
    _cheatModeEnabled = true;
    Engine::Log::Warning("ColoringController : CheatModeEnabled!", this);
}

void ColoringController::DisableCheatMode() {
    _cheatModeEnabled = false;
    Engine::Log::Warning("ColoringController : CheatModeDisabled!", this);
}

}  // namespace Tintora::Coloring

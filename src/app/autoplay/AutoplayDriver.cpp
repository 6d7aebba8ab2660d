/*
 * Plays the game without a player, one step per frame, by acting as the loop's input source and a
 * frame hook. The stage moves forward from lobby through colouring, completion and quests to the
 * trophy road, each helper's status deciding when. Consent, ads and promos are handled before the
 * stage and can take the whole frame. The run ends through Finish or Fail, and Summary then joins
 * the helpers' reports.
 */
#include "app/autoplay/AutoplayDriver.h"

#include "app/autoplay/AchievementsAutoplay.h"

#include "coloring/Pattern.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/text/Format.h"

namespace Tintora::App {

// Members initialise in their declaration order, so _settings has to be declared before _lobby,
// which reads the picture id from the moved-in settings and not from the emptied parameter.
AutoplayDriver::AutoplayDriver(Engine::Loop& loop, AutoplayInput& input, Settings settings)
    : _loop(loop),
      _input(input),
      _settings(std::move(settings)),
      _lobby(input, _settings.pictureID),
      _rewards(input),
      _coloring(input, _rewards),
      _completion(input, _rewards),
      _quests(input, _rewards),
      _trophyRoad(input),
      _tutorial(input),
      _ads(input),
      _promos(input),
      _consent(input) {
    _loop.UserInput().SetSource(&_input);
    _loop.Hooks().Add(Engine::FramePhase::Destroy, this);
}

AutoplayDriver::~AutoplayDriver() {
    _loop.Hooks().RemoveAll(this);
    // Clears the source only while it is still this driver's, so an input source set later by
    // other code stays in place.
    if (_loop.UserInput().Source() == &_input) _loop.UserInput().SetSource(nullptr);
}

const std::string& AutoplayDriver::PictureID() const { return _lobby.PictureID(); }

void AutoplayDriver::OnFramePhase(Engine::FramePhase) {
    if (Finished()) return;
    // Counted before the early returns below, so frames spent on consent, ads and promos are part
    // of the reported total.
    ++_frames;
    _seconds = _loop.FrameTime().RealTimeSinceStartup();
    // A new player's consent request is answered first; an ad in the way is closed next,
    // whatever stage the run is at.
    if (_consent.Step(_loop)) return;
    if (_ads.Step(_loop)) return;
    if (_promos.Step(_loop)) return;
    switch (_stage) {
        case Stage::Lobby: StepLobby(); break;
        case Stage::Coloring: StepColoring(); break;
        case Stage::Completion: StepCompletion(); break;
        case Stage::Quests: StepQuests(); break;
        case Stage::TrophyRoad: StepTrophyRoad(); break;
        case Stage::Done:
        case Stage::Failed: break;
    }
    // A run that completes on the cap frame still counts as completed. The count can pass the cap
    // during frames that returned early, hence >=: with a cap of 1000 reached on an ad's frame, a
    // stage step at 1001 still fails the run.
    if (!Finished() && _frames >= _settings.frameCap) {
        Fail(Engine::Format("not finished within {0} frames ({1})", _settings.frameCap, StageReport()));
    }
}

std::string AutoplayDriver::StageReport() const {
    switch (_stage) {
        case Stage::Lobby: return "the picture was not opened from the lobby";
        case Stage::Coloring:
            return Engine::Format("{0} segments were left to colour", _coloring.SegmentsTotal() - _coloring.SegmentsColored());
        case Stage::Completion: return "the completion did not end in the lobby with the picture saved";
        case Stage::Quests: return "the complete daily quests were not collected";
        case Stage::TrophyRoad: return "the trophy road was not left";
        case Stage::Done:
        case Stage::Failed: break;
    }
    return {};
}

void AutoplayDriver::StepLobby() {
    switch (_lobby.Step(_loop)) {
        case LobbyAutoplay::Status::Opened:
            _stage = Stage::Coloring;
            // Completion learns the id only now, once the lobby has opened the picture; colouring
            // starts on the next frame.
            _completion.SetPicture(_lobby.PictureID());
            break;
        case LobbyAutoplay::Status::Refused: Fail(_lobby.Refusal()); break;
        case LobbyAutoplay::Status::Waiting:
        case LobbyAutoplay::Status::Playing: break;
    }
}

void AutoplayDriver::StepColoring() {
    // While the tutorial takes the frame, no colouring step runs.
    if (_tutorial.Step(_loop)) return;
    if (_coloring.Step(_loop) == ColoringAutoplay::Status::Finished) _stage = Stage::Completion;
}

void AutoplayDriver::StepCompletion() {
    if (_completion.Step(_loop) != CompletionAutoplay::Status::Saved) return;
    Engine::Log::Info("Autoplay: " + PictureID() + " is completed and saved");
    _stage = Stage::Quests;
}

void AutoplayDriver::StepQuests() {
    if (_quests.Step(_loop) == QuestsAutoplay::Status::Done) _stage = Stage::TrophyRoad;
}

void AutoplayDriver::StepTrophyRoad() {
    if (_trophyRoad.Step(_loop) == TrophyRoadAutoplay::Status::Done) Finish();
}

void AutoplayDriver::Finish() {
    _stage = Stage::Done;
    // Success leaves the loop running unless the settings ask to quit, whereas Fail quits in
    // either case.
    if (_settings.quitWhenCompleted) _loop.Quit();
}

void AutoplayDriver::Fail(std::string why) {
    _stage = Stage::Failed;
    _failure = std::move(why);
    Engine::Log::Error("Autoplay: " + _failure);
    _loop.Quit();
}

std::string AutoplayDriver::Summary() const {
    const std::string picture = PictureID().empty() ? std::string("no picture") : PictureID();
    // Neither done nor holding a failure text means the run ended from outside, before Finish or
    // Fail was reached.
    const std::string outcome = _stage == Stage::Done ? "completed"
                                : !_failure.empty()    ? "not completed: " + _failure
                                                       : std::string("not completed: the run was stopped");
    return Engine::Format(
        "Autoplay: {0} {1}; {2} of {3} segments filled, {4} frames, {5:F1} seconds; {6}; {7}; {8}; trophy road: {9}; {10}; {11}",
        picture, outcome, _coloring.SegmentsFilled(), _coloring.SegmentsTotal(), _frames, _seconds, _rewards.Summary(),
        _quests.Summary(), AchievementsSummary(), _trophyRoad.Summary(), _ads.Summary(), _promos.Summary());
}

}  // namespace Tintora::App

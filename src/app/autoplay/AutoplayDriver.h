#pragma once
// An autoplay run: the game goes through the lobby to a picture and colours it to the end by
// itself, through the same touches a player makes (see LobbyAutoplay, ColoringAutoplay and
// CompletionAutoplay); a tutorial shown on the way is skipped with its button (TutorialAutoplay).
// The driver looks once at the end of every frame, hands the look to the stage the run is in,
// and quits the loop when the picture is completed and saved, the daily quests the picture
// completed were collected (see QuestsAutoplay) and the trophy road was visited (see
// TrophyRoadAutoplay; unless told not to), when the run has to stop, or when the frame cap is
// reached. Its summary is one line: the picture, the segments filled, the frames and the seconds
// of the run, the reward popups it collected, the day's quests, what it took on the trophy road
// and the promos it closed. A new player's consent layer is accepted first (see ConsentAutoplay),
// and a promo popup in the way (see PromoAutoplay) is closed before the stage goes on.

#include <cstdint>
#include <string>

#include "app/AppOptions.h"
#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/ColoringAutoplay.h"
#include "app/autoplay/CompletionAutoplay.h"
#include "app/autoplay/HouseAdAutoplay.h"
#include "app/autoplay/LobbyAutoplay.h"
#include "app/autoplay/ConsentAutoplay.h"
#include "app/autoplay/PromoAutoplay.h"
#include "app/autoplay/RewardPopupAutoplay.h"
#include "app/autoplay/QuestsAutoplay.h"
#include "app/autoplay/TrophyRoadAutoplay.h"
#include "app/autoplay/TutorialAutoplay.h"
#include "engine/FramePhases.h"

namespace Engine {
class Loop;
}

namespace Tintora::App {

// The exit code of an autoplay run that did not complete its picture.
inline constexpr int ExitCodeAutoplayUnfinished = 3;

class AutoplayDriver final : public Engine::IFramePhaseHandler {
public:
    enum class Stage { Lobby, Coloring, Completion, Quests, TrophyRoad, Done, Failed };

    struct Settings {
        // Empty: the first unfinished picture.
        std::string pictureID;
        int64_t frameCap = AppOptions::DefaultAutoplayFrameCap;
        // False: a completed run leaves the loop running, for whoever drives it to go on (a
        // screenshot waits for the screen to settle); a run that fails quits it all the same.
        bool quitWhenCompleted = true;
    };

    // Takes the input of the loop through `input` and looks at the end of every frame.
    AutoplayDriver(Engine::Loop& loop, AutoplayInput& input, Settings settings);
    ~AutoplayDriver() override;
    AutoplayDriver(const AutoplayDriver&) = delete;
    AutoplayDriver& operator=(const AutoplayDriver&) = delete;

    void OnFramePhase(Engine::FramePhase phase) override;

    Stage CurrentStage() const { return _stage; }
    bool Finished() const { return _stage == Stage::Done || _stage == Stage::Failed; }
    // 0 when the picture was completed and saved.
    int ExitCode() const { return _stage == Stage::Done ? 0 : ExitCodeAutoplayUnfinished; }
    // The summary line; also for a run the loop ended before the driver did (a closed window).
    std::string Summary() const;
    // Why the run failed; empty unless it did.
    const std::string& Failure() const { return _failure; }
    const std::string& PictureID() const;
    int64_t Frames() const { return _frames; }
    const ColoringAutoplay& Coloring() const { return _coloring; }
    const RewardPopupAutoplay& Rewards() const { return _rewards; }
    const PromoAutoplay& Promos() const { return _promos; }
    const ConsentAutoplay& Consent() const { return _consent; }

private:
    void Fail(std::string why);
    // Where a run that ran out of frames stood.
    std::string StageReport() const;
    void Finish();
    void StepLobby();
    void StepColoring();
    void StepCompletion();
    void StepQuests();
    void StepTrophyRoad();

    Engine::Loop& _loop;
    AutoplayInput& _input;
    Settings _settings;
    LobbyAutoplay _lobby;
    RewardPopupAutoplay _rewards;
    ColoringAutoplay _coloring;
    CompletionAutoplay _completion;
    QuestsAutoplay _quests;
    TrophyRoadAutoplay _trophyRoad;
    TutorialAutoplay _tutorial;
    HouseAdAutoplay _ads;
    PromoAutoplay _promos;
    ConsentAutoplay _consent;
    Stage _stage = Stage::Lobby;
    std::string _failure;
    int64_t _frames = 0;
    double _seconds = 0.0;
};

}  // namespace Tintora::App

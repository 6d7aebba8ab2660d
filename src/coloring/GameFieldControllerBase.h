#pragma once
// The base of every game-field controller: the flags the screen reads (tutorial level, cheat
// mode, booster use), the callback raised once the picture is shown, and the session progress
// the level saver compares to tell whether anything changed since its last save.

#include <functional>
#include <memory>

#include "coloring/PatternContent.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Texture2D.h"

namespace Tintora::Coloring {

// The level difficulty a controller may be given (optional).
class ILevelDifficulty {
public:
    virtual ~ILevelDifficulty() = default;
    virtual int Difficulty() const = 0;
    virtual void SetupLevelDifficulty(Engine::Vector2 fieldSize, const PatternContent& content) = 0;
};

class GameFieldControllerBase : public Engine::Component, public Core::LocatorMarks {
public:
    // Each fill adds this to the session progress.
    static constexpr float SessionProgressStep = 0.1f;

    bool IsTutorialLevel() const { return _isTutorialLevel; }
    void SetIsTutorialLevel(bool tutorial) { _isTutorialLevel = tutorial; }
    virtual bool CheatModeEnabled() const { return _cheatModeEnabled; }

    virtual const std::function<void()>& OnGameFieldLoadAction() const { return _onGameFieldLoadAction; }
    virtual void SetOnGameFieldLoadAction(std::function<void()> action) { _onGameFieldLoadAction = std::move(action); }

    // Binds the picture; false (logged) when it can't be shown.
    virtual bool Init(const std::shared_ptr<PatternContent>& content) = 0;
    virtual void SaveCurrentProgress() = 0;
    // The screen shows the picture no more (the completion popup replays it in a view of its
    // own): what only showing it needs may go.
    virtual void OnPictureHidden() {}
    virtual std::shared_ptr<Engine::Texture2D> TakeScreenShoot() = 0;
    // Adds SessionProgressStep to the session progress, then raises GameProgressChangeEvent.
    virtual void DoOnChangeProgress();
    virtual int GetLevelScore() const { return 0; }
    virtual float GetLevelSessionProgress() const { return _sessionProgress; }

    Engine::EventSource<>& GameProgressChangeEvent() { return _gameProgressChangeEvent; }

    // The handler's difficulty, 0 without one.
    int Dificulty() const { return _difficultyHandler ? _difficultyHandler->Difficulty() : 0; }
    // A component that implements ILevelDifficulty; forgotten when it is destroyed.
    void SetDifficultyHandler(Engine::Ref<ILevelDifficulty> handler) { _difficultyHandler = handler; }
    void BoosterActivation(bool active) { _isUseBooster = active; }
    bool GetUseBooster() const { return _isUseBooster; }
    void PlayerDoSomething() { DoOnChangeProgress(); }
    void SetupLevelDifficulty(Engine::Vector2 fieldSize, const PatternContent& content);

protected:
    GameFieldControllerBase() = default;

    bool _cheatModeEnabled = false;

private:
    Engine::Ref<ILevelDifficulty> _difficultyHandler;
    bool _isTutorialLevel = false;
    bool _isUseBooster = false;
    float _sessionProgress = 0.0f;
    std::function<void()> _onGameFieldLoadAction;
    Engine::EventSource<> _gameProgressChangeEvent;
};

}  // namespace Tintora::Coloring

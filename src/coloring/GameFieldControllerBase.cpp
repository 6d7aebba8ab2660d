/*
 * Counts session progress and forwards difficulty set-up to an optional handler.
 */
#include "coloring/GameFieldControllerBase.h"

namespace Tintora::Coloring {

void GameFieldControllerBase::DoOnChangeProgress() {
    // Added before the event is raised, so a listener reads the new progress.
    _sessionProgress += SessionProgressStep;
    _gameProgressChangeEvent.Raise();
}

void GameFieldControllerBase::SetupLevelDifficulty(Engine::Vector2 fieldSize, const PatternContent& content) {
    if (_difficultyHandler) _difficultyHandler->SetupLevelDifficulty(fieldSize, content);
}

}  // namespace Tintora::Coloring

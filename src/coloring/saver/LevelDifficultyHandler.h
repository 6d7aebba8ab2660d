#pragma once
// The difficulty of the open picture: a scene value. The colouring controller reads it as its
// difficulty and the play screen hands it to the rewards along the picture's progress. Its
// set-up leaves the scene value as it is; a field with its own rule overrides it.

#include "coloring/GameFieldControllerBase.h"
#include "engine/Component.h"

namespace Tintora::Coloring {

class LevelDifficultyHandler : public Engine::Component, public ILevelDifficulty {
public:
    int _difficulty = 0;

    int Difficult() const { return _difficulty; }
    int Difficulty() const override { return _difficulty; }
    void SetupLevelDifficulty(Engine::Vector2 /*fieldSize*/, const PatternContent& /*content*/) override {}
};

}  // namespace Tintora::Coloring

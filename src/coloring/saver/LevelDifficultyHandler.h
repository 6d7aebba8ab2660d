#pragma once
// The difficulty of the open picture: a scene value. The colouring controller reads it as its
// difficulty and the play screen hands it to the rewards along the picture's progress. Its two
// set-up hooks leave the scene value as it is; a field with its own rule overrides them.

#include "engine/Component.h"

namespace Tintora::ContentApp {
class Content;
}

namespace Tintora::Coloring {

class LevelDifficultyHandler : public Engine::Component {
public:
    int _difficulty = 0;

    int Difficult() const { return _difficulty; }

    virtual void SetupLevelDifficulty(int /*fieldWidth*/, int /*fieldHeight*/) {}
    virtual void SetupLevelDifficulty(const ContentApp::Content& /*content*/) {}
};

}  // namespace Tintora::Coloring

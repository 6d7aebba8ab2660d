#pragma once
// Small buttons and helpers of the play screen around the boosters.
// - LockedBoosterHintButton: a tap on a locked booster tells the player what unlocks it: the
//   pictures still to complete, else the progress of the picture to reach.
// - TutorialContentSkipButton: skips the current tutorial step, or the whole tutorial.
// - GamefieldShakeHandler: shakes the play field (randomly for a while, or by an animator
//   trigger named after the shake type).

#include <optional>
#include <string>

#include "core/constants/EnumNames.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/contracts/ITutorialContentService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/ButtonClickListener.h"

namespace Engine {
class Animator;
}

namespace Tintora::Coloring {
class TopPlateMessageHintViewHandler;
}

namespace Tintora::Booster {

class BoosterUnlockerHandler;

class LockedBoosterHintButton : public UI::ButtonClickListener {
public:
    static constexpr int NotRead = -100;

    Engine::Ref<Coloring::TopPlateMessageHintViewHandler> _hintView;
    Engine::Ref<BoosterUnlockerHandler> _boosterUnlocker;
    std::string _booster;
    // Keys of texts with one number argument.
    std::string _messageLevelKey;
    std::string _messagePercentKey;

    void OnButtonClick() override;

private:
    std::string Translate(const std::string& key, int value);

    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    bool _localisationLookedUp = false;
    // The completed pictures, read at the first click and kept for the button's life.
    int _completeLevel = NotRead;
};

class TutorialContentSkipButton : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(TutorialContentSkipButton, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_tutorialService))
public:
    std::string _tutrialId;
    bool _skipAll = false;

    void Start() override;
    void OnButtonClick() override;

private:
    Engine::Ref<Progression::ITutorialContentService> _tutorialService;
};

#define TINTORA_SHAKE_TYPE_MEMBERS(X) X(NormalShake, 0)
TINTORA_ENUM(ShakeType, TINTORA_SHAKE_TYPE_MEMBERS)

class GamefieldShakeHandler : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _anim;
    float _duration = 0.3f;
    float _magnitude = 0.1f;

    static GamefieldShakeHandler* Instance();

    // Random offsets of up to _magnitude every frame for _duration seconds, then back.
    void Shake();
    // The animator's trigger named after the type.
    void Shake(ShakeType type);

    void Awake() override;
    // A shake broken off puts the field back.
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine ShakeRoutine();

    // Where the field rests; kept while a shake runs, so a second shake comes back there too.
    std::optional<Engine::Vector3> _rest;
};

}  // namespace Tintora::Booster

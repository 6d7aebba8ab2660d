#pragma once
// The colouring progress of the open picture in whole percent (truncated): through the
// translation of its key with the percent as the one argument, or the bare number without a key
// or a localisation service.

#include <string>

#include "coloring/IGameFieldController.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::UI {
class UniversalText;
}

namespace Tintora::Coloring {

class ProgressPercentLabel : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ProgressPercentLabel, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_gameFieldController),
                            TINTORA_INJECT_PRIVATE(_localisationManager))
public:
    Engine::Ref<UI::UniversalText> _label;
    // May be empty.
    std::string _localizationID;

    void Start() override;
    void UpdatePercentLabel();

private:
    Engine::Ref<IGameFieldController> _gameFieldController;
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
};

}  // namespace Tintora::Coloring

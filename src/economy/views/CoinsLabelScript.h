#pragma once
// A label of the coins of a price id: the amount, or the translation of its text key with the
// amount at {0}. Hidden when the amount is 0 and so set, and while coins are off.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class CoinsLabelScript final : public Engine::Component {
public:
    // Scene settings.
    Engine::Ref<UI::UniversalText> _label;
    std::string _textID;
    std::string _coinsID;
    bool _hideIfNull = false;

    void Start() override;
    // Shows the coins of another id (at once when already started).
    void SetCoinsID(std::string id);

private:
    void Refresh();

    bool _started = false;
};

}  // namespace Tintora::Economy

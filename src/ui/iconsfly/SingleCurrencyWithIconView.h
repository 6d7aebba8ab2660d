#pragma once
// Shows one currency amount: a count label and the currency's big icon, loaded by address
// through the IconLoader on the icon holder. Views that list a reward or a price place it in
// their template and call Init. Failures are logged; the count is shown in any case.

#include "core/contracts/CurrencyReward.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Tintora::UI {

class SingleCurrencyWithIconView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> _countText;
    // The object that carries the IconLoader.
    Engine::Ref<Engine::SceneObject> _iconParent;

    void Init(const Economy::CurrencyReward& currencyReward);
};

}  // namespace Tintora::UI

#pragma once
// Named parameter values beside a LocalizedText: the label's translation has each parameter's
// placeholder replaced by its value.

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Tintora::UI {

struct ParamValue {
    std::string Name;
    std::string Value;
};

class LocalizedTextParams : public Engine::Component {
public:
    // Names are unique.
    std::vector<ParamValue> Params;

    // Replaces the value of that name or adds it; with localize the label is translated again.
    void SetParameterValue(const std::string& name, std::string value, bool localize = true);
    // Name to value, in list order.
    std::map<std::string, std::string> ToMap() const;
};

}  // namespace Tintora::UI

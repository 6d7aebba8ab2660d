#pragma once
// Named parameter values beside a LocalizedText: the label's translation has each parameter's
// placeholder ("{[NAME]}") replaced by its value, each time the label applies its key.

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::UI {

class LocalizedText;

struct ParamValue {
    std::string Name;
    std::string Value;
};

class LocalizedTextParams : public Engine::Component {
public:
    // Set on the template and by SetParameterValue; names are unique.
    std::vector<ParamValue> _Params;

    // Finds the LocalizedText on the same object.
    void Init();
    // Every entry of that name (exact comparison) takes the value; without one, an entry is
    // appended. With localize, the label (when there is one) applies its key again.
    void SetParameterValue(const std::string& ParamName, const std::string& ParamValue, bool localize = true);
    // Name to value, in list order.
    std::map<std::string, std::string> ToMap() const;

private:
    Engine::Ref<LocalizedText> _localizedText;
    bool _isInited = false;
};

}  // namespace Tintora::UI

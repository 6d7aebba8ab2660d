/*
 * Stores named values for the label beside it and has the label apply its key again, which reads
 * them back through ToMap. The value is therefore stored before the label is updated.
 */
#include "ui/text/LocalizedTextParams.h"

#include "ui/text/LocalizedText.h"

namespace Tintora::UI {

void LocalizedTextParams::Init() {
    _localizedText = GetComponent<LocalizedText>();
    _isInited = true;
}

void LocalizedTextParams::SetParameterValue(const std::string& ParamName, const std::string& ParamValue,
                                            bool localize) {
    if (!_isInited) Init();
    bool found = false;
    for (UI::ParamValue& param : _Params) {
        if (param.Name != ParamName) continue;
        param.Value = ParamValue;
        found = true;
    }
    if (!found) _Params.push_back({ParamName, ParamValue});
    // Passing false lets a caller set several values and refresh the label once, with the last.
    if (!localize) return;
    if (LocalizedText* label = _localizedText.Get()) label->UpdateText();
}

std::map<std::string, std::string> LocalizedTextParams::ToMap() const {
    std::map<std::string, std::string> map;
    // Should the list hold a name twice, the later value wins.
    for (const ParamValue& param : _Params) map[param.Name] = param.Value;
    return map;
}

}  // namespace Tintora::UI

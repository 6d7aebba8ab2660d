#pragma once
// The callbacks of the editor's long runs (packing, uploading): progress with a fraction 0..1
// and a text, complete, and fail with a message and, when there is one, the colour at fault
// (the error popup shows it as a swatch). Each may be empty.

#include <functional>
#include <optional>
#include <string>

#include "engine/Color.h"

namespace Tintora::Tools::Editor {

struct EditorRunCallbacks {
    std::function<void(float, const std::string&)> progress;
    std::function<void()> complete;
    std::function<void(const std::string&, std::optional<Engine::Color32>)> fail;
};

}  // namespace Tintora::Tools::Editor

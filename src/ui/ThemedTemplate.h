#pragma once
// A list's cell template chosen by theme. A part marked as a themed template (ThemedParts.h)
// carries one when the run has themes: the list asks it for the address of the template to make
// its cells from, and follows its notice when a theme change chose another template. Without one
// the list keeps its built cell.

#include <string>

#include "engine/EventSource.h"

namespace Tintora::UI {

class IThemedTemplate {
public:
    virtual ~IThemedTemplate() = default;
    // The template's address for the active theme (its default when the theme has none).
    virtual const std::string& GetTemplateByCurrentSkin() = 0;
    // Raised when a theme change chose a template other than the one last given.
    virtual Engine::EventSource<>& TemplateChangedEvent() = 0;
};

}  // namespace Tintora::UI

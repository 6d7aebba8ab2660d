#pragma once
// The colouring controller as the palette, the boosters and the hidden overlay reach it: the
// active colour, colour completion and protection, and the picture's shown event. Colour
// indices are positions in the picture's palette; a red key is colour index + RedMin.

#include <functional>

#include "core/services/ServiceType.h"
#include "engine/Color.h"
#include "engine/EventSource.h"

namespace Tintora::Coloring {

class IColoringGameFieldController {
    TINTORA_BINDABLE(Tintora::Coloring::IColoringGameFieldController)
public:
    virtual ~IColoringGameFieldController() = default;

    virtual bool CheatModeEnabled() const = 0;
    // The active colour's red key, -1 for none.
    virtual int ActiveColorKey() const = 0;
    // Selects the colour of that index.
    virtual void SetActiveColorKey(int activeColorKey) = 0;
    // Raises OnClickColorView with the colour index.
    virtual void ClickColorView(int activeColorKey) = 0;
    virtual void OnCompleteColor(int colorIndex) = 0;
    // No active colour.
    virtual void UnSetActiveColor() = 0;
    virtual void SetColorPreview(bool preview) = 0;
    virtual void SetPreviewColor(Engine::Color color) = 0;
    // Called once when the picture has been shown.
    virtual const std::function<void()>& OnGameFieldLoadAction() const = 0;
    virtual void SetOnGameFieldLoadAction(std::function<void()> action) = 0;
    virtual float GetProgress() const = 0;
    virtual bool IsProtectColor(int colorIndex) const = 0;

    virtual Engine::EventSource<int>& OnClickColorView() = 0;
    virtual Engine::EventSource<int>& SetActiveColor() = 0;
    virtual Engine::EventSource<int>& OnProtectColor() = 0;
};

}  // namespace Tintora::Coloring

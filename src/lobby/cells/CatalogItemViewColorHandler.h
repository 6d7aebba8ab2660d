#pragma once
// The grey filter of a catalogue cell: a grey material on the preview (and an optional overlay)
// while the picture is not started on the device and either the catalogue's black-and-white
// preview option is on or the cell marks the picture black-and-white (a daily picture whose day
// has not come).

#include <memory>

#include "content/catalog/IContentCatalogService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Material;
}
namespace Engine::UI {
class Graphic;
}

namespace Tintora::Lobby {

class CatalogItemViewColorHandler : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(CatalogItemViewColorHandler, Core::LocatorMarks, TINTORA_INJECT(_catalog))
public:
    Engine::Ref<Engine::UI::Graphic> _contentPreview;
    std::shared_ptr<Engine::Material> _contentPreviewGray;
    Engine::Ref<Engine::SceneObject> _contentPreviewOver;

    void Awake() override;

    // Mode off turns the filter off; mode on turns it on when the catalogue's option or the
    // picture's own mark asks for it.
    virtual void Refresh(bool blackWhiteModeOn);
    bool ItsBlackWhitePicture() const { return _itsBlackWhitePicture; }
    void SetItsBlackWhitePicture(bool value);
    bool FilterEnabled() const { return _filterEnabled; }
    // Only a change acts: on puts the grey material on the preview and shows the overlay.
    void SetFilterEnabled(bool value);

protected:
    Engine::Ref<ContentApp::IContentCatalogService> _catalog;

private:
    bool _itsBlackWhitePicture = false;
    bool _blackWhitePreview = false;
    bool _filterEnabled = false;
    bool _blackWhiteModeOn = false;
};

}  // namespace Tintora::Lobby

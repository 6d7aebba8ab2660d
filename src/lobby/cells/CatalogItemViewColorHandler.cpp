/*
 * Decides whether a cell's preview is grey from the mode given to Refresh, the catalogue option
 * read in Awake and the picture's own mark; Refresh and SetItsBlackWhitePicture both act through
 * SetFilterEnabled.
 */
#include "lobby/cells/CatalogItemViewColorHandler.h"

#include "core/services/ServiceLocator.h"
#include "engine/ui/Graphic.h"

namespace Tintora::Lobby {

void CatalogItemViewColorHandler::Awake() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    const ContentApp::IContentCatalogService* catalog = _catalog.Get();
    _blackWhitePreview = catalog && catalog->BlackWhitePreview();
    // Hidden directly because _filterEnabled starts false: SetFilterEnabled(false) would return
    // early and leave an overlay that is active in the scene showing.
    if (Engine::SceneObject* over = _contentPreviewOver.Get()) over->SetActive(false);
    Refresh(_blackWhitePreview);
}

void CatalogItemViewColorHandler::Refresh(bool blackWhiteModeOn) {
    if (!blackWhiteModeOn) {
        SetFilterEnabled(false);
    } else if (_blackWhitePreview || _itsBlackWhitePicture) {
        SetFilterEnabled(true);
    }
    _blackWhiteModeOn = blackWhiteModeOn;
}

void CatalogItemViewColorHandler::SetItsBlackWhitePicture(bool value) {
    _itsBlackWhitePicture = value;
    if (!value) {
        // Clearing the mark keeps the grey while the mode is on and the catalogue option alone
        // still asks for it.
        if (!(_blackWhiteModeOn && _blackWhitePreview)) SetFilterEnabled(false);
    } else if (_blackWhiteModeOn && !_blackWhitePreview) {
        SetFilterEnabled(true);
    }
}

void CatalogItemViewColorHandler::SetFilterEnabled(bool value) {
    if (value == _filterEnabled) return;
    _filterEnabled = value;
    if (Engine::UI::Graphic* preview = _contentPreview.Get()) preview->SetMaterial(value ? _contentPreviewGray : nullptr);
    if (Engine::SceneObject* over = _contentPreviewOver.Get()) over->SetActive(value);
}

}  // namespace Tintora::Lobby

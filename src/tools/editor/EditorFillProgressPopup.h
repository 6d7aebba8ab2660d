#pragma once
// The editor's fill-progress popup (POPUP PopupFillProgress): its show data is a picture ID, of a
// picture that the editor has loaded. It loads that picture through the content load service
// (the load answers the shared instance) and shows its image (what was coloured of it, else its
// key texture), its fill progress as the game counts it ("Filled: {0:F2}%", finished colours over
// all colours, with a bar), the coloured and all segments, and one swatch a colour (the first
// MaxSwatches) with the colour's coloured and all segments. The popup holds one reference on the
// picture from its load until it goes; its close button closes it.

#include <any>
#include <string>

#include "content/IContentLoadService.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/Popup.h"

namespace Engine {
class Prefabs;
}

namespace Tintora::Coloring {
class Pattern;
}

namespace Tintora::Tools::Editor {

class EditorFillProgressPopup final : public UI::Popup {
public:
    static constexpr const char* ProgressFormat = "Filled: {0:F2}%";
    static constexpr const char* SegmentsFormat = "Segments coloured: {0} / {1}";
    static constexpr const char* ColorsFormat = "Colours: {0}";
    static constexpr const char* SwatchFormat = "{0}/{1}";
    static constexpr int MaxSwatches = 30;
    static constexpr int SwatchColumns = 6;

    Engine::Ref<Engine::UI::Text> _titleText;
    Engine::Ref<Engine::UI::RawImage> _pictureImage;
    Engine::Ref<Engine::UI::Image> _progressImage;
    Engine::Ref<Engine::UI::Text> _progressText;
    Engine::Ref<Engine::UI::Text> _segmentsText;
    Engine::Ref<Engine::UI::Text> _colorsText;
    // One swatch a colour is made under it.
    Engine::Ref<Engine::SceneObject> _swatches;
    Engine::Ref<Engine::UI::Button> _closeButton;
    // Found in the service locator at the show when left empty.
    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;

    // data: [picture ID]; without an ID the popup shows nothing of a picture (an error says so).
    void Show(const std::any& data) override;
    void Start() override;
    void OnDestroy() override;

    // Fills the figures, the image and the swatches from the picture.
    void ShowPicture(const Coloring::Pattern& pattern);
    const std::string& PictureID() const { return _pictureID; }

private:
    Engine::Task<void> LoadPicture();
    void AddSwatch(Engine::SceneObject& container, Engine::Color32 color, int coloured, int all, int index);

    std::string _pictureID;
    bool _holdsReference = false;
    Engine::UI::ListenerId _closeListener = 0;
};

// Registers the popup's template at "Popups/PopupFillProgress".
void RegisterEditorFillProgressPopupPrefab(Engine::Prefabs& prefabs);

}  // namespace Tintora::Tools::Editor

#pragma once
// The popup the back key opens on an unfinished picture (POPUP PopupContentExit): how much of the
// picture is done, an icon, and two ways out: back to the picture, or leave to the lobby. Leaving
// asks the screen service to close the play screen, which lets it go because this popup is still
// showing, and then closes the popup.
//
// IconPopupContentExit shows one of its icons at random when enabled, never the one shown the
// last time (its index is kept in the preferences under "SaveIconNum").

#include <any>
#include <string>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "ui/IconLoader.h"
#include "ui/popups/Popup.h"
#include "ui/screens/IScreenService.h"
#include "ui/text/UniversalText.h"

namespace Engine {
class Random;
}

namespace Tintora::Coloring {

class PopupContentExit : public UI::Popup, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(PopupContentExit, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_screenService),
                            TINTORA_INJECT_PRIVATE(_localisationManager))
public:
    static constexpr const char* ICON_ADRESS = "PopupContentExit/Icon";

    // ---- scene values ----
    Engine::Ref<Engine::UI::Button> _backToContentBttn;
    Engine::Ref<Engine::UI::Button> _closeBttn;
    Engine::Ref<Engine::UI::Button> _goToLobbyBttn;
    // The key of the percent text: a format with one argument, the whole percent.
    std::string _percentLabelText;
    Engine::Ref<UI::UniversalText> _percentLabelTmp;
    Engine::Ref<UI::IconLoader> _iconParent;

    // data: [progress 0..1 (float)].
    void Show(const std::any& data) override;
    void Start() override;
    void OnDestroy() override;

    // Back to the picture: the popup closes, the play screen stays.
    void OnClickBack();
    // Leave: the play screen closes, then the popup.
    void OnClickGoToLobby();

private:
    void ShowProgress(float progress);

    Engine::Ref<UI::IScreenService> _screenService;
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    Engine::UI::ListenerId _backListener = 0;
    Engine::UI::ListenerId _closeListener = 0;
    Engine::UI::ListenerId _lobbyListener = 0;
};

class IconPopupContentExit : public Engine::Component {
public:
    static constexpr const char* _saveIconNum = "SaveIconNum";

    std::vector<Engine::Ref<Engine::SceneObject>> _icons;

    void OnEnable() override;

    // The index of the icon to show among count icons when lastShown was shown the last time:
    // any index but lastShown, uniformly; any index at all when lastShown is outside the range.
    static int ChooseIcon(int count, int lastShown, Engine::Random& random);
};

}  // namespace Tintora::Coloring

#pragma once
// The confirmation popup that sells something for coins: a picture, an album, a picture of an
// album or a coin pack. The content unlocker and the coin-pack buttons show it and call Init from
// their init callback. Buying checks the price with the coins service and spends it there; with
// too few coins the shop popup opens over this one (a coin pack priced by ID does nothing). After
// a purchase the caller's success action runs and the popup closes.
//
// A picture's preview loads on the frame loop and fades in; a newer load cancels an older one,
// and a preview that arrives for another picture, or once the image is gone, is dropped.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/IPopupBuyForCoins.h"
#include "core/files/IFilesLoader.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "ui/popups/GenericPopups.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {
class FrameHandler;
}

namespace Tintora::ContentApp {
struct ContentInfo;
}

namespace Tintora::Economy {

class PopupBuyForCoins : public UI::ButtonsPopup, public IPopupBuyForCoins {
public:
    // The album title shown for a hidden album, whatever its own title.
    static constexpr const char* HiddenAlbumTitle = "HiddenAlbumTitle";
    // A preview this opaque is shown fully opaque at once.
    static constexpr float FadeSnapAlpha = 0.95f;
    // The preview's alpha rises by this much per unscaled second (of what is left to opaque).
    static constexpr float FadeSpeed = 4.0f;

    Engine::Ref<UI::UniversalText> _titleText;
    Engine::Ref<UI::UniversalText> _costLabel;
    Engine::Ref<Engine::SceneObject> _itemsBG;
    Engine::Ref<Engine::SceneObject> _patternBG;
    Engine::Ref<Engine::SceneObject> _loadingVisual;
    Engine::Ref<Engine::UI::RawImage> _pattern;
    // The album's title: the title id it shows.
    Engine::Ref<UI::UniversalText> _albumTitle;
    Engine::Ref<Engine::UI::Button> _buttonBuy;
    Engine::Ref<Engine::SceneObject> _twoButtons;
    Engine::Ref<Engine::UI::Button> _buttonBuySmall;
    Engine::Ref<Engine::UI::Button> _buttonAds;
    Engine::Ref<UI::FrameHandler> _frameHandler;

    void Init(const std::string& titleKey, const std::string& costType, std::function<void()> onBuySuccess,
              PopupContentType contentType, std::vector<std::any> data) override;

    void OnPressButtonBuy();
    void OnPressWatchAdd();
    // A rewarded ad at PLACE::CoinsMulty; its success closes the popup a moment later.
    void VievAds();
    void Closed();

    PopupContentType ContentType() const { return _contentType; }
    int Cost() const { return _cost; }
    bool IsHidden() const { return _isHidden; }
    // The album title id shown; empty for other kinds.
    const std::string& AlbumTitleID() const { return _albumTitleID; }
    // Shows a loaded preview at alpha 0 and fades it in to opaque white.
    void ShowPreview(Core::Files::TexturePtr texture);
    // The preview is fading in.
    bool IsFading() const { return _fading; }

    std::function<void()> OnWatchAddPress;
    std::function<void()> OnBuySuccess;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void ResetViews();
    void ShowPicture(const ContentApp::ContentInfo& content, bool hidden);
    void ShowAlbum(const std::vector<std::any>& data);
    void ShowAlbumTitle();
    void ShowPack(const std::vector<std::any>& data);
    void SetCostLabel(int cost);
    Engine::Task<void> LoadPreview(std::string contentID);
    void CancelPreviewLoad();
    // Asks for the shop over this popup.
    void OpenShop();
    void FinishPurchase();

    PopupContentType _contentType = PopupContentType::Pattern;
    REASON _buyReson = REASON::Buy;
    PLACE _buyPlace = PLACE::Lobby;
    std::string _costType;
    int _cost = 0;
    bool _isHidden = false;
    bool _fading = false;
    std::string _albumTitleID;
    Core::Files::CancellationSourcePtr _cancellationTokenSource;
    Engine::UI::ListenerId _buyListener = 0;
    Engine::UI::ListenerId _buySmallListener = 0;
    Engine::UI::ListenerId _adsListener = 0;
};

}  // namespace Tintora::Economy

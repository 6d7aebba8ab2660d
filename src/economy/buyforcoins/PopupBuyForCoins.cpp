#include "economy/buyforcoins/PopupBuyForCoins.h"

#include <utility>

#include "content/IContentLoadService.h"
#include "content/catalog/ContentInfo.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/IContentAlbumsService.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/buyforcoins/CoinShopOpener.h"
#include "economy/buyforcoins/CoinsPayment.h"
#include "economy/buyforcoins/RewardedAdClose.h"
#include "engine/LoopServices.h"
#include "ui/text/Translated.h"
#include "engine/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/time/Time.h"
#include "ui/layout/RectPositions.h"
#include "ui/widgets/Indicators.h"

namespace Tintora::Economy {
namespace {

using ContentApp::ContentInfo;

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
const T* DataAt(const std::vector<std::any>& data, size_t index) {
    return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
}

}  // namespace

void PopupBuyForCoins::Init(const std::string& titleKey, const std::string& costType, std::function<void()> onBuySuccess,
                            PopupContentType contentType, std::vector<std::any> data) {
    OnBuySuccess = std::move(onBuySuccess);
    BindButtons();
    _costType = costType;
    if (UI::UniversalText* title = _titleText.Get()) {
        const auto* localisation = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
        title->SetText(localisation ? localisation->GetTranslation(titleKey) : titleKey);
    }
    // Without a price id the price comes with the data (albums, packs).
    const auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    SetCostLabel(coins && !costType.empty() ? coins->GetCountCoins(costType) : 0);
    _contentType = contentType;
    ResetViews();
    switch (contentType) {
        case PopupContentType::Pattern:
            if (const auto* content = DataAt<ContentInfo>(data, 0)) ShowPicture(*content, content->IsHiddenPattern);
            break;
        case PopupContentType::Album:
            ShowAlbum(data);
            break;
        case PopupContentType::AlbumPattern:
            if (const auto* content = DataAt<ContentInfo>(data, 0)) {
                auto* albums = Core::ServiceLocator::Get<Progression::IContentAlbumsService>(true);
                const Progression::Album* album = albums ? albums->GetAlbumBuyContentId(content->ID) : nullptr;
                ShowPicture(*content, album ? album->IsHiddenAlbum : content->IsHiddenPattern);
            }
            break;
        case PopupContentType::Pack:
            ShowPack(data);
            break;
        default:
            // Nothing this popup can sell: the buy button stays hidden.
            return;
    }
    SetShown(_buttonBuy ? &_buttonBuy->GameObject() : nullptr, true);
}

void PopupBuyForCoins::BindButtons() {
    auto bind = [](Engine::UI::Button* button, Engine::UI::ListenerId& listener, std::function<void()> handler) {
        if (button) BindClick(*button, listener, std::move(handler));
    };
    bind(_buttonBuy.Get(), _buyListener, [this] { OnPressButtonBuy(); });
    bind(_buttonBuySmall.Get(), _buySmallListener, [this] { OnPressButtonBuy(); });
    bind(_buttonAds.Get(), _adsListener, [this] { OnPressWatchAdd(); });
}

void PopupBuyForCoins::ResetViews() {
    SetShown(_pattern ? &_pattern->GameObject() : nullptr, false);
    SetShown(_patternBG.Get(), false);
    SetShown(_buttonBuy ? &_buttonBuy->GameObject() : nullptr, false);
    SetShown(_twoButtons.Get(), false);
    SetShown(_itemsBG.Get(), false);
    _buyReson = REASON::Buy;
    _buyPlace = PLACE::Lobby;
    _albumTitleID.clear();
}

void PopupBuyForCoins::SetCostLabel(int cost) {
    if (UI::UniversalText* label = _costLabel.Get()) label->SetText(std::to_string(cost));
}

void PopupBuyForCoins::ShowPicture(const ContentInfo& content, bool hidden) {
    SetShown(_patternBG.Get(), true);
    if (UI::FrameHandler* frame = _frameHandler.Get()) frame->ShowFrameForContent(content.ID);
    _isHidden = hidden;
    LoadPreview(content.ID).Forget();
}

void PopupBuyForCoins::ShowAlbum(const std::vector<std::any>& data) {
    SetShown(_patternBG.Get(), true);
    if (const int* cost = DataAt<int>(data, 1)) _cost = *cost;
    if (const bool* hidden = DataAt<bool>(data, 2)) _isHidden = *hidden;
    SetCostLabel(_cost);
    const std::string* cover = DataAt<std::string>(data, 0);
    _albumTitleID = _isHidden ? HiddenAlbumTitle : (cover ? *cover : std::string());
    ShowAlbumTitle();
}

// The title id names a picture of the title, not a text: the label shows the text of that id
// when there is one (the hidden album's), and hides otherwise rather than show the id.
void PopupBuyForCoins::ShowAlbumTitle() {
    UI::UniversalText* title = _albumTitle.Get();
    if (!title) return;
    const std::optional<std::string> text = UI::TranslationOf(_albumTitleID);
    title->GameObject().SetActive(text.has_value());
    if (text) title->SetText(*text);
}

void PopupBuyForCoins::ShowPack(const std::vector<std::any>& data) {
    SetShown(_itemsBG.Get(), true);
    // The price is the pack's own whatever the template shows of its goods, so that the coins
    // checked and spent are never a default of 0.
    if (const int* cost = DataAt<int>(data, 1)) _cost = *cost;
    SetCostLabel(_cost);
}

void PopupBuyForCoins::CancelPreviewLoad() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

Engine::Task<void> PopupBuyForCoins::LoadPreview(std::string contentID) {
    if (!_pattern) co_return;
    CancelPreviewLoad();
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    _cancellationTokenSource = source;
    _pattern->SetTexture(nullptr);
    SetShown(_loadingVisual.Get(), true);
    SetShown(&_pattern->GameObject(), false);
    auto* service = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    if (!service) co_return;
    const Engine::Ref<PopupBuyForCoins> self = this;
    // Decoded at the size it is shown at: the stored previews are several times larger, and the
    // popup is still there while the picture it sells opens.
    const Engine::PixelSize shown = UI::ShownPixelSize(_pattern->GameObject());
    // Held in the frame: the load may resume this routine from inside its own completion.
    Engine::Task<Core::Files::TexturePtr> load = _isHidden ? service->LoadHiddenContentPreview(contentID, source, shown)
                                                           : service->LoadContentPreview(contentID, source, shown);
    Core::Files::TexturePtr texture = co_await load;
    // A preview for another picture, for a cancelled load or for an image that is gone is dropped.
    if (!texture || !self || !_pattern || source->IsCancellationRequested() || texture->Name() != contentID) {
        co_return;
    }
    ShowPreview(std::move(texture));
}

void PopupBuyForCoins::ShowPreview(Core::Files::TexturePtr texture) {
    Engine::UI::RawImage& image = *_pattern;
    image.SetTexture(std::move(texture));
    SetShown(&image.GameObject(), true);
    SetShown(_loadingVisual.Get(), false);
    image.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    _fading = true;
}

void PopupBuyForCoins::LateUpdate() {
    if (!_fading) return;
    Engine::UI::RawImage* image = _pattern.Get();
    if (!image) {
        _fading = false;
        return;
    }
    constexpr Engine::Color Opaque{1.0f, 1.0f, 1.0f, 1.0f};
    const float step = static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime()) * FadeSpeed;
    Engine::Color color = Engine::Color::LerpUnclamped(image->GetColor(), Opaque, step);
    if (color.a >= FadeSnapAlpha) {
        color = Opaque;
        _fading = false;
    }
    image->SetColor(color);
}

void PopupBuyForCoins::OnPressButtonBuy() {
    auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    if (!coins) return;
    if (!CoinsPayment::IsEnough(*coins, _costType, _cost)) {
        // A pack priced by its ID is sold only by its own button, which checks the coins first.
        if (_costType.empty() || _contentType != PopupContentType::Pack) OpenShop();
        return;
    }
    if (!CoinsPayment::Pay(*coins, _costType, _cost, _buyReson, _buyPlace)) return;
    FinishPurchase();
}

void PopupBuyForCoins::FinishPurchase() {
    if (OnBuySuccess) OnBuySuccess();
    Close();
}

void PopupBuyForCoins::OpenShop() { CoinShopOpener::OpenPopup(); }

void PopupBuyForCoins::OnPressWatchAdd() {
    if (OnWatchAddPress) OnWatchAddPress();
    Close();
}

void PopupBuyForCoins::VievAds() { RewardedAdClose::Show(*this); }

void PopupBuyForCoins::Closed() { RewardedAdClose::CloseCurrent(); }

void PopupBuyForCoins::OnDestroy() {
    CancelPreviewLoad();
    if (Engine::UI::RawImage* image = _pattern.Get()) image->SetTexture(nullptr);
    UI::Popup::OnDestroy();
}

}  // namespace Tintora::Economy

/*
 * Paints a UI image from the wallpaper service's colour and current texture. OnEnable subscribes,
 * sizes and tiles the image and paints it once; after that the change event repaints it through
 * SetTexture until OnDisable ends the subscription.
 */
#include "presentation/wallpapers/WallpaperHandler.h"

#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace Tintora::Presentation {

void WallpaperHandler::OnEnable() {
    _wallpaper = Core::ServiceLocator::Get<IWallpaper>();
    IWallpaper* wallpaper = _wallpaper.Get();
    Engine::UI::RawImage* image = _bgRaw.Get();
    if (!wallpaper || !wallpaper->EnableWallpaper()) {
        if (image) image->GameObject().SetActive(false);
        // Nothing was subscribed, so the ID stays 0 and OnDisable has nothing to remove.
        return;
    }
    const Engine::Ref<WallpaperHandler> self = this;
    _changeSubscription = wallpaper->OnChangeTexture().Subscribe([self](const std::string& id) {
        if (WallpaperHandler* handler = self.Get()) handler->SetTexture(id);
    });
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    // Measured only here, so a changed screen size counts from the next enable. On 1080 x 1920 the
    // side is _coef times 1920.
    const float side = WallpaperSquareSide(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()), _coef);
    if (Engine::SceneObject* rect = _rectTransform.Get()) rect->GetRectTransform().sizeDelta = {side, side};
    if (image) {
        image->GameObject().SetActive(true);
        image->SetUvRect({0.0f, 0.0f, WallpaperTileCount, WallpaperTileCount});
    }
    // Must follow the subscription, because this getter also applies the wallpaper again and the
    // event reports the end of that load.
    SetTexture(wallpaper->GetIDSaveWallpaper());
}

void WallpaperHandler::OnDisable() {
    if (IWallpaper* wallpaper = _wallpaper.Get(); wallpaper && _changeSubscription != 0) {
        wallpaper->OnChangeTexture().Unsubscribe(_changeSubscription);
    }
    _changeSubscription = 0;
}

void WallpaperHandler::SetTexture(const std::string& id) {
    Engine::UI::RawImage* image = _bgRaw.Get();
    IWallpaper* wallpaper = _wallpaper.Get();
    if (!image || !wallpaper) return;
    image->SetColor(wallpaper->GetWallpaperColorByID(id));
    image->SetTexture(wallpaper->GetSaveWallpaper());
}

}  // namespace Tintora::Presentation

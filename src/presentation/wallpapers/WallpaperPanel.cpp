/*
 * Fills a row with wallpaper cells and keeps their check marks in step with clicks. The panel
 * creates a cell from its template and calls Init, which starts the cell's own texture load and
 * returns the button the panel listens to. A click goes to the service and moves the mark without
 * waiting for the load. Cells and panel are held through Refs, so late loads and clicks find null
 * once they are gone.
 */
#include "presentation/wallpapers/WallpaperPanel.h"

#include "core/services/ServiceLocator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tintora::Presentation {

// The result is passed to the animator, so both names must match the "triggers" in the panel's
// controller.
const char* WallpaperTriggerName(WallpaperTrigger trigger) {
    return trigger == WallpaperTrigger::ShowTrigger ? "ShowTrigger" : "HideTrigger";
}

Engine::UI::Button* ItemViewWallpaper::Init(const std::string& id, bool isActive) {
    _id = id;
    ActiveCheck(isActive);
    // Init does not wait for the load, and its result is dropped.
    if (_image) InitAsync(this, id).Forget();
    return _button.Get();
}

void ItemViewWallpaper::ActiveCheck(bool active) {
    if (Engine::SceneObject* check = _ckeck.Get()) check->SetActive(active);
}

Engine::Task<bool> ItemViewWallpaper::InitAsync(Engine::Ref<ItemViewWallpaper> self, std::string id) {
    IWallpaper* service = Core::ServiceLocator::Get<IWallpaper>();
    if (!service) co_return false;
    if (Engine::UI::RawImage* image = self.Get()->_image.Get()) image->SetColor(service->GetWallpaperColorByID(id));
    WallpaperTexture texture = co_await service->GetWallpaperByID(id);
    // The cell may be gone after the wait, so it is fetched again through the Ref; a pointer taken
    // before the co_await must not be used here.
    ItemViewWallpaper* cell = self.Get();
    Engine::UI::RawImage* image = cell ? cell->_image.Get() : nullptr;
    // A plain colour or a failed load gives no texture, and the cell keeps the colour set before
    // the wait.
    if (!image || !texture) co_return false;
    image->SetTexture(std::move(texture));
    co_return true;
}

void WallpaperPanel::SetTrigger(WallpaperTrigger trigger) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(WallpaperTriggerName(trigger));
}

void WallpaperPanel::ShowPanel() {
    SetTrigger(WallpaperTrigger::ShowTrigger);
    // The cells are created once; later calls only set the trigger, even if the first one found no
    // service.
    if (_isInit) return;
    _wallpaperService = Core::ServiceLocator::Get<IWallpaper>();
    _isInit = true;
    IWallpaper* service = _wallpaperService.Get();
    if (!service) return;
    _wallpapers = service->GetAllWallpapers();
    for (const std::string& id : _wallpapers) CreateWallpaperItemView(id);
    // The cells came after the parent's layout was made.
    if (Engine::SceneObject* parent = _parent.Get()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void WallpaperPanel::HidePanel() { SetTrigger(WallpaperTrigger::HideTrigger); }

void WallpaperPanel::CreateWallpaperItemView(const std::string& id) {
    Engine::SceneObject* parent = _parent.Get();
    IWallpaper* service = _wallpaperService.Get();
    if (!parent || !_cellTemplate || !service) return;
    auto* cell = _cellTemplate(*parent).GetComponent<ItemViewWallpaper>();
    if (!cell) return;
    // Keyed by ID, so IDs must be unique for each cell's mark to follow the clicks.
    _wallpaperItems[id] = cell;
    // Each cell asks for the chosen ID, which applies the chosen wallpaper again.
    Engine::UI::Button* button = cell->Init(id, id == service->GetIDSaveWallpaper());
    if (!button) return;
    const Engine::Ref<WallpaperPanel> self = this;
    button->OnClick().AddListener([self, id] {
        if (WallpaperPanel* panel = self.Get()) panel->Click(id);
    });
}

void WallpaperPanel::Click(const std::string& id) {
    if (IWallpaper* service = _wallpaperService.Get()) service->SaveWallpaperByID(id);
    // Clears all marks before setting one, so the previous choice need not be known. An ID without
    // a cell leaves none checked.
    for (auto& [itemId, item] : _wallpaperItems) {
        if (ItemViewWallpaper* cell = item.Get()) cell->ActiveCheck(false);
    }
    const auto chosen = _wallpaperItems.find(id);
    if (chosen != _wallpaperItems.end()) {
        if (ItemViewWallpaper* cell = chosen->second.Get()) cell->ActiveCheck(true);
    }
}

}  // namespace Tintora::Presentation

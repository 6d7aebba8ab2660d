#pragma once
// ButtonNextLevel offers one more picture to colour: the first picture of the catalogue's
// next-level list not started on the device, else the first free picture not started; it hides
// its body when there is neither. The offer is fixed when the button starts. A tap reports
// "content_clicked" like a catalogue cell and asks the content unlocker to open the picture when
// the lobby screen shows next.
//
// PopupPatternSelection (POPUP PopupPatternSelection) places a frame over the tapped cell's
// rectangle (at most 512 x 512) and can zoom it; it closes itself when the colouring screen shows
// or a content load fails.

#include <any>
#include <string>

#include "content/IContentLoadService.h"
#include "content/catalog/ContentInfo.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/ButtonClickListener.h"
#include "ui/popups/Popup.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::Lobby {

class ButtonNextLevel : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ButtonNextLevel, Core::LocatorMarks, TINTORA_INJECT(_catalog))
public:
    static constexpr const char* ItemType = "NextLevel";
    static constexpr const char* Section = "All";
    static constexpr const char* PurchaseType = "Free";

    Engine::Ref<Engine::SceneObject> _body;

    void Start() override;
    void OnButtonClick() override;
    // The offered picture: the next-level picture, else a free one; "" (and the body hidden)
    // when there is none.
    std::string GetFreeLevels();
    const std::string& NextLevel() const { return _nextLevel; }

private:
    Engine::Ref<ContentApp::IContentCatalogService> _catalog;
    std::string _nextLevel;
};

struct DataPopupPatternSelection {
    const ContentApp::ContentInfo* Info = nullptr;
    std::string Category;
    Engine::Ref<Engine::SceneObject> StartRect;
    bool BuyContentWithDelay = false;
};

class PopupPatternSelection : public UI::Popup, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(PopupPatternSelection, Core::LocatorMarks, TINTORA_INJECT(_screenService),
                            TINTORA_INJECT(_contentLoadService))
public:
    Engine::Ref<Engine::SceneObject> _flyingObj;
    float _maxSize = 512.0f;
    float _zoom = 1.9f;
    float _zoomMax = 2.1f;
    float _zoomMaxTime = 1.0f;

    void Awake() override;
    void OnDestroy() override;
    void Show(const std::any& data) override;
    // The zoom sequence: to _zoomMax, then to _zoom, each over _zoomMaxTime seconds.
    Engine::Task<void> Complete();

private:
    void PlaceFrame();
    void ClosePopup(std::optional<SCREEN> screen);

    Engine::Ref<UI::IScreenService> _screenService;
    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    DataPopupPatternSelection _data;
    bool _eventsBinded = false;
    Engine::SubscriptionId _screenSubscription = 0;
    Engine::SubscriptionId _failedSubscription = 0;
};

}  // namespace Tintora::Lobby

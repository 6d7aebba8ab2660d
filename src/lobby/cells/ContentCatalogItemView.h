#pragma once
// The cell of one picture in the catalogue grids: its preview (a loading mark while it loads),
// a completed mark, a "new" mark, an open date, a rarity border, the badges of pictures locked
// by a rewarded ad or by coins, and a grey filter for pictures not started. A tap reports
// "content_clicked" and hands the picture to the content unlocker, which unlocks it if needed and
// opens it.
//
// Cells are recycled by the grids, so every binding recomputes every mark, and a preview that
// arrives for a picture the cell no longer shows (its texture is named after another picture) is
// destroyed at once. Preview textures are owned by the cell and go when it is disabled, rebound
// or destroyed, so only cells in view hold textures. A cell enabled again refreshes itself (later
// in the frame, so a recycled cell bound at once loads only its new picture). A preview is asked
// for at the size the cell shows it, so a large one decodes (off the main thread) at about that
// size.
//
// A picture ID that cannot name a folder is refused with one error log at the binding: the cell
// then shows its loading mark and asks nothing of the services.

#include <string>

#include "content/IContentLoadService.h"
#include "content/catalog/ContentInfo.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/IContentAlbumsService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Ref.h"
#include "engine/image/ImageCodecs.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Engine::UI {
class RawImage;
}

namespace Tintora::Lobby {

class CatalogItemViewColorHandler;

// The analytics event of a picture tap and its parameters.
inline constexpr const char* ContentClickedEvent = Analytics::Events::ContentClicked;
inline constexpr const char* ItemIdParameter = Analytics::Properties::ItemId;
inline constexpr const char* ItemTypeParameter = Analytics::Properties::ItemType;
inline constexpr const char* SectionParameter = Analytics::Properties::Section;
inline constexpr const char* PurchaseTypeParameter = Analytics::Properties::PurchaseType;
// The open-date format of daily pictures: month name and two-digit day.
inline constexpr const char* OpenDateFormat = "MMMM dd";

class ContentCatalogItemView : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentCatalogItemView, Core::LocatorMarks, TINTORA_INJECT(_contentLoadService),
                            TINTORA_INJECT(_contentCatalogService), TINTORA_INJECT(_analyticsManager),
                            TINTORA_INJECT(_contentUnlocker), TINTORA_INJECT(_storiesService),
                            TINTORA_INJECT(_albumsService))
public:
    static constexpr const char* LogPrefix = "ContentCatalogItemView : ";

    // ---- scene references (optional unless said) ----
    Engine::Ref<Engine::UI::RawImage> _contentPreview;
    Engine::Ref<Engine::SceneObject> _loadingVisual;    // required
    Engine::Ref<Engine::SceneObject> _completedVisual;  // required
    Engine::Ref<Engine::SceneObject> _blockedAdVisual;
    Engine::Ref<Engine::SceneObject> _blockedCurrencyVisual;
    Engine::Ref<UI::UniversalText> _blockedCurrencyPrice;
    Engine::Ref<CatalogItemViewColorHandler> _colorHandler;
    Engine::Ref<Engine::SceneObject> _openDateVisual;
    Engine::Ref<UI::UniversalText> _openDateText;
    Engine::Ref<Engine::SceneObject> _newVisual;
    Engine::Ref<Engine::SceneObject> _borderDefault;
    Engine::Ref<Engine::SceneObject> _borderSilver;
    Engine::Ref<Engine::SceneObject> _borderGold;

    // ---- settings ----
    bool _buyContentWithDelay = false;
    bool _isRefreshViewOnEnable = true;

    // Binds the cell to a picture and the ID of the page that shows it; a null entry destroys the
    // cell's object.
    void Init(const ContentApp::ContentInfo* itemData, std::string category);
    virtual void RefreshView();
    // A tap: ReportClick, then OpenBoundContent.
    void OnButtonClick() override;
    // Logs the tap and sends "content_clicked"; false when the cell shows no usable picture.
    bool ReportClick() const;
    // Hands the bound picture to the unlocker, which opens it (or asks for its price first).
    void OpenBoundContent() const;
    // Destroys the shown preview texture.
    void Clear();
    void ShowBorder(int border);
    void CheckType(int type) { ShowBorder(type); }

    const ContentApp::ContentInfo* BoundContent() const { return _contentInfo; }
    const std::string& Category() const { return _category; }
    const std::string& Section() const { return _section; }
    const std::string& ItemType() const { return _itemType; }
    const std::string& PurchaseType() const { return _purchaseType; }
    bool ContentComplete() const { return _contentComplete; }
    // The picture whose preview the cell waits for or shows.
    const std::string& CurrentPreviewID() const { return _currentPreviewImageURL; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    virtual void UpdateColorMaterial() {}
    // The open date of the bound picture with the reference day: "MMMM dd".
    std::string OpenDateText(int referenceDay) const;
    // The bound picture may be asked about (its ID can name a folder).
    bool HasUsableContent() const { return _contentInfo && _usable; }

    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::Ref<ContentApp::ContentUnlockerService> _contentUnlocker;
    Engine::Ref<Progression::IStoriesService> _storiesService;
    Engine::Ref<Progression::IContentAlbumsService> _albumsService;

    const ContentApp::ContentInfo* _contentInfo = nullptr;
    std::string _category;
    bool _contentComplete = false;
    Engine::Ref<Engine::SceneObject> _activeCompletedVisual;

private:
    void BindEvents();
    void UnbindEvents();
    void RefreshMarks();
    void RefreshOpenDate(bool started);
    void DefineSectionPattern();
    void CancelPreviewRequest();
    Engine::Task<void> LoadContentPreviewImage();
    static void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown);

    std::shared_ptr<Engine::CancellationTokenSource> _cancellationTokenSource;
    std::string _currentPreviewImageURL;
    bool _eventsBinded = false;
    bool _usable = false;
    bool _refreshWhenEnabled = false;
    std::string _section;
    std::string _itemType;
    std::string _purchaseType;
    Engine::Ref<ContentApp::IContentLoadService> _deletionSource;
    Engine::SubscriptionId _deletionSubscription = 0;
};

}  // namespace Tintora::Lobby

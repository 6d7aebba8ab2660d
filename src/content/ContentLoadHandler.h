#pragma once
// The last step between a tap on a catalogue entry that may be opened and the screen that shows
// it. ContentLoadHandler fixes the operations; ContentLoadHandlerNumbers is the handler of
// colour-by-number pictures: the fill-progress popup for a finished picture, the continue popup
// for a started one when so set, and otherwise the picture loaded through the content load
// service and shown on the colouring screen ("Screens/Coloring"), which takes over the load's
// reference and gives it back when it closes. The screen's data is the picture as a ContentPtr.
//
// The handler is a scene component; the content unlocker holds a reference to it. It finds the
// load service and the popups manager in the service locator when it is first activated. It
// tells the player of every load of the service that fails for want of its files, whoever asked
// for it: the connection-problem popup shows.

#include <functional>
#include <string>

#include "content/IContentLoadService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::ContentApp {

class ContentLoadHandler : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentLoadHandler, Core::LocatorMarks, TINTORA_INJECT(_contentLoadService),
                            TINTORA_INJECT(_popupsManager))
public:
    void Awake() override;
    void OnDestroy() override;

    // Starts LoadContentAsync and does not wait for it; the preview rectangle is not used.
    void LoadContent(std::string contentID, std::string category, Engine::Vector2 previewPos,
                     Engine::Vector2 previewSize);

    // Shows the content of a catalogue entry; the base does nothing.
    virtual Engine::Task<void> LoadContentAsync(std::string contentID, std::string category);
    // The preview image of a content id, decoded to cover shownSize when given (see
    // IContentLoadService::LoadContentPreview); the base gives null.
    virtual Engine::Task<TexturePtr> LoadContentPreviewTexture(std::string name, Engine::PixelSize shownSize);
    // The progress of a content id: -1.
    virtual Engine::Task<float> GetProgress(std::string name);

protected:
    Engine::Ref<IContentLoadService> _contentLoadService;
    Engine::Ref<UI::IPopupsManager> _popupsManager;

private:
    void ShowConnectionProblem();

    Engine::SubscriptionId _unreachableSubscription = 0;
};

// What the handler needs of the colouring core's picture class, which derives from Content.
struct PictureClass {
    // Makes the picture of an id for a load.
    ContentFactory Make;
    // Sets the catalogue category the picture was opened from.
    std::function<void(Content& picture, const std::string& category)> SetCategory;
};

class ContentLoadHandlerNumbers final : public ContentLoadHandler {
public:
    static constexpr const char* LogPrefix = "ContentCatalogItemViewColoring : LoadPattern : ";

    explicit ContentLoadHandlerNumbers(PictureClass pictureClass = {}, bool showPopupContinueColoring = false)
        : _showPopupContinueColoring(showPopupContinueColoring), _pictureClass(std::move(pictureClass)) {}

    Engine::Task<void> LoadContentAsync(std::string contentID, std::string category) override;
    Engine::Task<TexturePtr> LoadContentPreviewTexture(std::string name, Engine::PixelSize shownSize) override;

    // A started picture opens the continue popup instead of the colouring screen.
    bool _showPopupContinueColoring = false;

    // The picture class the handler loads pictures as (others that load pictures use the same).
    const PictureClass& GetPictureClass() const { return _pictureClass; }

private:
    void ShowColoringScreen(const ContentPtr& picture, const std::string& category);

    PictureClass _pictureClass;
    // The picture being loaded for the colouring screen; empty while none is.
    std::string _openingContentID;
};

}  // namespace Tintora::ContentApp

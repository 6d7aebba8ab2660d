/*
 * Decides what a tapped picture opens and hands a loaded picture on to the colouring screen.
 * LoadContent starts the LoadContentAsync coroutine, which asks the load service about the device
 * copy, then ends in a popup or in a load followed by ShowColoringScreen. The load brings one
 * counted reference, which goes to the screen or back through UnloadContent. Awake has to run
 * first, because it fills the service references the other methods use, and OnDestroy takes its
 * subscription back.
 */
#include "content/ContentLoadHandler.h"

#include <any>
#include <memory>

#include "core/constants/Constants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/tasks/Cancellation.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::ContentApp {
namespace {

using Engine::Log;

}  // namespace

void ContentLoadHandler::Awake() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    if (IContentLoadService* service = _contentLoadService.Get()) {
        // The callback captures this, so the subscription must not outlive the handler; its id is
        // kept for OnDestroy.
        _unreachableSubscription = service->ContentUnreachableEvent().Subscribe([this] { ShowConnectionProblem(); });
    }
}

void ContentLoadHandler::OnDestroy() {
    if (IContentLoadService* service = _contentLoadService.Get()) {
        service->ContentUnreachableEvent().Unsubscribe(_unreachableSubscription);
    }
    _unreachableSubscription = 0;
}

void ContentLoadHandler::ShowConnectionProblem() {
    UI::IPopupsManager* popups = _popupsManager.Get();
    if (!popups) {
        Log::Warning("ContentLoadHandler : no popups manager to show the connection problem", this);
        return;
    }
    // Started and not awaited, so the service raising the event is not held up by the popup.
    popups->ShowPopupAsync(POPUP::ConnectionProblem, UI::PopupShow::STACK).Forget();
}

void ContentLoadHandler::LoadContent(std::string contentID, std::string category, Engine::Vector2, Engine::Vector2) {
    // A virtual call: a derived handler's override runs. The strings are moved into its by-value
    // parameters, so they outlive this call.
    LoadContentAsync(std::move(contentID), std::move(category)).Forget();
}

Engine::Task<void> ContentLoadHandler::LoadContentAsync(std::string, std::string) { return Engine::Tasks::CompletedTask(); }

Engine::Task<TexturePtr> ContentLoadHandler::LoadContentPreviewTexture(std::string, Engine::PixelSize) {
    return Engine::Tasks::FromResult(TexturePtr());
}

Engine::Task<float> ContentLoadHandler::GetProgress(std::string) { return Engine::Tasks::FromResult(-1.0f); }

Engine::Task<void> ContentLoadHandlerNumbers::LoadContentAsync(std::string contentID, std::string category) {
    Log::Info(std::string(LogPrefix) + contentID, this);
    IContentLoadService* service = _contentLoadService.Get();
    if (!service) {
        Log::Warning(std::string(LogPrefix) + "there is no content load service to open " + contentID, this);
        co_return;
    }
    if (service->IsLocalContentExist(contentID)) {
        UI::IPopupsManager* popups = _popupsManager.Get();
        const bool finished = service->IsLocalContentCompleted(contentID);
        if (popups && finished) {
            // false: the picture was not just completed.
            Engine::Task<void> shown = popups->ShowPopupAsyncWithParams(
                POPUP::PopupFillProgress, UI::PopupShow::STACK, UI::PopupArgs{std::any(contentID), std::any(false)});
            co_await shown;
            co_return;
        }
        // With a popups manager, a finished picture has returned above, so this is a started one.
        // With the flag off it falls through to the load.
        if (popups && _showPopupContinueColoring) {
            Engine::Task<void> shown =
                popups->ShowPopupAsyncWithParams(POPUP::PopupContinueColoring, UI::PopupShow::STACK,
                                                 UI::PopupArgs{std::any(contentID), std::any(category)});
            co_await shown;
            co_return;
        }
        // Without a popups manager, a picture that should have had a popup is not opened in its
        // place. A started one with the flag off still loads.
        if (!popups && (finished || _showPopupContinueColoring)) {
            Log::Warning(std::string(LogPrefix) + "there is no popups manager to show " + contentID, this);
            co_return;
        }
    }
    if (!_pictureClass.Make) {
        Log::Error(std::string(LogPrefix) + "no picture class is set to load " + contentID, this);
        co_return;
    }
    // A second tap while a picture loads (a quick double tap) would open a second colouring
    // screen over the first; it is left out until the first has been handed to its screen.
    if (!_openingContentID.empty()) {
        Log::Info(std::string(LogPrefix) + contentID + " is left out: " + _openingContentID + " is still opening", this);
        co_return;
    }
    // Set after the last early return, so no return above leaves it set and blocks later taps.
    _openingContentID = contentID;
    // The coroutine may resume after the handler is destroyed; members are touched after the await
    // only if this reference still holds.
    const Engine::Ref<ContentLoadHandlerNumbers> self = this;
    Engine::Task<ContentPtr> load = service->LoadContentWithFactoryAsync(
        contentID, _pictureClass.Make, std::make_shared<Engine::CancellationTokenSource>(), std::string());
    ContentPtr picture;
    try {
        picture = co_await load;
    } catch (...) {
        // Without this, a load that throws would leave every later tap out.
        if (self) _openingContentID.clear();
        throw;
    }
    if (self) _openingContentID.clear();
    if (!picture) {
        // Logged without this, since the handler may be gone by now.
        Log::Error(std::string(LogPrefix) + "content " + contentID + " is null or not loaded. Can't init ColoringController");
        co_return;
    }
    if (!self) {
        // The handler went meanwhile: nobody takes the picture over.
        if (auto* still = Core::ServiceLocator::Get<IContentLoadService>(true)) still->UnloadContent(picture.get());
        co_return;
    }
    ShowColoringScreen(picture, category);
}

void ContentLoadHandlerNumbers::ShowColoringScreen(const ContentPtr& picture, const std::string& category) {
    // Set before the screen is requested, so the picture arrives there with its category.
    if (_pictureClass.SetCategory) _pictureClass.SetCategory(*picture, category);
    auto* screens = Core::ServiceLocator::Get<UI::IScreenService>();
    if (!screens) {
        // The screen would have taken the load's reference over; without it the reference goes back.
        if (IContentLoadService* service = _contentLoadService.Get()) service->UnloadContent(picture.get());
        return;
    }
    // The any holds a ContentPtr, and the screen must cast to exactly that type.
    screens->ShowScreenAsync(SCREEN::Coloring, std::any(picture), false, false);
}

Engine::Task<TexturePtr> ContentLoadHandlerNumbers::LoadContentPreviewTexture(std::string name, Engine::PixelSize shownSize) {
    IContentLoadService* service = _contentLoadService.Get();
    if (!service) return Engine::Tasks::FromResult(TexturePtr());
    return service->LoadContentPreview(std::move(name), std::make_shared<Engine::CancellationTokenSource>(), shownSize);
}

}  // namespace Tintora::ContentApp

/*
 * Loads the editor's current picture in a coroutine and hands it to the colouring controller.
 * OnEnable fills in the missing services and starts LoadPattern without waiting for it; OnDisable
 * reaches the running load through the shared cancellation source. After each wait the coroutine
 * checks that its component still exists before it uses a member again.
 */
#include "tools/editor/TestSceneManager.h"

#include "content/ContentAppConstants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskWaits.h"
#include "tools/editor/EditorRoot.h"

namespace Tintora::Tools::Editor {

std::string TestSceneManager::BasePath(bool isMobile, const std::string& packagedFolder) {
    return isMobile ? std::string() : "file://" + packagedFolder;
}

void TestSceneManager::OnEnable() {
    ResolveServices();
    LoadPattern().Forget();
}

void TestSceneManager::ResolveServices() {
    if (!_contentEditorService) {
        if (EditorRoot* root = EditorRoot::Find()) _contentEditorService = &root->Service();
    }
    if (!_contentLoadService) _contentLoadService = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    if (!_coloringController) _coloringController = Core::ServiceLocator::Get<Coloring::ColoringController>(true);
}

void TestSceneManager::OnDisable() {
    if (_cancellation) _cancellation->Cancel();
}

Engine::Task<void> TestSceneManager::LoadPattern() {
    // The scene may go (back to the edit scene) while the load runs: nothing of it is touched then.
    const Engine::Ref<TestSceneManager> self(this);
    co_await Engine::Tasks::EndOfFrame();
    if (!self) co_return;
    // Without a service the id stays empty; the load is then skipped and the run ends in the error
    // branch below.
    const std::string id = _contentEditorService ? _contentEditorService->CurrentContent() : std::string();
    _cancellation = std::make_shared<Engine::CancellationTokenSource>();
    const std::string basePath =
        BasePath(ContentEditorService::IsMobile(), ContentApp::ContentAppConstants::PackagedFolder());
    std::shared_ptr<Coloring::Pattern> pattern;
    if (ContentApp::IContentLoadService* loader = _contentLoadService.Get(); loader && !id.empty()) {
        const auto load = loader->LoadContentAsync<Coloring::Pattern>(id, _cancellation, basePath);
        pattern = co_await load;
    }
    // The id and the pattern live in the coroutine's own frame, but the controller and the
    // callback belong to the component, which may have gone during the load.
    if (!self) co_return;
    Coloring::ColoringController* controller = _coloringController.Get();
    if (!pattern || !controller) {
        Engine::Log::Error("TestSceneManager : LoadPattern : content " + Engine::SafePath::Printable(id) +
                           " is null or not loaded. Can't init ColoringController");
        co_return;
    }
    // A picture that Init refuses is not announced.
    if (controller->Init(pattern) && onPatternOpened) onPatternOpened(pattern);
}

}  // namespace Tintora::Tools::Editor

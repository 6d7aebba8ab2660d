#pragma once
// The test scene's manager: once enabled it loads the picture the editor works on
// (ContentEditorService::CurrentContent) through the content load service and opens it in the
// game's colouring controller, where it is played as in the game. The load goes from the usual
// places (empty base path: the device's content folder, then the content server) while the
// editor counts as mobile, else from the package root. A picture that does not load leaves the
// controller as it was, with an error log; the loader keeps a loaded picture. Leaving the scene
// while the load runs cancels it, and nothing of the gone scene is touched after.

#include <functional>
#include <memory>
#include <string>

#include "coloring/ColoringController.h"
#include "coloring/Pattern.h"
#include "content/IContentLoadService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "tools/editor/ContentEditorService.h"

namespace Engine {
class CancellationTokenSource;
}

namespace Tintora::Tools::Editor {

class TestSceneManager final : public Engine::Component {
public:
    // Each left null is found when the manager is enabled: the editor's service on its root, the
    // other two in the service locator.
    ContentEditorService* _contentEditorService = nullptr;
    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::Ref<Coloring::ColoringController> _coloringController;
    // After the controller took the picture (the scene's palette follows it).
    std::function<void(const std::shared_ptr<Coloring::Pattern>&)> onPatternOpened;

    void OnEnable() override;
    // Cancels a load under way.
    void OnDisable() override;
    Engine::Task<void> LoadPattern();

    // The base path of the load: empty for the usual places, else the package root as a file address.
    static std::string BasePath(bool isMobile, const std::string& packagedFolder);

private:
    void ResolveServices();

    std::shared_ptr<Engine::CancellationTokenSource> _cancellation;
};

}  // namespace Tintora::Tools::Editor

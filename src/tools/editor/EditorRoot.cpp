#include "tools/editor/EditorRoot.h"

#include <cstdlib>

#include "content/ContentAppConstants.h"
#include "content/ContentLoadService.h"
#include "core/files/FilesLoadService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneManager.h"
#include "presentation/components/EventComponents.h"
#include "tools/editor/EditorPopups.h"
#include "tools/editor/EditorScenes.h"
#include "tools/packager/ColoringContentPackager.h"

namespace Tintora::Tools::Editor {
namespace {

constexpr const char* PreviewImageName = "preview.png";

// The upload of the editor's runs, when TINTORA_FTP_URL and the login are set.
std::shared_ptr<Upload::IFtpLoadService> FtpFromEnvironment() {
    const char* url = std::getenv(FtpUrlVariable);
    if (!url || !*url) return nullptr;
    std::string error;
    std::optional<Upload::FtpLoaderConfig> config = Upload::FtpLoaderConfigFromEnvironment(url, error);
    if (!config) {
        Engine::Log::Error("EditorRoot : no upload: " + error);
        return nullptr;
    }
    return std::make_shared<Upload::FtpLoadService>(std::move(*config));
}

// A service of the editor's run on a child of the root, bound in the locator and loaded there
// (the editor has no start-up loader).
template <class T>
T& AddService(Engine::SceneObject& root, const char* name) {
    auto& service = root.CreateChild(name).AddComponent<T>();
    service.MarkAsLoadedByLoader();
    Core::ServiceLocator::BindServicesFromComponent(service);
    Core::ServiceLocator::ResolveServicesInComponent(service, true);
    return service;
}

}  // namespace

// The test scene plays packed pictures as the game loads them: the package root stands where the
// game's content server would.
void EditorRoot::AddContentServices() {
    const std::string packaged = ContentApp::ContentAppConstants::PackagedFolder();
    auto& files = AddService<Core::Files::FilesLoadService>(GameObject(), "FilesLoadService");
    files.SetCdnFolder(packaged);
    files.Load();
    auto& contents = AddService<ContentApp::ContentLoadService>(GameObject(), "ContentLoadService");
    contents.SetContentStorageFolder(packaged);
    contents.Load();
}

void EditorRoot::Awake() {
    AddContentServices();
    AddEditorPopupsLayer(GameObject());
    _packager = &GameObject().AddComponent<Packager::ColoringContentPackager>();
    _packager->SetFilesLoader(&_files);
    ContentEditorFolders folders{ContentApp::ContentAppConstants::ContentFolder(),
                                 ContentApp::ContentAppConstants::PackagedFolder()};
    // The root is kept across the editor's scenes, so its loader sees each load through.
    _sceneLoader = &GameObject().AddComponent<Presentation::SceneLoaderBehavior>();
    auto loadScene = [loader = Engine::Ref<Presentation::SceneLoaderBehavior>(*_sceneLoader)](const std::string& name) {
        Presentation::SceneLoaderBehavior* scenes = loader.Get();
        if (!scenes) return;
        scenes->_sceneToLoad = name;
        scenes->LoadScene();
    };
    _service = std::make_unique<ContentEditorService>(_packager, std::move(folders), std::move(loadScene),
                                                      FtpFromEnvironment(), PreviewImageName);
}

EditorRoot* EditorRoot::Find() {
    Engine::SceneObject* object = Engine::Find(ObjectName);
    return object ? object->GetComponent<EditorRoot>() : nullptr;
}

}  // namespace Tintora::Tools::Editor

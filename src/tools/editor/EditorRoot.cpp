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

void LoadScene(const std::string& name) {
    if (Engine::Loop* loop = Engine::Loop::Current()) loop->Scenes().LoadSceneByNameAsync(name);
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
    _service = std::make_unique<ContentEditorService>(_packager, std::move(folders), LoadScene, FtpFromEnvironment(),
                                                      PreviewImageName);
}

EditorRoot* EditorRoot::Find() {
    Engine::SceneObject* object = Engine::Find(ObjectName);
    return object ? object->GetComponent<EditorRoot>() : nullptr;
}

}  // namespace Tintora::Tools::Editor

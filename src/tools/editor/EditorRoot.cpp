#include "tools/editor/EditorRoot.h"

#include <cstdlib>

#include "content/ContentAppConstants.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneManager.h"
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

}  // namespace

void EditorRoot::Awake() {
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

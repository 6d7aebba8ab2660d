#pragma once
// The editor's root object, kept across its scenes: the source files, the packager and the
// service that drives it, the loader of its scenes, and the files and content load services of
// the test scene.

#include <memory>

#include "engine/Component.h"
#include "tools/editor/ContentEditorService.h"
#include "tools/packager/ColoringContentPackager.h"
#include "tools/packager/LocalSourceFiles.h"

namespace Tintora::Presentation {
class SceneLoaderBehavior;
}

namespace Tintora::Tools::Editor {

class EditorRoot final : public Engine::Component {
public:
    inline static constexpr const char* ObjectName = "ContentEditor";

    void Awake() override;
    ContentEditorService& Service() { return *_service; }
    Packager::ColoringContentPackager* Packager() { return _packager; }

    // The root of the running editor, or null outside it.
    static EditorRoot* Find();

private:
    void AddContentServices();

    Packager::LocalSourceFiles _files;
    Packager::ColoringContentPackager* _packager = nullptr;
    // Loads the editor's scenes by name.
    Presentation::SceneLoaderBehavior* _sceneLoader = nullptr;
    std::unique_ptr<ContentEditorService> _service;
};

}  // namespace Tintora::Tools::Editor

#pragma once
// The content editor's service: the list of source folders (one per picture address under the
// source root), the packager run over one or many of them with progress, the upload of their
// packages, and the switch between the tool scenes (catalogue, edit, test).
//
// A run goes address by address on the main thread between frames; the first failure ends it
// and reaches the fail callback as address + ":\n" + the message (later addresses are not
// touched and complete is not called). That holds for every failure: a refused address, a
// preparation that reports one or returns false, a package that could not be written, an
// exception from the packager or the upload.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "tools/editor/EditorRunCallbacks.h"
#include "tools/packager/IContentPackager.h"
#include "tools/upload/FtpLoadService.h"

namespace Engine {
class CancellationTokenSource;
}

namespace Tintora::Tools::Editor {

inline constexpr const char* MobileCatalogScene = "CatalogMobile";
inline constexpr const char* EditScene = "Edit";
inline constexpr const char* MobileTestScene = "PlayMobile";

struct ContentEditorFolders {
    std::string contentRoot;   // persistent data folder + "/Content"
    std::string packagedRoot;  // persistent data folder + "/Packaged"
};

class ContentEditorService {
public:
    using SceneLoader = std::function<void(const std::string& sceneName)>;

    // `packager` may be null: Load then fails. `ftp` may be null: uploads then fail with a message.
    ContentEditorService(Packager::IContentPackager* packager, ContentEditorFolders folders, SceneLoader loadScene,
                         std::shared_ptr<Upload::IFtpLoadService> ftp, std::string previewImageName);

    // Makes the folders, lists the content, initialises the packager and opens the catalogue
    // scene; false (logged) without a packager, and the service stays not loaded.
    bool Load();
    bool IsLoaded() const { return _loaded; }
    // The test scene loads pictures from the usual places.
    static constexpr bool IsMobile() { return true; }

    void RefreshContent();
    const std::vector<std::string>& ContentList() const { return _contentList; }
    std::string GetPreviewImage(const std::string& address) const;
    void SetCurrentContent(const std::string& address);
    const std::string& CurrentContent() const { return _currentContent; }

    void PackOneContent(const std::string& address, EditorRunCallbacks callbacks,
                        std::shared_ptr<Engine::CancellationTokenSource> cancellation);
    void PackAllContent(EditorRunCallbacks callbacks, std::shared_ptr<Engine::CancellationTokenSource> cancellation);
    // Starts the run and does not wait for it.
    void PackContent(std::vector<std::string> list, bool prepareOnly, EditorRunCallbacks callbacks,
                     std::shared_ptr<Engine::CancellationTokenSource> cancellation);
    Engine::Task<void> PrepareContentAsync(std::vector<std::string> list, bool prepareOnly, EditorRunCallbacks callbacks,
                                           std::shared_ptr<Engine::CancellationTokenSource> cancellation);
    Engine::Task<void> UploadPackagesToFtp(std::vector<std::string> list, EditorRunCallbacks callbacks);

    void ClearMemory();
    void SetDebugMode(bool debugMode);
    bool GetDebugMode() const;
    void LoadCatalogScene();
    void LoadEditScene();
    void LoadTestScene();

private:
    Engine::Task<bool> PrepareOne(const std::string& address, bool prepareOnly, size_t index, size_t count,
                                  const EditorRunCallbacks& callbacks,
                                  std::shared_ptr<Engine::CancellationTokenSource> cancellation);
    Engine::Task<bool> UploadOne(const std::string& address, size_t index, size_t count,
                                 const EditorRunCallbacks& callbacks);

    Packager::IContentPackager* _packager;
    ContentEditorFolders _folders;
    SceneLoader _loadScene;
    std::shared_ptr<Upload::IFtpLoadService> _ftp;
    std::string _previewImageName;
    std::vector<std::string> _contentList;
    std::string _currentContent;
    bool _loaded = false;
};

}  // namespace Tintora::Tools::Editor

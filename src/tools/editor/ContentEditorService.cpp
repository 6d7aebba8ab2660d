/*
 * Backs a content editor: it lists the content folders, packs one or all of them through the
 * packager, uploads packages over FTP and asks for scene changes. Load comes before packing, as it
 * fills the content list and initialises the packager. Packing and uploading have the same shape:
 * an outer coroutine walks a list in order, an inner one handles a single address and returns
 * whether it succeeded, and the first failure ends the run without the complete callback. Progress
 * and errors reach the caller through EditorRunCallbacks, whose functions may be unset.
 */
#include "tools/editor/ContentEditorService.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/text/Format.h"
#include "tools/packager/PackagerPaths.h"
#include "tools/upload/PackageUpload.h"
#include "tools/upload/UploadNames.h"

namespace Tintora::Tools::Editor {
namespace {

constexpr const char* PackProgressFormat = "{0}/{1}: {2}";
constexpr const char* UploadProgressFormat = "{0}/{1}: {2}: {3}";
constexpr const char* NoPackagerError = "ContentEditorService : Cant find IContentPackager on service ";
constexpr const char* FailedLoadingSuffix = ": FAILED loading";
constexpr const char* ServiceObjectName = "ContentEditorService";

// Logs the failure and tells the caller in one step. The coroutines return false right after it,
// which stops the list.
void Fail(const EditorRunCallbacks& callbacks, const std::string& address, const std::string& message,
          std::optional<Engine::Color32> color = std::nullopt) {
    Engine::Log::Error("ContentEditorService : " + Engine::SafePath::Printable(address) + ": " + message);
    if (callbacks.fail) callbacks.fail(address + ":\n" + message, color);
}

}  // namespace

// The packager is a plain pointer that this class does not delete, so it must outlive the service
// and its runs. It may be null, as may ftp; the methods that use them test for that.
ContentEditorService::ContentEditorService(Packager::IContentPackager* packager, ContentEditorFolders folders,
                                           SceneLoader loadScene, std::shared_ptr<Upload::IFtpLoadService> ftp,
                                           std::string previewImageName)
    : _packager(packager),
      _folders(std::move(folders)),
      _loadScene(std::move(loadScene)),
      _ftp(std::move(ftp)),
      _previewImageName(std::move(previewImageName)) {}

bool ContentEditorService::Load() {
    Engine::Log::Info("ContentEditorService : Load");
    for (const std::string& folder : {_folders.contentRoot, _folders.packagedRoot}) {
        // A folder that cannot be made is logged and does not stop the load.
        if (const auto made = Engine::Files::CreateDirectories(folder); !made.ok) Engine::Log::Error(made.error);
    }
    RefreshContent();
    // Tested after the content list is filled, so without a packager the list is still there
    // although Load returns false.
    if (!_packager) {
        Engine::Log::Error(std::string(NoPackagerError) + ServiceObjectName + FailedLoadingSuffix);
        return false;
    }
    _packager->Init();
    // Set before the scene is asked for, so the flag already holds while the scene loader runs.
    _loaded = true;
    LoadCatalogScene();
    return true;
}

void ContentEditorService::RefreshContent() {
    // Cleared first, so a failed listing leaves an empty list and not the old one.
    _contentList.clear();
    const auto folders = Engine::Files::ListDirectories(_folders.contentRoot);
    if (!folders.ok) {
        Engine::Log::Error("ContentEditorService : RefreshContent : " + folders.error);
        return;
    }
    // The last path segment alone serves as the address; GetPreviewImage joins it to the content
    // root again.
    for (const auto& folder : folders.value) _contentList.push_back(folder.filename().string());
}

// Only joins the path; whether the image exists is not tested.
std::string ContentEditorService::GetPreviewImage(const std::string& address) const {
    return _folders.contentRoot + "/" + address + "/" + _previewImageName;
}

void ContentEditorService::SetCurrentContent(const std::string& address) {
    Engine::Log::Info("ContentEditorService : SelectCurrentContent : " + Engine::SafePath::Printable(address));
    _currentContent = address;
}

void ContentEditorService::PackOneContent(const std::string& address, EditorRunCallbacks callbacks,
                                          std::shared_ptr<Engine::CancellationTokenSource> cancellation) {
    // The true is prepareOnly. The package is still written with it; the flag only leaves out the
    // ClearMemory call afterwards.
    PackContent({address}, true, std::move(callbacks), std::move(cancellation));
}

void ContentEditorService::PackAllContent(EditorRunCallbacks callbacks,
                                          std::shared_ptr<Engine::CancellationTokenSource> cancellation) {
    // The list is copied into the run, so a RefreshContent in the middle does not change what is
    // packed.
    PackContent(_contentList, false, std::move(callbacks), std::move(cancellation));
}

// Starts the run and returns without waiting for its end, which the caller learns of through the
// callbacks. The coroutine uses this object, so the service must live until then.
void ContentEditorService::PackContent(std::vector<std::string> list, bool prepareOnly, EditorRunCallbacks callbacks,
                                       std::shared_ptr<Engine::CancellationTokenSource> cancellation) {
    PrepareContentAsync(std::move(list), prepareOnly, std::move(callbacks), std::move(cancellation)).Forget();
}

// Takes its arguments by value because PackContent returns while the run may still be suspended;
// the copies live in the coroutine's frame. PrepareOne can then take references to them, as this
// frame waits for it. An empty list goes straight to complete.
Engine::Task<void> ContentEditorService::PrepareContentAsync(std::vector<std::string> list, bool prepareOnly,
                                                             EditorRunCallbacks callbacks,
                                                             std::shared_ptr<Engine::CancellationTokenSource> cancellation) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Each task is made before it is awaited: no temporary lives inside a co_await (Task.h).
        const auto one = PrepareOne(list[i], prepareOnly, i, list.size(), callbacks, cancellation);
        const bool packed = co_await one;
        if (!packed) co_return;
    }
    if (callbacks.complete) callbacks.complete();
}

Engine::Task<bool> ContentEditorService::PrepareOne(const std::string& address, bool prepareOnly, size_t index,
                                                    size_t count, const EditorRunCallbacks& callbacks,
                                                    std::shared_ptr<Engine::CancellationTokenSource> cancellation) {
    co_await Engine::Tasks::NextFrame();
    if (!_packager) {
        Fail(callbacks, address, "no content packager");
        co_return false;
    }
    if (const std::string problem = Packager::ContentAddressProblem(address); !problem.empty()) {
        Fail(callbacks, address, problem);
        co_return false;
    }
    // Set by the packager's error callback, which has passed the reason on already; the test after
    // the await then returns without a second message.
    bool failed = false;
    std::exception_ptr error;
    try {
        const Packager::ProgressCallback progress = [&callbacks, address, index, count](float value) {
            if (!callbacks.progress) return;
            // Spreads the items evenly over 0 to 1: the second of four at 0.5 gives (1 + 0.5) / 4
            // = 0.375, with a text that begins "2/4: ".
            const float fraction = (static_cast<float>(index) + value) / static_cast<float>(count);
            callbacks.progress(fraction, Engine::Format(PackProgressFormat, index + 1, count, address));
        };
        const Packager::PrepareErrorCallback fail = [&failed, &callbacks, address](const std::string& text,
                                                                                 std::optional<Engine::Color32> color) {
            failed = true;
            if (callbacks.fail) callbacks.fail(address + ":\n" + text, color);
        };
        // Both callbacks refer to this coroutine's locals and parameters, so the packager must not
        // call them after it has ended.
        const auto preparing = _packager->PrepareContent(address, cancellation, progress, fail);
        const bool prepared = co_await preparing;
        if (failed) co_return false;
        // Without this message, a false that came with no error callback would end the run with no
        // reason given.
        if (!prepared) {
            Fail(callbacks, address, "the preparation failed without a message");
            co_return false;
        }
        co_await Engine::Tasks::NextFrame();
        // Takes no address, so it has to follow the PrepareContent of the same item with no other
        // preparation in between.
        const auto packing = _packager->PackPreparedContent();
        const Engine::OperationResult written = co_await packing;
        if (!written.ok) {
            Fail(callbacks, address, written.error);
            co_return false;
        }
        // In a list run the packager's memory is cleared before the next item starts; a single
        // pack leaves that to a later ClearMemory call.
        if (!prepareOnly) _packager->ClearMemory();
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        Fail(callbacks, address, Upload::FailureMessage(error));
        co_return false;
    }
    co_return true;
}

// Hands the task to its caller, unlike PackContent, which lets its run go. The list and callbacks
// are copies, so they last as long as the coroutine that UploadOne refers back to.
Engine::Task<void> ContentEditorService::UploadPackagesToFtp(std::vector<std::string> list, EditorRunCallbacks callbacks) {
    for (size_t i = 0; i < list.size(); ++i) {
        const auto one = UploadOne(list[i], i, list.size(), callbacks);
        const bool uploaded = co_await one;
        if (!uploaded) co_return;
        co_await Engine::Tasks::NextFrame();
    }
    if (callbacks.complete) callbacks.complete();
}

Engine::Task<bool> ContentEditorService::UploadOne(const std::string& address, size_t index, size_t count,
                                                   const EditorRunCallbacks& callbacks) {
    co_await Engine::Tasks::NextFrame();
    // A missing FTP service is found only when an upload is tried, so the rest of the editor works
    // without one. The message names the variable for the FTP user.
    if (!_ftp) {
        Fail(callbacks, address, "no FTP upload is set up (" + std::string(Upload::FtpUserVariable) + ")");
        co_return false;
    }
    // Comes before the address is joined to the packaged root below.
    if (const std::string problem = Upload::UploadNameProblem(address); !problem.empty()) {
        Fail(callbacks, address, problem);
        co_return false;
    }
    std::exception_ptr error;
    try {
        const Upload::UploadProgressCallback progress = [&callbacks, address, index, count](float value,
                                                                                         const std::string& step) {
            if (!callbacks.progress) return;
            // The third of four items at 0.25 gives (2 + 0.25) / 4 = 0.5625, with a text that
            // begins "3/4: " and ends in the step.
            const float fraction = (static_cast<float>(index) + value) / static_cast<float>(count);
            callbacks.progress(fraction, Engine::Format(UploadProgressFormat, index + 1, count, address, step));
        };
        const auto uploading = Upload::UploadPackageToFtp(*_ftp, address, _folders.packagedRoot + "/" + address, progress);
        // There is no result to test: a failure arrives as an exception, is kept in error and is
        // reported after the handler.
        co_await uploading;
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        Fail(callbacks, address, Upload::FailureMessage(error));
        co_return false;
    }
    co_return true;
}

void ContentEditorService::ClearMemory() {
    if (_packager) _packager->ClearMemory();
}

void ContentEditorService::SetDebugMode(bool debugMode) {
    Engine::Log::Info(Engine::Format("ContentEditorService : SetDebugMode {0} )", debugMode));
    if (_packager) _packager->SetDebugMode(debugMode);
}

bool ContentEditorService::GetDebugMode() const {
    Engine::Log::Info("ContentEditorService : GetDebugMode )");
    // Without a packager the answer is false.
    return _packager && _packager->GetDebugMode();
}

void ContentEditorService::LoadCatalogScene() {
    Engine::Log::Info("ContentEditorService : LoadCatalogScene");
    // Without a scene loader the call is logged and does nothing more; the same holds for the two
    // scenes below.
    if (_loadScene) _loadScene(MobileCatalogScene);
}

void ContentEditorService::LoadEditScene() {
    Engine::Log::Info("ContentEditorService : LoadEditScene");
    if (_loadScene) _loadScene(EditScene);
}

void ContentEditorService::LoadTestScene() {
    Engine::Log::Info("ContentEditorService : LoadTestScene");
    if (_loadScene) _loadScene(MobileTestScene);
}

}  // namespace Tintora::Tools::Editor

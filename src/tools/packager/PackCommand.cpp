/*
 * Packs pictures from the command line by driving a ColoringContentPackager component inside an
 * engine loop. RunPack settles the data folder, checks the source folder, clears staging
 * leftovers, then hands the addresses one by one to PackOne. Preparing and packing return tasks,
 * and RunToEnd runs loop frames until a task completes, so each step ends before the next begins.
 * Trouble before the first picture sets the summary's error and ends the run; a picture that fails
 * is added to the failures and the next one is tried.
 */
#include "tools/packager/PackCommand.h"

#include <cmath>

#include "content/ContentAppConstants.h"
#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/text/Format.h"
#include "tools/packager/ColoringContentPackager.h"
#include "tools/packager/LocalSourceFiles.h"

namespace Tintora::Tools::Packager {
namespace {

// A task that never ends would keep the packer running for ever; no picture needs this many frames.
constexpr int MaxFramesPerStep = 1000000;
constexpr int ProgressPercentStep = 25;

// The task is checked before each frame, so one that is already complete costs no frame. False
// covers both a task still open after MaxFramesPerStep frames and one that completed without
// success; FailureText tells the two apart for a preparation.
template <class T>
bool RunToEnd(Engine::Loop& loop, const Engine::Task<T>& task) {
    for (int frame = 0; frame < MaxFramesPerStep && !task.IsCompleted(); ++frame) loop.RunFrame();
    return task.IsSucceeded();
}

std::string FailureText(const Engine::Task<bool>& task) {
    if (!task.IsCompleted()) return "the preparation did not end";
    return std::string("the preparation ended ") + Engine::TaskStatusName(task.Status());
}

std::vector<std::string> AllAddresses(const std::filesystem::path& contentFolder) {
    std::vector<std::string> addresses;
    for (const auto& folder : Engine::Files::ListDirectories(contentFolder).value) {
        addresses.push_back(folder.filename().string());
    }
    return addresses;
}

// One picture: prepare, pack, clear. Empty on success, else the message.
std::string PackOne(ColoringContentPackager& packager, Engine::Loop& loop, const std::string& address,
                    std::ostream& out) {
    std::string failure;
    // Starting one step below zero lets 0% through, as 0 is not below -25 + 25. After that a line
    // needs a rise of 25 over the last one shown, except that 100 is printed whatever came before:
    // 0, 10, 30, 50, 55, 100 prints 0, 30, 55, 100.
    int shownPercent = -ProgressPercentStep;
    ProgressCallback progress = [&](float value) {
        const int percent = static_cast<int>(std::floor(value * 100.0f));
        if (percent < shownPercent + ProgressPercentStep && percent < 100) return;
        shownPercent = percent;
        out << "  " << address << ": " << percent << "%\n" << std::flush;
    };
    PrepareErrorCallback error = [&](const std::string& message, std::optional<Engine::Color32>) { failure = message; };
    const Engine::Task<bool> preparation = packager.PrepareContent(address, nullptr, progress, error);
    const bool ran = RunToEnd(loop, preparation);
    // The result is read only when the task succeeded. A message from the error callback wins over
    // the general texts below.
    if (!ran || !preparation.Result()) {
        if (failure.empty()) failure = ran ? "the preparation failed" : FailureText(preparation);
        // Memory is cleared on this way out too, because the same packager goes on to the next
        // address.
        packager.ClearMemory();
        return failure;
    }
    const Engine::Task<Engine::OperationResult> packing = packager.PackPreparedContent();
    if (!RunToEnd(loop, packing)) failure = "the packing did not end";
    else if (!packing.Result().ok) failure = packing.Result().error;
    packager.ClearMemory();
    return failure;
}

}  // namespace

const char* PackUsage() { return "usage: pack --data-dir DIR [ADDRESS ...]"; }

ParsedPackOptions ParsePackOptions(const std::vector<std::string>& arguments) {
    PackCommandOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--data-dir") {
            if (i + 1 >= arguments.size()) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = arguments[++i];
        } else if (argument.starts_with("--")) {
            return {std::nullopt, "unknown option " + argument};
        } else {
            options.addresses.push_back(argument);
        }
    }
    if (options.dataDir.empty()) return {std::nullopt, "--data-dir is required"};
    return {options, {}};
}

PackSummary RunPack(const PackCommandOptions& options, Engine::Loop& loop, std::ostream& out) {
    PackSummary summary;
    // A refusal ends the run before the source folder is looked up or any leftovers are cleared.
    if (!Engine::PersistentFolder::Set(options.dataDir)) {
        summary.error = "the run already keeps its files in " + Engine::PersistentFolder::Root().string() +
                        ", not in " + options.dataDir.string();
        return summary;
    }
    const std::filesystem::path contentFolder = ContentApp::ContentAppConstants::ContentFolder();
    if (!Engine::Files::DirectoryExists(contentFolder)) {
        summary.error = "no source folder " + contentFolder.string();
        return summary;
    }
    if (const Engine::OperationResult cleared = ColoringContentPackager::ClearStagingLeftovers(); !cleared) {
        summary.error = "can't remove what an interrupted packing left: " + cleared.error;
        return summary;
    }
    const std::vector<std::string> addresses = options.addresses.empty() ? AllAddresses(contentFolder) : options.addresses;

    // The packager is given a pointer to this local, so files must outlive it. That holds because
    // the object is destroyed at the end of this function, before files goes out of scope.
    LocalSourceFiles files;
    Engine::SceneObject& object = loop.Scenes().ActiveScene().CreateObject("ContentPackager");
    auto& packager = object.AddComponent<ColoringContentPackager>();
    packager.SetFilesLoader(&files);
    packager.Init();
    for (size_t i = 0; i < addresses.size(); ++i) {
        const std::string& address = addresses[i];
        out << Engine::Format("[{0}/{1}] {2}", i + 1, addresses.size(), address) << "\n" << std::flush;
        // An empty string is the sign of success, so each address ends up either counted in packed
        // or listed in failures.
        const std::string failure = PackOne(packager, loop, address, out);
        if (failure.empty()) {
            ++summary.packed;
            out << "  " << address << ": packed\n" << std::flush;
        } else {
            summary.failures.push_back(address + ": " + failure);
            out << "  " << address << ": FAILED: " << failure << "\n" << std::flush;
        }
    }
    Engine::DestroyImmediate(object);
    return summary;
}

}  // namespace Tintora::Tools::Packager

/*
 * Opens the settings page either by a chain of platform bridge calls or by launching a program
 * found on the PATH. In the chain each reply is checked before the next step, and the first
 * failure ends it with the step's name and the bridge's error.
 */
#include "platform/notifications/NotificationSettings.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "platform/PlatformBridge.h"
#include "platform/UrlLauncher.h"

namespace Tintora::Core::Platform {
namespace {

// A reply with the error "denied" at step "setFlags" becomes "setFlags failed: denied".
Engine::OperationResult Failed(std::string_view step, const PlatformReply& reply) {
    return Engine::OperationResult::Failure(std::string(step) + " failed: " + reply.error);
}

// Whether the program is on the PATH.
bool OnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        // "/usr/bin::/bin" gives "/usr/bin", then an empty folder, which is skipped, then "/bin".
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        std::error_code error;
        // With the error code overload a folder that can't be looked into counts as no match
        // instead of throwing.
        if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / program, error)) return true;
        // The last folder has no colon after it. Without this break npos + 1 would wrap to 0,
        // nothing would be removed and the loop would never end.
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace

Engine::OperationResult AndroidAppNotificationSettings::Open() {
    IPlatformBridge& bridge = CurrentPlatformBridge();
    const std::shared_ptr<IPlatformObject> activity = bridge.CurrentActivity();
    if (!activity) return Engine::OperationResult::Failure("no current activity");
    const PlatformReply packageName = activity->Call("getPackageName", {});
    if (!packageName.Succeeded()) return Failed("getPackageName", packageName);
    // get_if gives null instead of throwing when the reply holds no string; the URI then gets an
    // empty name.
    const std::string* name = std::get_if<std::string>(&packageName.value);
    const std::unique_ptr<IPlatformClass> uriClass = bridge.FindClass(UriClass);
    // The arguments are the scheme, the scheme-specific part and the fragment, which a package URI
    // doesn't have.
    const PlatformReply uri =
        uriClass->CallStatic("fromParts", {std::string("package"), name ? *name : std::string(), std::monostate{}});
    if (!uri.Succeeded()) return Failed("Uri.fromParts", uri);
    const std::shared_ptr<IPlatformObject> intent =
        bridge.NewObject(IntentClass, {std::string(DetailsSettingsAction), uri.value});
    if (const PlatformReply added = intent->Call("addCategory", {std::string(DefaultCategory)}); !added.Succeeded()) {
        return Failed("addCategory", added);
    }
    if (const PlatformReply flagged = intent->Call("setFlags", {NewTaskFlag}); !flagged.Succeeded()) {
        return Failed("setFlags", flagged);
    }
    if (const PlatformReply started = activity->Call("startActivity", {intent}); !started.Succeeded()) {
        return Failed("startActivity", started);
    }
    return Engine::OperationResult::Success();
}

Engine::OperationResult DesktopNotificationSettings::Open() {
    // Looked up first, so a desktop without the program gets a plain reason and no launch is
    // tried.
    if (!OnPath(SettingsProgram)) {
        Engine::Log::Info("DesktopNotificationSettings: this desktop has no notification settings to open");
        return Engine::OperationResult::Failure("no notification settings on this desktop");
    }
    return UrlLauncherFactory::Launcher().Launch({SettingsProgram, SettingsPanel});
}

}  // namespace Tintora::Core::Platform

/*
 * Asks the current platform bridge for the runtime property on each call and keeps nothing between
 * calls.
 */
#include "platform/AndroidUtils.h"

#include "engine/Log.h"
#include "platform/PlatformBridge.h"

namespace Tintora::Core::Platform::AndroidUtils {

std::string GetArchitecture() {
    const std::unique_ptr<IPlatformClass> system = CurrentPlatformBridge().FindClass(SystemClassName);
    const PlatformReply reply = system->CallStatic(AndroidNames::GetPropertyMethod, {std::string(ArchitectureProperty)});
    if (!reply.Succeeded()) {
        Engine::Log::Error("AndroidUtils: reading os.arch failed: " + reply.error);
        return {};
    }
    const auto* text = std::get_if<std::string>(&reply.value);
    // A call can succeed without giving text, as for an unset property, so the held type is
    // checked first.
    return text ? *text : std::string();
}

// Matches both "aarch64" and "x86_64"; a failed read gives empty text and so false.
bool IsArch64() { return GetArchitecture().find("64") != std::string::npos; }

}  // namespace Tintora::Core::Platform::AndroidUtils

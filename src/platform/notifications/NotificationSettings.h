#pragma once
// Opens the place where the player switches the app's notifications on. On a phone that is the
// app's page in the system settings, reached through the platform bridge; on the desktop it is
// the desktop's notification settings when it has a program for them, else there is none.

#include "engine/OperationResult.h"

namespace Tintora::Core::Platform {

class INotificationSettings {
public:
    virtual ~INotificationSettings() = default;
    // Fails with the reason when the page could not be opened.
    virtual Engine::OperationResult Open() = 0;
};

// The Android steps: the current activity's package name, a "package:" URI of it, an intent for
// the app's details page in a new task, started by the activity. Every bridge object is released
// when the call ends; a failing call fails the whole.
class AndroidAppNotificationSettings final : public INotificationSettings {
public:
    static constexpr const char* UriClass = "android.net.Uri";
    static constexpr const char* IntentClass = "android.content.Intent";
    static constexpr const char* DetailsSettingsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";
    static constexpr const char* DefaultCategory = "android.intent.category.DEFAULT";
    static constexpr int NewTaskFlag = 0x10000000;

    Engine::OperationResult Open() override;
};

// The desktop's notification settings through the URL launcher, when a settings program is on
// the PATH ("gnome-control-center notifications"); otherwise an info line that there are none.
class DesktopNotificationSettings final : public INotificationSettings {
public:
    static constexpr const char* SettingsProgram = "gnome-control-center";
    static constexpr const char* SettingsPanel = "notifications";

    Engine::OperationResult Open() override;
};

}  // namespace Tintora::Core::Platform

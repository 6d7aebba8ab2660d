#pragma once
// The desktop's local notifications: a notification waits in the game for its delay, measured on
// the current clock's wall time, and is shown through the desktop sender once it is due (checked
// once a frame, after the Update calls, only while one waits). Cancel and ClearAll take away
// pending and shown ones alike.
//
// Nothing on a desktop shows a notification once the game has ended: what is still pending when
// the plug-in goes (the game quits) is dropped, with one line saying so.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/FramePhases.h"
#include "platform/notifications/ILocalNotificationsPlugin.h"
#include "platform/notifications/INotificationSender.h"

namespace Engine {
class Loop;
}

namespace Tintora::Core::Platform {

class DesktopLocalNotifications final : public ILocalNotificationsPlugin, private Engine::IFramePhaseHandler {
public:
    explicit DesktopLocalNotifications(std::shared_ptr<INotificationSender> sender);
    ~DesktopLocalNotifications() override;
    DesktopLocalNotifications(const DesktopLocalNotifications&) = delete;
    DesktopLocalNotifications& operator=(const DesktopLocalNotifications&) = delete;

    int Send(const LocalNotificationRequest& request) override;
    void Cancel(int id) override;
    void ClearAll() override;

    size_t PendingCount() const { return _pending.size(); }
    // Shows what is due now (the frame hook calls it).
    void ShowDue();

private:
    struct Pending {
        int id;
        int64_t dueUtcTicks;
        std::string title;
        std::string message;
    };
    struct Shown {
        int id;
        uint32_t serverId;
    };

    void OnFramePhase(Engine::FramePhase phase) override;
    void Hook();
    void Unhook();
    void CloseShown(int id);

    std::shared_ptr<INotificationSender> _sender;
    std::vector<Pending> _pending;
    std::vector<Shown> _shown;
    Engine::Loop* _hooked = nullptr;
};

}  // namespace Tintora::Core::Platform

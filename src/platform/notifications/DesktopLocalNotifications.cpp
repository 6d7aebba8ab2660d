/*
 * Keeps requests in _pending until their due time, passes them to the sender, and remembers the
 * server's ids in _shown so that they can be closed later. The frame hook drives this through
 * OnFramePhase and ShowDue. Send attaches it, and each method that can empty _pending detaches it
 * again.
 */
#include "platform/notifications/DesktopLocalNotifications.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"

namespace Tintora::Core::Platform {

DesktopLocalNotifications::DesktopLocalNotifications(std::shared_ptr<INotificationSender> sender)
    : _sender(std::move(sender)) {}

DesktopLocalNotifications::~DesktopLocalNotifications() {
    if (!_pending.empty()) {
        Engine::Log::Info(Engine::Format(
            "DesktopLocalNotifications: {0} notification(s) not due yet are dropped: nothing shows them once the game has ended",
            _pending.size()));
    }
    // The loop's hooks refer to this object, so they must go before it does. Notifications already
    // shown stay on the desktop.
    Unhook();
}

int DesktopLocalNotifications::Send(const LocalNotificationRequest& request) {
    if (request.id == 0) return 0;
    // A new request replaces an earlier one with the same id, whether waiting or shown, so an id
    // is pending at most once.
    Cancel(request.id);
    // A negative delay counts as none: at tick 1000, a delay of -50 is due at 1000 and one of 300
    // at 1300.
    const int64_t due = Engine::CurrentClock().UtcNowTicks() + std::max<int64_t>(request.delay.Ticks(), 0);
    _pending.push_back({request.id, due, request.title, request.message});
    Hook();
    return request.id;
}

void DesktopLocalNotifications::Cancel(int id) {
    std::erase_if(_pending, [id](const Pending& pending) { return pending.id == id; });
    CloseShown(id);
    if (_pending.empty()) Unhook();
}

void DesktopLocalNotifications::ClearAll() {
    _pending.clear();
    for (const Shown& shown : std::exchange(_shown, {})) _sender->Close(shown.serverId);
    Unhook();
}

void DesktopLocalNotifications::ShowDue() {
    const int64_t now = Engine::CurrentClock().UtcNowTicks();
    for (size_t i = 0; i < _pending.size();) {
        if (_pending[i].dueUtcTicks > now) {
            ++i;
            continue;
        }
        // Moved out before the erase, which would destroy it. The index stays put because the next
        // entry slides into its place: with A due and B waiting, B is at 0 once A is gone.
        const Pending due = std::move(_pending[i]);
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        // An id of 0 leaves nothing to close later, and the notification is not tried again.
        if (const uint32_t serverId = _sender->Show(due.title, due.message); serverId != 0) {
            _shown.push_back({due.id, serverId});
        }
    }
    if (_pending.empty()) Unhook();
}

void DesktopLocalNotifications::OnFramePhase(Engine::FramePhase) { ShowDue(); }

void DesktopLocalNotifications::CloseShown(int id) {
    for (size_t i = 0; i < _shown.size();) {
        if (_shown[i].id != id) {
            ++i;
            continue;
        }
        _sender->Close(_shown[i].serverId);
        _shown.erase(_shown.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DesktopLocalNotifications::Hook() {
    if (_hooked) return;
    // Without a current loop this stays null, and the entry waits for a direct ShowDue or a later
    // Send that finds a loop.
    _hooked = Engine::Loop::Current();
    if (_hooked) _hooked->Hooks().Add(Engine::FramePhase::Update, this);
}

void DesktopLocalNotifications::Unhook() {
    // A loop that has gone took its hooks with it.
    if (_hooked && Engine::Loop::Current() == _hooked) _hooked->Hooks().RemoveAll(this);
    // Cleared even when the loop has changed, so the next Hook attaches to the current one.
    _hooked = nullptr;
}

}  // namespace Tintora::Core::Platform

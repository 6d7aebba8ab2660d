/*
 * Makes up for subscribers that come late: a token handler gets the token while it subscribes, and
 * messages wait in _undelivered until the first message handler arrives. MessageFromJson builds
 * the messages that Deliver takes, and Token supplies the stored value for both token paths.
 */
#include "platform/notifications/DesktopFirebaseMessaging.h"

#include <utility>

#include "engine/Hash.h"
#include "engine/SecureRandom.h"
#include "engine/io/Preferences.h"
#include "engine/records/BoundedJson.h"

namespace Tintora::Core::Platform {
namespace {

constexpr size_t TokenBytes = 32;

std::string MakeToken() {
    uint8_t bytes[TokenBytes];
    Engine::SecureRandom::Fill(bytes);
    // Two hex digits per byte: 32 random bytes give a token of 64 characters.
    return Engine::Hash::ToHexLower(bytes);
}

}  // namespace

std::string DesktopFirebaseMessaging::Token() {
    std::string token = Engine::Preferences::GetString(TokenPreferenceKey);
    // An empty stored value counts as no token, and a new one replaces it.
    if (!token.empty()) return token;
    token = MakeToken();
    Engine::Preferences::SetString(TokenPreferenceKey, token);
    return token;
}

std::optional<PushMessage> DesktopFirebaseMessaging::MessageFromJson(std::string_view json, std::string& error) {
    nlohmann::json parsed;
    if (!Engine::BoundedJson::ParseText(json, parsed, error)) return std::nullopt;
    if (!parsed.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    PushMessage message{DesktopSender, {}};
    for (const auto& [key, value] : parsed.items()) {
        // One value of another type rejects the whole message: {"deeplink":"daily","n":1} fails on
        // 'n'. An empty object is accepted and gives a message without data.
        if (!value.is_string()) {
            error = "the value of '" + key + "' is not a text";
            return std::nullopt;
        }
        message.data.emplace(key, value.get<std::string>());
    }
    return message;
}

Engine::SubscriptionId DesktopFirebaseMessaging::SubscribeTokenReceived(std::function<void(const std::string&)> handler) {
    if (!handler) return 0;
    // Called before the handler is moved into the event source, as it would be empty afterwards.
    if (_registrationEnabled) handler(Token());
    return _tokenReceived.Subscribe(std::move(handler));
}

Engine::SubscriptionId DesktopFirebaseMessaging::SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) {
    if (!handler) return 0;
    // The list is taken out first, so a Deliver made inside the handler appends to a fresh list
    // and not to the one being walked.
    for (const PushMessage& message : std::exchange(_undelivered, {})) handler(message);
    return _messageReceived.Subscribe(std::move(handler));
}

void DesktopFirebaseMessaging::Unsubscribe(Engine::SubscriptionId id) {
    _tokenReceived.Unsubscribe(id);
    _messageReceived.Unsubscribe(id);
}

void DesktopFirebaseMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    // Only a change from off to on raises the event. Registration starts on, so enabling it at the
    // start doesn't hand out the token a second time.
    const bool switchedOn = enabled && !_registrationEnabled;
    _registrationEnabled = enabled;
    if (switchedOn) _tokenReceived.Raise(Token());
}

void DesktopFirebaseMessaging::Deliver(PushMessage message) {
    if (_messageReceived.Count() == 0) {
        _undelivered.push_back(std::move(message));
        return;
    }
    _messageReceived.Raise(message);
}

}  // namespace Tintora::Core::Platform

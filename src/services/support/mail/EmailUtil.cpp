/*
 * Builds a mail link and opens it through the URL helper, returning that call's result to the
 * caller.
 */
#include "services/support/mail/EmailUtil.h"

#include "core/links/UrlUtils.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Tintora::Support {

std::string EmailUtil::MailtoLink(std::string_view email, std::string_view subject, std::string_view body) {
    // Subject and body are escaped one by one, before joining: an "&" in the subject "A&B" becomes
    // "%26" and can't start a new field.
    return "mailto:" + std::string(email) + "?subject=" + Core::UrlUtils::EscapeDataString(subject) +
           "&body=" + Core::UrlUtils::EscapeDataString(body);
}

Engine::OperationResult EmailUtil::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    // Logs the body's size in bytes, not its text.
    Engine::Log::Info(Engine::Format("EmailUtil:SendEmail email:{0} subject:{1} body lenght:{2}", email, subject,
                                     static_cast<int64_t>(body.size())));
    return Core::UrlUtils::OpenURL(MailtoLink(email, subject, body));
}

}  // namespace Tintora::Support

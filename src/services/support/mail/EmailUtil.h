#pragma once
// Opens a mail in the platform's mail client: a "mailto:" link with the subject and the body
// escaped as URL parts (UTF-8 percent-encoding, a space as "%20", never "+").

#include <string>
#include <string_view>

#include "engine/OperationResult.h"

namespace Tintora::Support {

class EmailUtil final {
public:
    EmailUtil() = delete;

    static std::string MailtoLink(std::string_view email, std::string_view subject, std::string_view body);
    static Engine::OperationResult SendEmail(std::string_view email, std::string_view subject, std::string_view body);
};

}  // namespace Tintora::Support

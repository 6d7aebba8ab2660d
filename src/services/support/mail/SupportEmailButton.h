#pragma once
// The support button: a mail to the studio with the device block and the tail of the captured
// log, or, on the desktop stores, the support web form. At start it looks for the project
// settings once a second (real time) until they are loaded; it takes the support address and the
// subject ("Support " and the project code, else the product name) from them, and is inert
// until then. Every send reports "tn_support_send".

#include <string>
#include <string_view>

#include "core/constants/Constants.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Routine.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Support {

class SupportEmailButton : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(SupportEmailButton, Core::LocatorMarks, TINTORA_INJECT(_analyticsManager))
public:
    static constexpr const char* SendEvent = "tn_support_send";
    static constexpr int DefaultMaxCharsInLog = 16000;
    static constexpr double LookUpIntervalSeconds = 1.0;
    static constexpr const char* DeviceBlockFormat =
        "\n Describe your problem please: \n \n{0} \n device:{1} \n os:{2} version:\n{3} \n udid:{4} \n \n ";

    std::string SupportEmail;
    std::string MailTheme;
    int _maxCharsInLog = DefaultMaxCharsInLog;
    bool Inited = false;

    void Start() override;
    void OnButtonClick() override;
    virtual std::string GetDefaultDeviceInfo() const;

    // The desktop stores send the player to the support form when there is one.
    static bool UsesSupportForm(STORE store, std::string_view supportForm);
    // The last maxChars characters (UTF-8 code points) of the text, or all of it when shorter.
    static std::string LastCharacters(std::string_view text, int maxChars);

protected:
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;

private:
    Engine::Routine Initialise();
    void TakeSettings();
    std::string MailBody() const;
};

}  // namespace Tintora::Support

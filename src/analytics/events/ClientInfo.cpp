/*
 * Turns raw device facts into the short codes and names that events carry. The getters go through
 * Current(), which on first use asks the run's device source for the facts, has MakeTexts apply
 * the rules to them and keeps the result in the run's state. The rules that take facts depend on
 * nothing else, so they can be called without touching that state. SetDeviceSource drops the kept
 * texts along with the old source. An unmatched platform, device kind or operating system becomes
 * UNKNOWN, and an unmatched language becomes "en".
 */
#include "analytics/events/ClientInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/RunContext.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::TintoraDL {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr std::string_view Unknown = "UNKNOWN";

// The engine's runtime platform names and their platform codes.
constexpr std::array<Pair, 20> PlatformCodes = {{
    {"macOS", "MAC_CLIENT"},    {"OSX", "MAC_CLIENT"},      {"Windows", "PC_CLIENT"},    {"Linux", "PC_CLIENT"},
    {"WebGL", "WEB"},           {"iOS", "IOS"},             {"Android", "ANDROID"},      {"Tizen", "ANDROID"},
    {"SamsungTV", "ANDROID"},   {"WindowsPhone", "WINDOWS_MOBILE"}, {"BlackBerry", "BLACKBERRY"},
    {"PSVita", "PSVITA"},       {"PS3", "PS3"},             {"PS4", "PS4"},              {"Xbox360", "XBOX360"},
    {"XboxOne", "XBOXONE"},     {"tvOS", "IOS_TV"},         {"WiiU", "WIIU"},            {"Switch", "SWITCH"},
    {"WindowsStore", "PC_CLIENT"},
}};

// Keys are whole model strings compared with case, so "Amazon KFTT" is renamed, while "KFTT" alone
// is not found and DeviceNameOf falls back to the model itself.
constexpr std::array<Pair, 20> DeviceNames = {{
    {"Amazon Kindle Fire", "Kindle Fire (1st Gen)"},   {"Amazon KFOT", "Kindle Fire (2nd Gen)"},
    {"Amazon KFTT", "Kindle Fire HD 7 (2nd Gen)"},     {"Amazon KFJWI", "Kindle Fire HD 8.9 (2nd Gen)"},
    {"Amazon KFJWA", "Kindle Fire HD 8.9 (2nd Gen)"},  {"Amazon KFSOWI", "Kindle Fire HD 7 (3rd Gen)"},
    {"Amazon KFTHWI", "Kindle Fire HDX 7 (3rd Gen)"},  {"Amazon KFTHWA", "Kindle Fire HDX 7 (3rd Gen)"},
    {"Amazon KFAPWI", "Kindle Fire HDX 8.9 (3rd Gen)"}, {"Amazon KFAPWA", "Kindle Fire HDX 8.9 (3rd Gen)"},
    {"Amazon KFARWI", "Fire HD 6 (4th Gen)"},          {"Amazon KFASWI", "Fire HD 7 (4th Gen)"},
    {"Amazon KFSAWA", "Fire HDX 8.9 (4th Gen)"},       {"Amazon KFAUWI", "Fire 7 (2017)"},
    {"Amazon KFGIWI", "Fire HD 8 (2016)"},             {"Amazon KFDOWI", "Fire HD 8 (2017)"},
    {"Amazon KFKAWI", "Fire HD 8 (2018)"},             {"Amazon KFSUWI", "Fire HD 10 (2017)"},
    {"Amazon KFMAWI", "Fire HD 10 (2019)"},            {"Amazon KFMUWI", "Fire 7 (2019)"},
}};

// The array size must equal the number of pairs listed. A larger size would leave empty pairs at
// the end, and an empty system language would then match one of them and give an empty code
// instead of the default.
constexpr std::array<Pair, 40> LanguageCodes = {{
    {"Afrikaans", "af"}, {"Arabic", "ar"},     {"Basque", "eu"},     {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"},   {"Chinese", "zh"},    {"Czech", "cs"},      {"Danish", "da"},     {"Dutch", "nl"},
    {"English", "en"},   {"Estonian", "et"},   {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},
    {"German", "de"},    {"Greek", "el"},      {"Hebrew", "he"},     {"Hungarian", "hu"},  {"Icelandic", "is"},
    {"Indonesian", "id"}, {"Italian", "it"},   {"Japanese", "ja"},   {"Korean", "ko"},     {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "nn"}, {"Polish", "pl"},     {"Portuguese", "pt"}, {"Romanian", "ro"},
    {"Russian", "ru"},   {"Serbo-Croatian", "sr"}, {"Slovak", "sk"},  {"Slovenian", "sl"},  {"Spanish", "es"},
    {"Swedish", "sv"},   {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"},  {"Vietnamese", "vi"},
}};

constexpr std::string_view DefaultLanguageCode = "en";

// Searches in table order by exact match, so the first pair wins if a key is listed twice. The
// result views a string literal of the table and stays valid after the call; an empty result
// leaves the fallback to the caller.
template <size_t N>
std::optional<std::string_view> Lookup(const std::array<Pair, N>& table, std::string_view key) {
    for (const auto& [from, to] : table) {
        if (from == key) return to;
    }
    return std::nullopt;
}

// The limit counts chars, that is bytes, not letters. A shorter or empty text comes back whole,
// since substr from position 0 cannot throw.
std::string Cut(std::string_view text) { return std::string(text.substr(0, ClientInfo::MaxTextLength)); }

// The lambda takes unsigned char because std::toupper is undefined for the negative values a plain
// char can hold.
std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool IsTelevision(std::string_view platform) { return platform == "SamsungTV" || platform == "tvOS"; }

struct Texts {
    std::string platform, deviceName, deviceModel, deviceType, operatingSystem, operatingSystemVersion,
        manufacturer, timezoneOffset, languageCode, locale;
    std::optional<std::string> countryCode;
};

// texts is empty until the first getter call and again after SetDeviceSource. source may be an
// empty function, which Current() tests for before calling it.
struct ClientInfoRunState {
    ClientInfo::DeviceSource source;
    std::optional<Texts> texts;
};

ClientInfoRunState& State() { return Engine::RunContext::Current().State<ClientInfoRunState>(); }

Texts MakeTexts(const DeviceFacts& facts) {
    Texts texts;
    texts.platform = ClientInfo::PlatformOf(facts);
    texts.deviceName = ClientInfo::DeviceNameOf(facts);
    texts.deviceModel = Cut(facts.model);
    texts.deviceType = ClientInfo::DeviceTypeOf(facts);
    texts.operatingSystem = ClientInfo::OperatingSystemOf(facts);
    texts.operatingSystemVersion = ClientInfo::OperatingSystemVersionOf(facts);
    texts.manufacturer = Cut(facts.manufacturer);
    const Engine::IClock& clock = Engine::CurrentClock();
    // The offset is asked for at the current instant, because a zone's offset can differ between
    // summer and winter.
    texts.timezoneOffset = ClientInfo::TimezoneOffsetText(clock.UtcOffsetTicks(clock.UtcNowTicks()));
    texts.languageCode = ClientInfo::LanguageCodeOf(facts);
    // Reads languageCode, so it must stay after the line that sets it. countryCode is not filled
    // above, so the language German gives "de_ZZ".
    texts.locale = texts.languageCode + "_" + texts.countryCode.value_or("ZZ");
    return texts;
}

// Makes all texts together on the first call, and later calls only read them. If the source
// throws, texts is still empty and the next call asks again. The returned reference points into
// the run's state and is good only until SetDeviceSource resets it.
const Texts& Current() {
    ClientInfoRunState& state = State();
    if (!state.texts) {
        const DeviceFacts facts = state.source ? state.source() : DeviceFacts::FromScreen(Engine::Screen(0, 0));
        state.texts = MakeTexts(facts);
    }
    return *state.texts;
}

}  // namespace

void ClientInfo::SetDeviceSource(DeviceSource source) {
    ClientInfoRunState& state = State();
    state.source = std::move(source);
    // Without the reset the getters would go on returning texts made from the old source. It also
    // ends the life of references the getters handed out earlier, so callers that need a text for
    // longer must copy it.
    state.texts.reset();
}

const std::string& ClientInfo::Platform() { return Current().platform; }
const std::string& ClientInfo::DeviceName() { return Current().deviceName; }
const std::string& ClientInfo::DeviceModel() { return Current().deviceModel; }
const std::string& ClientInfo::DeviceType() { return Current().deviceType; }
const std::string& ClientInfo::OperatingSystem() { return Current().operatingSystem; }
const std::string& ClientInfo::OperatingSystemVersion() { return Current().operatingSystemVersion; }
const std::string& ClientInfo::Manufacturer() { return Current().manufacturer; }
const std::string& ClientInfo::TimezoneOffset() { return Current().timezoneOffset; }
const std::optional<std::string>& ClientInfo::CountryCode() { return Current().countryCode; }
const std::string& ClientInfo::LanguageCode() { return Current().languageCode; }
const std::string& ClientInfo::Locale() { return Current().locale; }

std::string ClientInfo::PlatformOf(const DeviceFacts& facts) {
    // Has to come before the table lookup, whose WindowsStore row gives PC_CLIENT without looking
    // at the device kind.
    if (facts.platform == "WindowsStore" && facts.kind == DeviceKind::Handheld) return "WINDOWS_MOBILE";
    return std::string(Lookup(PlatformCodes, facts.platform).value_or(Unknown));
}

std::string ClientInfo::DeviceNameOf(const DeviceFacts& facts) {
    // A listed name is returned at full length; the cut applies only to a raw model.
    if (const std::optional<std::string_view> name = Lookup(DeviceNames, facts.model)) return std::string(*name);
    return Cut(facts.model);
}

std::string ClientInfo::DeviceTypeOf(const DeviceFacts& facts) {
    // The platform is tested before the kind, so a television whose facts say Handheld or Desktop
    // still becomes TV.
    if (IsTelevision(facts.platform)) return "TV";
    switch (facts.kind) {
        case DeviceKind::Handheld: {
            // The model prefix settles these two before any size is worked out, so an iPad is a
            // tablet even with a small diagonal or no known dpi.
            if (facts.model.starts_with("iPhone")) return "MOBILE_PHONE";
            if (facts.model.starts_with("iPad")) return "TABLET";
            if (facts.dpi <= 0.0f) return "MOBILE_PHONE";  // no size known: the common case
            // At 400 dpi a 1080 x 1920 screen is 2.7 by 4.8 inches, a diagonal of about 5.5, so a
            // phone; 1600 x 2560 at 320 dpi is 5 by 8 inches, about 9.4, so a tablet. The
            // comparison is strict, so a diagonal equal to the limit is a phone. The check above
            // keeps a zero dpi out of these divisions.
            const double diagonal = std::hypot(facts.screenWidth / double(facts.dpi), facts.screenHeight / double(facts.dpi));
            return diagonal > PhoneMaxDiagonalInches ? "TABLET" : "MOBILE_PHONE";
        }
        case DeviceKind::Console: return "CONSOLE";
        case DeviceKind::Desktop: return "PC";
        case DeviceKind::Unknown: break;
    }
    return std::string(Unknown);
}

// Works on an upper-cased copy, so the case of the system text does not matter, and the first test
// that hits decides. tvOS is decided by the platform alone, before the system text is read.
std::string ClientInfo::OperatingSystemOf(const DeviceFacts& facts) {
    if (facts.platform == "tvOS") return "TVOS";
    const std::string system = Upper(facts.operatingSystem);
    if (Contains(system, "WINDOWS")) return "WINDOWS";
    if (Contains(system, "OSX") || Contains(system, "MAC")) return "OSX";
    if (Contains(system, "IOS") || Contains(system, "IPHONE") || Contains(system, "IPAD")) return "IOS";
    if (Contains(system, "LINUX")) return "LINUX";
    // With the model "Amazon KFTT" an Android system text gives FIREOS; the model is upper-cased
    // too, so "amazon" also counts.
    if (Contains(system, "ANDROID")) return Contains(Upper(facts.model), "AMAZON") ? "FIREOS" : "ANDROID";
    if (Contains(system, "BLACKBERRY")) return "BLACKBERRY";
    return std::string(Unknown);
}

// The first run of digits, dots and bars.
std::string ClientInfo::OperatingSystemVersionOf(const DeviceFacts& facts) {
    const std::string_view system = facts.operatingSystem;
    const auto isVersionChar = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '|'; };
    // In "Linux 6.1.0-13" the run starts at the 6 and stops at the hyphen, giving "6.1.0"; later
    // digits are ignored. With no such character both iterators reach the end and the version is
    // empty.
    const auto begin = std::find_if(system.begin(), system.end(), isVersionChar);
    const auto end = std::find_if_not(begin, system.end(), isVersionChar);
    return std::string(begin, end);
}

std::string ClientInfo::LanguageCodeOf(const DeviceFacts& facts) {
    return std::string(Lookup(LanguageCodes, facts.systemLanguage).value_or(DefaultLanguageCode));
}

// Whole hours, minutes dropped (+05:30 gives +05, -03:30 gives -03); "+" for zero or more.
std::string ClientInfo::TimezoneOffsetText(int64_t offsetTicks) {
    // Integer division truncates toward zero, which drops the minutes the same way on both sides
    // of UTC.
    const int64_t hours = offsetTicks / Engine::TicksPerHour;
    std::string digits = std::to_string(hours < 0 ? -hours : hours);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    // An offset of -00:30 leaves hours at 0, and the second test then gives "+00" rather than
    // "-00".
    return (offsetTicks < 0 && hours != 0 ? "-" : "+") + digits;
}

}  // namespace Tintora::TintoraDL

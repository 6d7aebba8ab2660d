#pragma once
// The preference under which the session tracker keeps the number of app sessions so far (it
// stops counting at its last point); other parts of the game read it as the session number.

namespace Tintora::Analytics {

inline constexpr const char* SessionsCountPreferenceKey = "sessionsCount";

}  // namespace Tintora::Analytics

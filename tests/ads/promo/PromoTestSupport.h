#pragma once
// Shared by the promo tests: each launch is a fresh run with the stored save, a popups manager
// that records what it is asked to show, a scripted ads service and the promo manager loaded
// from the config the test wrote. The clock is stepped: the wall clock moves only when the test
// moves it.

#include <string>
#include <vector>

#include "ads/promo/PromoManagerLocal.h"
#include "core/services/ServiceLocator.h"
#include "economy/EconomyTestSupport.h"
#include "engine/time/DateTime.h"
#include "support/FakeAdsManager.h"
#include "support/RecordingPopups.h"

namespace Tintora::PromoTests {

inline constexpr int64_t TicksPerMinute = Engine::TicksPerSecond * 60;
inline constexpr int64_t TicksPerHour = TicksPerMinute * 60;
inline constexpr int64_t TicksPerDay = TicksPerHour * 24;

// A promo at the lobby showing that popup, as the config lists it: `fields` are further members.
inline std::string Promo(const std::string& id, const std::string& fields = "", const std::string& popup = "Message") {
    return R"({"PromoID":")" + id + R"(","PopupID":")" + popup + R"(","Placements":["Lobby"])" +
           (fields.empty() ? "" : "," + fields) + "}";
}

inline std::string ConfigOf(const std::vector<std::string>& promos, const std::string& fields = "") {
    std::string list;
    for (const std::string& promo : promos) list += (list.empty() ? "" : ",") + promo;
    return R"({"RemoteVarID":"")" + (fields.empty() ? "" : "," + fields) + R"(,"PromoConfigs":[)" + list + "]}";
}

class PromoTest : public EconomyTests::EconomyTest {
protected:
    // A new run with that config: the stored save stays.
    Ads::PromoManagerLocal& Launch(const std::string& config) {
        WriteConfig("PromoManagerLocal", config);
        popups = &CreateObject("Popups").AddComponent<TestSupport::RecordingPopups>();
        Core::ServiceLocator::Bind<UI::IPopupsManager>(popups);
        ads = &CreateService<Ads::FakeAdsManager>("Ads");
        return LoadService<Ads::PromoManagerLocal>("PromoManagerLocal");
    }
    // The next run, after the game wrote its save.
    Ads::PromoManagerLocal& Relaunch(const std::string& config) {
        save->WriteDocument();
        Restart();
        return Launch(config);
    }
    void PassWallTime(int64_t ticks) { Clock().SetUtcNowTicks(Clock().UtcNowTicks() + ticks); }
    void AllPopupsClosed() { popups->PopupsAllClosedEvent().Raise(); }

    // The popups asked for, in order.
    std::vector<POPUP> Shown() const {
        std::vector<POPUP> shown;
        for (const auto& entry : popups->shown) shown.push_back(entry.type);
        return shown;
    }

    TestSupport::RecordingPopups* popups = nullptr;
    Ads::FakeAdsManager* ads = nullptr;
};

}  // namespace Tintora::PromoTests

#pragma once
// The rate-us popup's buttons. RateUsButton starts the store's in-app review and records the
// running app version as answered, sends "tn_rateus_completed" and then raises ClickedEvent.
// The version is recorded at the click, before the review runs: the store never says whether
// the player rated. The review runs as a task of its own, so a popup that closes at once does
// not cut it short; its errors are logged and end it. RateUsSaveVersionButton records the version
// without a review (the player declined).

#include <string>

#include "engine/EventSource.h"
#include "engine/tasks/Task.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Ads {

class RateUsButton final : public UI::ButtonClickListener {
public:
    static constexpr const char* CompletedEvent = "tn_rateus_completed";

    // Raised after each click.
    Engine::EventSource<> ClickedEvent;

    void OnButtonClick() override;

    // The review through the store's in-app review; errors are logged with the button's name.
    static Engine::Task<void> TryToShowRate(std::string buttonName);
};

class RateUsSaveVersionButton final : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

}  // namespace Tintora::Ads

/*
 * Shows a card that counts down and then tells the caller whether it was watched to the end. Show
 * gives the card a Countdown, which destroys the card when it ends and queues the caller's
 * callback through Answer. DeliverAnswers runs that queue in Phase::Callbacks.
 */
#include "services/adverts/house_advert.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelmar::services {
namespace {

class Countdown final : public Component {
public:
    explicit Countdown(std::function<void(bool watched)> onEnd) : ended(std::move(onEnd)) {}

    void OnCreate() override {
        const Object& card = GetObject();
        label = card.FindDescendant("Countdown")->Get<ui::Text>();
        progress = card.FindDescendant("Progress")->Get<ui::Image>();
        card.FindDescendant("SkipButton")->Get<ui::Button>()->onClick.Subscribe(this, [this] { End(false); });
        ShowTimeLeft();
    }

    void OnFrame() override {
        secondsLeft -= GetWorld().Time().delta;
        if (secondsLeft > 0)
            ShowTimeLeft();
        else
            End(true);
    }

private:
    void ShowTimeLeft() const {
        // Rounded up, so 4.2 seconds show as 5 and fill 0.84 of the bar.
        label->SetText(std::to_string(std::lround(std::ceil(secondsLeft))));
        progress->fillAmount = secondsLeft / HouseAdvert::SECONDS;
    }

    void End(bool watched) {
        // A skip and the end of the time can meet in one frame; only the first one answers.
        if (IsAwaitingDestruction()) return;
        GetObject().Destroy();
        ended(watched);
    }

    std::function<void(bool watched)> ended;
    Ref<ui::Text> label;
    Ref<ui::Image> progress;
    float secondsLeft = HouseAdvert::SECONDS;
};

} // namespace

HouseAdvert::HouseAdvert(World& owner, std::string path) : world(owner), cardPath(std::move(path)) {
    world.At(Phase::Callbacks).Subscribe(this, &HouseAdvert::DeliverAnswers);
}

bool HouseAdvert::Show(std::function<void(bool watched)> ended) {
    // Nothing here clears card: the Ref has to read as empty once Countdown has destroyed the
    // object.
    if (card) return false;
    card = world.Instantiate(*world.GetResources().Load<Template>(cardPath));
    card->KeepAcrossScenes();
    card->Add<Countdown>(WhileAlive(
        this, [this, ended = std::move(ended)](bool watched) { Answer([ended, watched] { ended(watched); }); }));
    return true;
}

void HouseAdvert::DeliverAnswers() {
    // The list is emptied first, so an answer may queue another, which waits for the next run.
    for (const Action& answer : std::exchange(answers, {})) answer();
}

} // namespace kelmar::services

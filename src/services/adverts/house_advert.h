#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace kelmar::services {

/// The game's own advert, which stands behind both networks: a full-screen card that counts down and can be skipped.
class HouseAdvert : public Referable {
public:
    static constexpr int SECONDS = 5;

    /// `cardPath` names a template with a button "SkipButton", a label "Countdown" and an image "Progress" below its
    /// root.
    HouseAdvert(World& world, std::string cardPath);

    /// One card at a time: false, and nothing follows, while another is shown.
    bool Show(std::function<void(bool watched)> ended);
    /// Runs `callback` in the coming `Phase::Callbacks`, where a network's answers belong.
    void Answer(Action callback) { answers.push_back(std::move(callback)); }

private:
    void DeliverAnswers();

    World& world;
    std::string cardPath;
    Ref<Object> card;
    std::vector<Action> answers;
};

} // namespace kelmar::services

#pragma once

#include <functional>

#include "platform/core/picture.h"
#include "platform/core/resources.h"

namespace kelmar::ui {

/// A picture for the UI, held as `Asset<ui::Sprite>`. It is not made before it is first drawn, so handing sprites
/// round costs nothing, and a game without a window never pays for one.
class Sprite {
public:
    explicit Sprite(std::function<Picture()> maker) : make(std::move(maker)) {}

    const Asset<Picture>& GetPicture() const {
        if (!picture) picture = MakeAsset(make());
        return picture;
    }

private:
    std::function<Picture()> make;
    mutable Asset<Picture> picture;
};

inline Asset<Sprite> MakeSprite(std::function<Picture()> make) {
    return std::make_shared<const Sprite>(std::move(make));
}

} // namespace kelmar::ui

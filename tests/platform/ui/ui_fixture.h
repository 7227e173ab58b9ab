#pragma once

#include <gtest/gtest.h>

#include "platform/ui/widgets.h"
#include "support/ui_player.h"

namespace kelmar::ui {

/// One canvas on a 1280 x 720 screen, so that a unit is a pixel. Nothing is drawn.
class UiFixture : public testing::Test, public TestWorld {
protected:
    /// A pointer target, placed from its parent's lower left corner.
    static Object& AddBox(Object& parent, const std::string& name, Vec2 corner = {}, Vec2 size = {100, 100}) {
        Object& box = parent.AddChild(name);
        box.Add<Image>().isPointerTarget = true;
        Rectangle::Of(box).Place(Align::BottomLeft, corner, size);
        return box;
    }

    /// Its clicks are noted in `clicks`.
    Button& AddButton(Object& parent, const std::string& name, Vec2 corner = {}, Vec2 size = {100, 100}) {
        Button& button = AddBox(parent, name, corner, size).Add<Button>();
        button.onClick.Subscribe(&button, [this, name] { clicks += name; });
        return button;
    }

    static Rect PlaceOf(Object& object) { return Rectangle::Of(object).ScreenRect(); }

    void Finger(int id, Vec2 pixel, bool down) {
        input.ReportFinger(id, pixel, down);
        RunFrames(1);
    }

    void ClickMouse(Vec2 pixel) {
        input.ReportMouseMotion(pixel, {});
        input.ReportMouseButton(MouseButton::Left, true);
        input.ReportMouseButton(MouseButton::Left, false);
        RunFrames(2);
    }

    UiSystem& system = ProvideUi(world);
    Input& input = world.Use<Input>();
    Object& canvas = world.Create("Canvas").Add<Canvas>().GetObject();
    UiPlayer player{*this};
    std::string clicks;
};

inline void ExpectRect(const Rect& actual, Vec2 min, Vec2 max) {
    EXPECT_TRUE(Distance(actual.min, min) < 0.05f && Distance(actual.max, max) < 0.05f)
        << "(" << actual.min.x << ", " << actual.min.y << ") to (" << actual.max.x << ", " << actual.max.y << ")";
}

} // namespace kelmar::ui

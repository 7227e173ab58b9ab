/*
 * Builds the controls for play by touch and hands their canvas groups, with some sprites, to
 * `UIManager`. `AddTouchControls` makes one area and fills it in turn with the movement, weapon,
 * interaction and corner buttons. A `TouchButton` row goes through `Add`, which makes a button
 * that stands in for a gamepad button, places it by its middle and hangs a key cap on it if the
 * row has a key.
 */
#include "common/widgets/on_screen_pointer.h"
#include "content/screens/hud/hud_parts.h"
#include "zone/hud/ui_manager.h"

namespace kelmar::content {
namespace {

/// Touches to the right of this part of the screen look round.
constexpr float STICK_AREA_WIDTH = 0.33f;
constexpr float STICK_AREA_HEIGHT = 0.45f;

// clang-format off
const Caption SPACE_KEY{"Space", "Espacio", "Spazio", "Espaço", "Espaço", "Espace", "Leertaste", "Пробел"};
const Caption SHIFT_KEY{"Shift", "Mayús", "Maiusc", "Shift", "Shift", "Maj", "Umschalt", "Shift"};
// clang-format on

struct TouchButton {
    const char* name;
    Pictogram icon;
    // Two rows may share one: both fire buttons act as the right trigger.
    PadButton actsAs;
    float diameter;
    /// Of its middle, from the corner.
    Align corner;
    Vec2 place;
    // Left out for a button without a key cap, as in the fire and aim rows.
    std::optional<Caption> key;
};

ui::CanvasGroup& Add(Object& parent, const TouchButton& row) {
    const auto button = AddTouchButton(parent, row.name, row.icon, row.actsAs, row.diameter).At(row.corner, row.place);
    // With the pivot in the middle, `place` leads to the button's centre. The jump button, 68
    // across at -54 from the right, so ends 54 - 34 = 20 short of the edge.
    button.GetRectangle().pivot = Vec2{0.5f};
    if (row.key) AddKeyCap(button, *row.key);
    return button.Group();
}

void AddMovement(Object& controls, UIManager& hud) {
    const auto stick = AddTouchStick(controls, "Joystick", PadStick::Left, {130, 124});
    // Anchors are fractions of the parent, so the area that takes touches grows with the screen,
    // unlike the buttons with their fixed diameters.
    stick.GetRectangle().anchorMax = {STICK_AREA_WIDTH, STICK_AREA_HEIGHT};
    hud.joystickTouchArea = stick.Group();
    // The cap hangs on the stick's visible base, since the stick's own rectangle is the whole
    // touch area.
    AddKeyCap(stick->base->GetObject(), "W A S D");
    // A child of the stick, so its place counts from the corner of the touch area, and `hud` gets
    // no handle of its own for it.
    Add(stick,
        {"SprintButton", Pictogram::Sprint, PadButton::LeftStickPress, 58, Align::BottomLeft, {252, 222}, SHIFT_KEY});

    hud.jumpButton =
        Add(controls, {"JumpButton", Pictogram::Jump, PadButton::South, 68, Align::BottomRight, {-54, 186}, SPACE_KEY});
    hud.poseButton =
        Add(controls, {"PoseButton", Pictogram::Stand, PadButton::East, 68, Align::BottomRight, {-62, 62}, "C"});
    hud.freeViewButton =
        Add(controls,
            {"FreeViewButton", Pictogram::Eye, PadButton::LeftShoulder, 54, Align::BottomRight, {-54, 400}, "Alt"});
}

void AddWeaponButtons(Object& controls, UIManager& hud) {
    hud.fireButton_1 =
        Add(controls, {"FireButton", Pictogram::Fire, PadButton::RightTrigger, 104, Align::BottomRight, {-172, 168}});
    hud.fireButton_2 =
        Add(controls, {"LeftFireButton", Pictogram::Fire, PadButton::RightTrigger, 72, Align::BottomLeft, {62, 372}});
    // The thumb that looks round can slide onto the trigger.
    hud.fireButton_1->GetObject().Add<OnScreenPointer>();
    hud.aimButton =
        Add(controls, {"AimButton", Pictogram::Aim, PadButton::LeftTrigger, 72, Align::BottomRight, {-100, 292}});
    hud.reloadButton =
        Add(controls, {"ReloadButton", Pictogram::Reload, PadButton::West, 60, Align::BottomRight, {-162, 56}, "R"});

    hud.throwButton =
        Add(controls,
            {"ThrowButton", Pictogram::Grenade, PadButton::RightShoulder, 60, Align::BottomRight, {-254, 56}, "G"});
    Object& throwButton = hud.throwButton->GetObject();
    // The selected throwable's own icon takes the pictogram's place.
    throwButton.Get<ui::Image>()->spriteScale = 0;
    // Starts as a grenade, inset by 9. `Add` has already hung the key cap on the button, so the
    // picture is moved to the front of the children to lie beneath it.
    hud.throwSlot = AddPicture(throwButton, "ThrowSlot", SpriteOf(Pictogram::Grenade)).Fill(9);
    hud.throwSlot->GetObject().SetSiblingIndex(0);
}

/// One is shown at a time, beside what the player looks at.
ui::CanvasGroup& AddInteraction(Object& controls, const char* name, Pictogram icon) {
    // Pick-up, loot and door share this place and the North button, so two shown together would
    // cover each other.
    ui::CanvasGroup& group = Add(controls, {name, icon, PadButton::North, 80, Align::Center, {190, -70}, "E"});
    const auto disc = Widget(*group.GetObject().Get<ui::Image>()).Hidden();
    disc->outlineColor = theme::ACCENT;
    disc->backdropColor = theme::PLATE;
    return group;
}

} // namespace

void AddKeyCap(Object& button, const Caption& key) {
    const auto cap = AddBox(button, "KeyCap", theme::PANEL.WithAlpha(0.6f), 4).FitWidth().Height(18).Row(0, {5, 0});
    // The cap is 18 high, so an offset of -9 sets it astride the button's lower edge.
    cap.At(Align::Bottom, {0, -9});
    AddLabel(cap, key, TextRole::Note).FontSize(13).Bold().FitWidth().Height(18).Tint(theme::TEXT.WithAlpha(0.8f));
}

void AddTouchControls(Object& parent, UIManager& hud) {
    const auto controls = AddArea(parent, "VirtualControls");
    hud.virtualControls = controls;
    AddMovement(controls, hud);
    AddWeaponButtons(controls, hud);
    hud.pickupButton = AddInteraction(controls, "PickupButton", Pictogram::Hand);
    hud.openLootButton = AddInteraction(controls, "OpenLootButton", Pictogram::Crate);
    hud.doorInteractButton = AddInteraction(controls, "DoorButton", Pictogram::Door);

    const auto inventory =
        AddTouchButton(controls, "InventoryButton", Pictogram::Backpack, PadButton::Select, CORNER_BUTTON_SIZE);
    AddKeyCap(inventory.At(Align::TopRight, CornerButtonPlace(1)), "Tab");
    hud.inventoryButton = inventory.Group();
    // A plain disc with a `ui::Button`: unlike the inventory button beside it, it has no gamepad
    // button to act as.
    const auto camera = AddTouchDisc(controls, "CameraButton", Pictogram::Camera, CORNER_BUTTON_SIZE);
    camera.At(Align::TopRight, CornerButtonPlace(2)).Add<ui::Button>();
    hud.cameraButton = camera.Group();

    // Sprites for `hud` to put on buttons later. The pose button starts with the same pictogram as
    // `standupIcon`.
    hud.standupIcon = SpriteOf(Pictogram::Stand);
    hud.crouchIcon = SpriteOf(Pictogram::Crouch);
    hud.proneIcon = SpriteOf(Pictogram::Prone);
    hud.fireIcon = SpriteOf(Pictogram::Fire);
    hud.knifeIcon = SpriteOf(Pictogram::Knife);
}

} // namespace kelmar::content

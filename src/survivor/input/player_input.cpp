/*
 * Describes the player's controls as JSON text, builds an action map from it and offers each
 * action as a named member. Code that uses `Player` therefore needs no text lookups, and a binding
 * can be changed in the description alone. A new action needs an entry in the description, a
 * member in `PlayerActions` and a line in `ActionsOf`.
 */
#include "survivor/input/player_input.h"

#include "platform/core/door.h"
#include "platform/input/input.h"

namespace kelmar {
namespace {

// Action names must match the texts in `ActionsOf` letter for letter. Crouch and Prone share the
// same button and key and are told apart by the interaction: a tap of up to 0.35 s crouches, a
// hold goes prone, so the two must be changed together. Look takes the pointer's movement from
// `<VirtualMouse>`, whereas Aim and Fire1 take their buttons from `<Mouse>`. FireMode is bound on
// the gamepad only. `WeaponSlot_0` is on key 4, while slots 1 to 3 match their keys.
constexpr std::string_view DESCRIPTION = R"json({"name": "Player", "actions": [
  {"name": "Move", "type": "Value", "bindings": [
    {"path": "<Gamepad>/leftStick"},
    {"name": "WASD", "composite": "2DVector",
     "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]},
  {"name": "Sprint", "bindings": [{"path": "<Gamepad>/leftStickPress"}, {"path": "<Keyboard>/shift"}]},
  {"name": "Look", "type": "PassThrough", "bindings": [
    {"path": "<Gamepad>/rightStick"}, {"path": "<VirtualMouse>/delta"}]},
  {"name": "FreeView", "bindings": [{"path": "<Gamepad>/leftShoulder"}, {"path": "<Keyboard>/alt"}]},
  {"name": "Jump", "bindings": [{"path": "<Gamepad>/buttonSouth"}, {"path": "<Keyboard>/space"}]},
  {"name": "Crouch", "bindings": [
    {"path": "<Gamepad>/buttonEast", "interaction": "Tap(duration=0.35)"},
    {"path": "<Keyboard>/c", "interaction": "Tap(duration=0.35)"}]},
  {"name": "Prone", "bindings": [
    {"path": "<Gamepad>/buttonEast", "interaction": "Hold"}, {"path": "<Keyboard>/c", "interaction": "Hold"}]},
  {"name": "Reload", "bindings": [{"path": "<Gamepad>/buttonWest"}, {"path": "<Keyboard>/r"}]},
  {"name": "Aim", "bindings": [{"path": "<Gamepad>/leftTrigger"}, {"path": "<Mouse>/rightButton"}]},
  {"name": "Fire1", "bindings": [{"path": "<Gamepad>/rightTrigger"}, {"path": "<Mouse>/leftButton"}]},
  {"name": "FireMode", "bindings": [{"path": "<Gamepad>/rightStickPress"}]},
  {"name": "Throw", "bindings": [{"path": "<Gamepad>/rightShoulder"}, {"path": "<Keyboard>/g"}]},
  {"name": "Interact", "bindings": [{"path": "<Gamepad>/buttonNorth"}, {"path": "<Keyboard>/e"}]},
  {"name": "Inventory", "bindings": [{"path": "<Gamepad>/select"}, {"path": "<Keyboard>/tab"}]},
  {"name": "Settings", "bindings": [{"path": "<Gamepad>/start"}, {"path": "<Keyboard>/p"}]},
  {"name": "WeaponSlot_0", "bindings": [{"path": "<Gamepad>/dpad/down"}, {"path": "<Keyboard>/4"}]},
  {"name": "WeaponSlot_1", "bindings": [{"path": "<Gamepad>/dpad/left"}, {"path": "<Keyboard>/1"}]},
  {"name": "WeaponSlot_2", "bindings": [{"path": "<Gamepad>/dpad/right"}, {"path": "<Keyboard>/2"}]},
  {"name": "WeaponSlot_3", "bindings": [{"path": "<Gamepad>/dpad/up"}, {"path": "<Keyboard>/3"}]}]})json";

// The members are references, so each one must be bound here. Designated initializers have to
// follow the order in which `PlayerActions` declares its members.
PlayerInput::PlayerActions ActionsOf(const ActionMap& map) {
    return {.Move = map.FindAction("Move"),
            .Sprint = map.FindAction("Sprint"),
            .Look = map.FindAction("Look"),
            .FreeView = map.FindAction("FreeView"),
            .Jump = map.FindAction("Jump"),
            .Crouch = map.FindAction("Crouch"),
            .Prone = map.FindAction("Prone"),
            .Reload = map.FindAction("Reload"),
            .Aim = map.FindAction("Aim"),
            .Fire1 = map.FindAction("Fire1"),
            .FireMode = map.FindAction("FireMode"),
            .Throw = map.FindAction("Throw"),
            .Interact = map.FindAction("Interact"),
            .Inventory = map.FindAction("Inventory"),
            .Settings = map.FindAction("Settings"),
            .WeaponSlot_0 = map.FindAction("WeaponSlot_0"),
            .WeaponSlot_1 = map.FindAction("WeaponSlot_1"),
            .WeaponSlot_2 = map.FindAction("WeaponSlot_2"),
            .WeaponSlot_3 = map.FindAction("WeaponSlot_3")};
}

} // namespace

// `Player` is built from `asset`, which works because the class declares `asset` first. Members
// are initialized in order of declaration, whatever the order written here.
PlayerInput::PlayerInput() : asset(TheWorld(), Use<Input>(), DESCRIPTION), Player(ActionsOf(asset)) {}

} // namespace kelmar

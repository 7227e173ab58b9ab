/*
 * Builds the short clips for menus, item handling, the countdown and sales by layering synthesised
 * noises and tones. Each function lays layers on a `Take` at a start time in seconds and a level,
 * and a few helpers hold the combinations that several clips share. The table at the end ties a
 * clip name to its length, its loudness in dB and the function that performs it. Start times and
 * the table's lengths belong together, so a layer that is moved later or made longer may need a
 * longer entry.
 */
#include "common/audio/sound_names.h"
#include "content/sounds/sound_library.h"

// The menus sound like the things that they hold: switches, canvas, brass and paper.

namespace kelmar::content {
namespace {

Signal Switch(Take& t, float hertz) {
    // The click follows the knock at 3.2 times its pitch, so one number tunes the whole switch:
    // 620 Hz puts the click at 1984 Hz.
    return t.Knock(0.06f, hertz).Add(t.Click(3.2f * hertz), 0.7f);
}

Signal Coins(Take& t, float seconds, int count) {
    return t.Rattle(seconds, 4300, count, 0.26f);
}

void SelectLightly(Take& t) {
    t.Lay(0, 1, Switch(t, 620));
    t.Lay(0.04f, 0.2f, t.Click(2700));
}

void SelectFirmly(Take& t) {
    t.Lay(0, 1, Switch(t, 430));
    t.Lay(0.055f, 0.55f, Switch(t, 570));
}

void SelectGladly(Take& t) {
    t.Lay(0, 1, Switch(t, 520));
    t.Lay(0.01f, 0.4f, t.Chime(0.3f, Note(17)));
    // The chimes are 17 and 24 semitones above A, a D and the A a fifth above it, so they fit the
    // key of the music. This one ends at 0.09 + 0.4 = 0.49 s, just inside the clip's 0.5 s.
    t.Lay(0.09f, 0.45f, t.Chime(0.4f, Note(24)));
}

void UnfoldMap(Take& t) {
    t.Lay(0, 0.6f, t.Rustle(0.34f, 3200));
    t.Lay(0, 0.4f, t.Whoosh(0.34f, 600));
    t.Lay(0.2f, 1, t.Thud(0.55f, 62));
    t.Room(0.6f, 0.15f);
}

void OpenArmoury(Take& t) {
    t.Lay(0, 0.35f, t.Scrape(0.11f, {1100, 1700}));
    t.Lay(0.1f, 0.8f, t.Clack(1600));
    t.Lay(0.23f, 1, t.Clack(1050).Add(t.Thud(0.14f, 115), 0.7f));
    t.Room(0.35f, 0.12f);
}

void DropPurse(Take& t) {
    t.Lay(0, 1, t.Knock(0.14f, 190));
    t.Lay(0.01f, 0.6f, Coins(t, 0.22f, 7));
}

void SlideHangers(Take& t) {
    t.Lay(0, 0.4f, t.Scrape(0.2f, {2300, 3300}));
    t.Lay(0.03f, 0.8f, t.Rustle(0.4f, 1500));
    t.Lay(0.18f, 0.6f, t.Rattle(0.14f, 1300, 3));
}

/// `thing` is picked up and goes into the backpack.
void Grab(Take& t, const Signal& thing) {
    t.Lay(0, 1, thing);
    t.Lay(0.02f, 0.45f, t.Rustle(0.24f, 1500));
    // The thud ends at 0.17 + 0.12 = 0.29 s, within the 0.34 s that the four single-item clips
    // share. A `thing` longer than that needs a longer entry in the table.
    t.Lay(0.17f, 0.5f, t.Thud(0.12f, 135));
}

void GrabEverything(Take& t) {
    // `Grab` lays a complete pickup, and the layers after it join the same take: a second rustle
    // and a lower, later thud stretch it to 0.38 + 0.15 = 0.53 s.
    Grab(t, t.Rattle(0.26f, 1500, 6));
    t.Lay(0.16f, 0.5f, t.Rustle(0.32f, 1200));
    t.Lay(0.38f, 0.7f, t.Thud(0.15f, 110));
}

void ThrowAway(Take& t) {
    t.Lay(0, 0.6f, t.Whoosh(0.18f, 950));
    t.Lay(0.13f, 1, t.Knock(0.13f, 175).Add(t.Grit(0.18f, 2100, 400), 0.6f));
}

void PutBack(Take& t) {
    t.Lay(0, 0.55f, t.Scrape(0.17f, {950, 520}));
    t.Lay(0, 0.3f, t.Rustle(0.2f, 1400));
    t.Lay(0.16f, 1, t.Knock(0.13f, 215));
}

void OpenBackpack(Take& t) {
    t.Lay(0, 1, t.Zip(0.22f));
    t.Lay(0.12f, 0.6f, t.Rustle(0.27f, 1300));
    t.Lay(0.21f, 0.35f, t.Thud(0.09f, 150));
}

void Dress(Take& t) {
    t.Lay(0, 0.6f, t.Whoosh(0.35f, 520));
    t.Lay(0, 0.8f, t.Rustle(0.48f, 1150));
    t.Lay(0.44f, 0.8f, t.Click(1300));
}

void Tick(Take& t) {
    // The three layers start together at 0, so the tick has one sharp onset to count by.
    t.Lay(0, 0.8f, Switch(t, 760));
    t.Lay(0, 0.7f, t.Chime(0.32f, Note(24)));
    t.Lay(0, 0.6f, t.Thud(0.16f, 95));
}

void RingUpSale(Take& t) {
    t.Lay(0, 0.8f, t.Clack(1100));
    t.Lay(0.04f, 0.3f, t.Scrape(0.18f, {700, 1100}).Throb(40, 0.6f));
    // The first two partials are 0.7 % apart, about 16 Hz at 2350 Hz, which makes the bell
    // shimmer. It rings until 0.14 + 1.1 = 1.24 s and so sets the clip's length of 1.25 s.
    t.Lay(0.14f, 0.8f, t.Ring(1.1f, 2350, {1, 1.007f, 2.32f, 3.9f}));
    t.Lay(0.23f, 0.7f, t.Knock(0.14f, 180));
    t.Lay(0.24f, 0.35f, Coins(t, 0.2f, 6));
}

} // namespace

void AddInterfaceSounds(Resources& resources) {
    const SoundRecipe recipes[] = {
        {SoundNames::BASIC_SELECTION_01, 0.11f, -28, SelectLightly},
        {SoundNames::BASIC_SELECTION_02, 0.15f, -27, SelectFirmly},
        {SoundNames::BASIC_SELECTION_03, 0.5f, -25, SelectGladly},
        {SoundNames::INFECTED_ZONE_MENU_SECTION, 0.85f, -23, UnfoldMap},
        {SoundNames::EQUIPMENT_MENU_SECTION, 0.55f, -24, OpenArmoury},
        {SoundNames::TRADER_MENU_SECTION, 0.52f, -24, DropPurse},
        {SoundNames::COSMETICS_MENU_SECTION, 0.5f, -26, SlideHangers},
        {SoundNames::GRAB_RESOURCE, 0.34f, -25, [](Take& t) { Grab(t, t.Rattle(0.12f, 1050, 4, 0.09f)); }},
        {SoundNames::GRAB_CONSUMABLE, 0.34f, -26, [](Take& t) { Grab(t, t.Grit(0.2f, 4200, 650)); }},
        {SoundNames::GRAB_AMMO, 0.34f, -25, [](Take& t) { Grab(t, t.Rattle(0.16f, 3300, 9, 0.07f)); }},
        {SoundNames::GRAB_WEAPON, 0.34f, -23, [](Take& t) { Grab(t, t.Clack(1150).Add(t.Clack(1600), 0.7f, 0.09f)); }},
        {SoundNames::GRAB_ALL_ITEMS, 0.58f, -24, GrabEverything},
        {SoundNames::REMOVE_ITEM, 0.36f, -24, ThrowAway},
        {SoundNames::SEND_ITEM_BACK, 0.33f, -25, PutBack},
        {SoundNames::OPEN_INVENTORY, 0.44f, -27, OpenBackpack},
        {SoundNames::EQUIP_CLOTH, 0.55f, -25, Dress},
        {SoundNames::HINT_COUNTDOWN, 0.36f, -19, Tick},
        {SoundNames::CASH_REGISTER, 1.25f, -21, RingUpSale},
        {SoundNames::COINS_01, 0.75f, -23, [](Take& t) { t.Lay(0, 1, Coins(t, 0.45f, 13)); }},
    };
    for (const SoundRecipe& recipe : recipes) AddSound(resources, SoundFolders::INTERFACE, recipe);
}

} // namespace kelmar::content

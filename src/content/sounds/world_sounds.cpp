/*
 * Builds the sounds of doors, containers, a car and passing aircraft from synthesised pieces and
 * registers them under their resource paths. A recipe receives a `Take`, makes signals with it and
 * mixes them in with `Lay`, whose first two arguments are the start in seconds and the level.
 * Where a recipe uses `Room`, it does so after its last layer. `AddWorldSounds` is the entry point
 * and pairs every recipe with a length and a loudness, so the timings in a recipe and the length
 * given there have to be changed together.
 */
#include "content/sounds/sound_library.h"
#include "content/sounds/sounds.h"

namespace kelmar::content {
namespace {

// How many variations each aircraft folder gets; one number serves both the jet and the transport.
constexpr int PASSES_PER_AIRCRAFT = 2;

void OpenWoodDoor(Take& t) {
    t.Lay(0, 0.3f, t.Scrape(0.08f, {1500, 2100}));
    t.Lay(0.06f, 1, t.Clack(1250));
    t.Lay(0.09f, 0.6f, t.Knock(0.18f, 165));
    t.Room(0.35f, 0.12f, 0.6f);
}

void CloseWoodDoor(Take& t) {
    t.Lay(0, 1, t.Knock(0.26f, 112).Add(t.Thud(0.25f, 72)));
    t.Lay(0.035f, 0.5f, t.Clack(1400));
    t.Room(0.45f, 0.15f, 0.6f);
}

void OpenMetalDoor(Take& t) {
    t.Lay(0, 0.4f, t.Scrape(0.12f, {900, 1500}));
    t.Lay(0.1f, 1, t.Clack(820));
    t.Lay(0.11f, 0.5f, t.Clang(0.55f, 190));
    t.Room(0.6f, 0.15f);
}

void CloseMetalDoor(Take& t) {
    // Clang and thud are summed before `Drive`, so it acts on them as one blow.
    t.Lay(0, 1, t.Clang(0.9f, 105).Add(t.Thud(0.35f, 60), 0.9f).Drive(1.5f));
    t.Lay(0.045f, 0.55f, t.Clack(900));
    t.Room(0.9f, 0.2f);
}

void OpenCupboard(Take& t) {
    t.Lay(0, 1, t.Knock(0.11f, 280).Add(t.Click(1700), 0.8f));
    t.Lay(0.06f, 0.45f, t.Creak(0.45f, {150, 310, 260, 380}, 820));
}

void OpenDrawer(Take& t) {
    t.Lay(0, 0.5f, t.Knock(0.08f, 240));
    // The slide runs from 0.02 to 0.38 s, so the knock at 0.36 s lands just as it ends, and the
    // rattle follows from 0.38 s. Moving one of these times means moving the others.
    t.Lay(0.02f, 0.6f, t.Scrape(0.36f, {380, 560, 620}).Throb({25, 45}, 0.5f));
    t.Lay(0.36f, 1, t.Knock(0.15f, 190));
    t.Lay(0.38f, 0.3f, t.Rattle(0.16f, 2300, 5));
}

void OpenLocker(Take& t) {
    t.Lay(0, 1, t.Clack(1150));
    t.Lay(0.05f, 0.7f, t.Clang(0.55f, 260).Throb(19, 0.5f));
    t.Lay(0.14f, 0.3f, t.Creak(0.4f, {520, 760, 690}, 1450));
}

void OpenFridge(Take& t) {
    t.Lay(0, 0.5f, t.Whoosh(0.12f, 700));
    t.Lay(0.06f, 1, t.Thud(0.16f, 105));
    t.Lay(0.12f, 0.35f, t.Rattle(0.28f, 2500, 5, 0.2f));
}

void OpenWoodCrate(Take& t) {
    t.Lay(0, 0.6f, t.Creak(0.3f, {45, 130, 240}, 620));
    t.Lay(0.25f, 0.7f, t.Grit(0.1f, 1600, 600));
    t.Lay(0.28f, 0.4f, t.Scrape(0.22f, {620, 430}));
    t.Lay(0.5f, 1, t.Knock(0.2f, 150));
}

void OpenSupplyCase(Take& t) {
    t.Lay(0, 0.9f, t.Clack(1350));
    t.Lay(0.14f, 1, t.Clack(1200));
    t.Lay(0.24f, 0.25f, t.Creak(0.3f, {210, 380}, 1000));
    // The lid lands while the creak, from 0.24 to 0.54 s, is still fading into it.
    t.Lay(0.52f, 0.8f, t.Knock(0.16f, 175).Add(t.Clang(0.2f, 330), 0.7f));
}

void OpenBag(Take& t) {
    t.Lay(0, 0.5f, t.Rustle(0.2f, 1300));
    // The zip overlaps both rustles: it lasts from 0.1 to 0.46 s, while they cover 0 to 0.2 s and
    // 0.42 to 0.72 s, so no gap is heard.
    t.Lay(0.1f, 1, t.Zip(0.36f));
    t.Lay(0.42f, 0.6f, t.Rustle(0.3f, 1600));
}

void OpenCar(Take& t) {
    t.Lay(0, 0.5f, t.Click(1500));
    t.Lay(0.06f, 1, t.Clack(720).Add(t.Thud(0.22f, 82), 1.2f));
    t.Lay(0.07f, 0.3f, t.Clang(0.35f, 170));
    t.Lay(0.2f, 0.3f, t.Creak(0.5f, {70, 150, 120, 190}, 560));
}

/// Two whoops of a small horn. The service plays it end to end, so it finishes in a short rest.
void CarAlarm(Take& t) {
    // Each whoop lasts 0.4 s, so the second ends at 0.9 s of the 1 s that `AddWorldSounds`
    // registers.
    for (const float at : {0.0f, 0.5f}) {
        Signal whoop = t.Buzz(0.4f, {720, 1150, 1480, 1620, 1250}).BandPass(1900, 1.2f).Drive(2).LowPass(5000);
        t.Lay(at, 1, whoop.Shape({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.8f, 0}));
    }
    t.Room(0.2f, 0.15f);
}

/// The whine comes first, the roar follows it overhead, and both drop in pitch as they leave.
void JetPass(Take& t) {
    // Every layer is made as long as the take, so the pass stretches with the registered length.
    const float seconds = t.Seconds();
    // This and `approach` have eleven points each and both reach 1 at the fourth: the jet is
    // loudest just as its pitch falls through the middle value. Shift the peak in both or in
    // neither.
    const Contour nearness{0, 0.1f, 0.4f, 1, 0.8f, 0.5f, 0.3f, 0.16f, 0.07f, 0.02f, 0};
    const Contour approach = Contour{1.3f, 1.3f, 1.25f, 1, 0.72f, 0.66f, 0.64f, 0.63f, 0.62f, 0.62f, 0.62f} * t.Vary(1);
    Signal roar = t.Hiss(seconds).Add(t.Crackle(seconds, 260), 5);
    // `LowPass` changes `roar` itself, which is why its result can be dropped here. The cutoff
    // peaks at the same fourth point, so the roar is brightest overhead and dull in the distance.
    roar.LowPass({700, 1400, 3200, 5200, 2300, 1200, 750, 500, 380, 300, 250});
    t.Lay(0, 1, roar.Shape(t.Wander(90, 0.7f, 1)).Shape(nearness));
    t.Lay(0, 0.8f, t.Hiss(seconds).LowPass(170).Shape({0, 0.05f, 0.2f, 0.7f, 1, 0.9f, 0.6f, 0.35f, 0.15f, 0.04f, 0}));
    // The whine is a narrow band of hiss that follows `approach`: with a factor of 1 from `Vary`,
    // it glides from 1.3 * 2900 = 3770 down to 0.62 * 2900 = 1798. Its own shape reaches zero at
    // the seventh point, long before the roar has gone.
    t.Lay(0, 0.3f, t.Hiss(seconds).BandPass(approach * 2900, 30).Shape({0, 0.3f, 0.9f, 1, 0.3f, 0.06f, 0, 0, 0, 0, 0}));
}

/// Two propellers, never quite in step.
void TransportPass(Take& t) {
    const float seconds = t.Seconds();
    const Contour nearness{0, 0.15f, 0.45f, 1, 0.6f, 0.25f, 0.06f, 0};
    const Contour blades = Contour{1.14f, 1.14f, 1.11f, 1, 0.9f, 0.87f, 0.86f, 0.86f} * t.Vary(78);
    // The second propeller turns 1.7 percent faster. At a pitch of 78 the two lie about 1.3 apart,
    // which is heard as a slow beating.
    Signal engines = t.Buzz(seconds, blades, 0.06f).Add(t.Buzz(seconds, blades * 1.017f, 0.06f));
    // The hiss throbs with the first propeller's contour, so the noise of the air keeps its pitch
    // as it falls.
    engines.Add(t.Hiss(seconds).Throb(blades, 0.7f), 2.5f).LowPass({300, 480, 950, 1900, 900, 480, 300, 220});
    t.Lay(0, 1, engines.Shape(nearness));
}

} // namespace

// Splits `path` at its last slash, so "a/b/c" becomes the folder "a/b" and the name "c". The path
// needs a slash: without one, `npos + 1` wraps to 0 and the whole path serves as both. `perform`
// is a plain function pointer, so a lambda passed here can't capture anything.
void AddWorldSound(Resources& resources, std::string_view path, float seconds, float loudness, void (*perform)(Take&)) {
    const size_t slash = path.rfind('/');
    AddSound(resources, path.substr(0, slash), {std::string(path.substr(slash + 1)), seconds, loudness, perform});
}

void AddWorldSounds(Resources& resources) {
    AddWorldSound(resources, WorldSounds::WOOD_DOOR_OPEN, 0.45f, -22, OpenWoodDoor);
    AddWorldSound(resources, WorldSounds::WOOD_DOOR_CREAK, 0.9f, -28, [](Take& t) {
        t.Lay(0, 1, t.Creak(0.8f, {55, 140, 230, 190, 280, 120}, 540));
        t.Lay(0, 0.3f, t.Whoosh(0.7f, 240));
    });
    AddWorldSound(resources, WorldSounds::WOOD_DOOR_CLOSE, 0.55f, -18, CloseWoodDoor);
    AddWorldSound(resources, WorldSounds::METAL_DOOR_OPEN, 0.8f, -21, OpenMetalDoor);
    AddWorldSound(resources, WorldSounds::METAL_DOOR_CREAK, 1.1f, -28, [](Take& t) {
        // Two creaks of equal length run together, a high one for the hinge and a much lower one
        // beneath it.
        t.Lay(0, 1, t.Creak(0.95f, {330, 560, 640, 590, 720, 430}, 1150));
        t.Lay(0, 0.5f, t.Creak(0.95f, {28, 55, 40}, 210));
    });
    AddWorldSound(resources, WorldSounds::METAL_DOOR_CLOSE, 1.1f, -17, CloseMetalDoor);

    AddWorldSound(resources, WorldSounds::CUPBOARD_OPEN, 0.6f, -23, OpenCupboard);
    AddWorldSound(resources, WorldSounds::DRAWER_OPEN, 0.65f, -23, OpenDrawer);
    AddWorldSound(resources, WorldSounds::LOCKER_OPEN, 0.65f, -22, OpenLocker);
    AddWorldSound(resources, WorldSounds::FRIDGE_OPEN, 0.65f, -23, OpenFridge);
    AddWorldSound(resources, WorldSounds::WOOD_CRATE_OPEN, 0.75f, -22, OpenWoodCrate);
    AddWorldSound(resources, WorldSounds::SUPPLY_CASE_OPEN, 0.78f, -22, OpenSupplyCase);
    AddWorldSound(resources, WorldSounds::BAG_OPEN, 0.8f, -25, OpenBag);
    AddWorldSound(resources, WorldSounds::CAR_OPEN, 0.8f, -21, OpenCar);
    AddWorldSound(resources, WorldSounds::CAR_ALARM, 1, -17, CarAlarm);

    AddVariations(resources, SoundFolders::JET, PASSES_PER_AIRCRAFT, {"Jet pass ", 10, -11, JetPass});
    AddVariations(resources, SoundFolders::TRANSPORT, PASSES_PER_AIRCRAFT, {"Transport pass ", 14, -13, TransportPass});
}

} // namespace kelmar::content

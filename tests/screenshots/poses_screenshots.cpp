/*
 * Poses survivors and infected by driving their animators and lays out the results as contact
 * sheets. Survivor or Infected builds a figure, sets the frame and, through Show, makes it the
 * subject and lets it settle. Snap, Film and SnapFrom then photograph the current subject, adding
 * to one list that Save turns into a sheet; Strike, Attack and Handle bundle figure, action and
 * film. In each test the pictures fill whole rows, so adding or removing one shifts all that
 * follow.
 */
#include "content/kit/model.h"
#include "content/people/clips/controllers.h"
#include "content/people/infected_figure.h"
#include "platform/animation/animator.h"
#include "platform/animation/constraints.h"
#include "platform/render/mesh_renderer.h"
#include "support/dressed_figure.h"
#include "support/screenshot.h"
#include "support/studio.h"
#include "support/survivor_figure.h"

namespace kelmar {
namespace {

using namespace content;

constexpr Vec3 SIDE = Studio::SIDE;
constexpr Vec3 QUARTER{-0.66f, -0.18f, -0.73f};
constexpr Vec3 LEFT_QUARTER{0.66f, -0.18f, -0.73f};
/// As the player sees him.
constexpr Vec3 BEHIND{-0.22f, -0.22f, 0.95f};
constexpr Vec3 OVERHEAD{-0.55f, -0.75f, -0.3f};

constexpr char RIFLE[] = "m416";
constexpr char BOLT_RIFLE[] = "awp";
constexpr char SHOTGUN[] = "r870";
constexpr char PISTOL[] = "glock17";
constexpr char KNIFE[] = "kitchenKnife";
constexpr char AXE[] = "tacticalAxe";

// The defaults stand for a figure with no weapon named, upright, still and looking level; a test
// names just what differs. The weapon comes first, so {RIFLE} alone is enough. Stance 0 is
// standing, 1 crouching and 2 lying.
struct Situation {
    std::string weapon;
    int stance = 0;
    bool aiming = false;
    Vec2 move{0};
    float pitch = 0;
};

class Poses : public testing::Test, public Studio {
protected:
    Poses() { PrepareForPeople(world); }

    // The returned figure may be dropped at once, as many callers do, because the pictures go
    // through `subject`. The frame set here is a default: FrameOn or FrameChest must come after
    // this call, or it overwrites theirs.
    SurvivorFigure Survivor(const Situation& situation) {
        SurvivorFigure figure(world);
        Dress(figure.root, outfit);
        figure.Equip(situation.weapon);
        figure.SetStance(situation.stance);
        figure.SetAiming(situation.aiming);
        figure.Move(situation.move);
        figure.Look(situation.pitch);
        // A lying figure is low and long. For stance 2 the frame runs from -0.75 to 1.25 in y and
        // from -0.975 to 1 in z; for the others it runs from -0.05 to 1.95 and from -0.45 to 0.65.
        const float low = situation.stance == 2 ? -0.7f : 0;
        frame = {{-0.45f, low - 0.05f, -0.45f + low * 0.75f}, {0.45f, low + 1.95f, 0.65f - low / 2}};
        Show(figure.root);
        return figure;
    }

    Animator& Infected(InfectedGait gait, float speed) {
        Object& root = world.Create("Infected");
        // The gait's number is reused as the family's, so the two enums must keep matching orders.
        const auto family = static_cast<InfectedFamily>(gait);
        Animator& animator = DressAsInfected(root, InfectedNames(family)[0]);
        root.Child(1)->Get<ModelRenderer>()->SetMaterial(LoadInfectedMaterials(family)[0]);
        animator.SetInt("Type", static_cast<int>(gait));
        animator.SetFloat("PosY", speed);
        frame = {{-0.45f, -0.05f, -0.45f}, {0.45f, 1.95f, 0.65f}};
        Show(root);
        return animator;
    }

    void Snap(const std::string& caption, Vec3 direction) {
        pictures.push_back({caption, Portrait(*subject, direction, size, frame)});
    }

    /// A picture after each of so many equal waits.
    void Film(const std::string& caption, Vec3 direction, int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            // Each wait is split into four steps. With 6 pictures over 0.46 seconds a wait is
            // about 0.077 seconds, in steps of about 0.019. The first picture comes after one
            // wait, not at the start.
            RunFrames(4, seconds / count / 4);
            Snap(i == 0 ? caption : "", direction);
        }
    }

    /// Through a lens, as the game's cameras see it.
    void SnapFrom(const std::string& caption, const Placement& eye, float fieldOfView) {
        // FrameSubject supplies the base setup; position and lens are then replaced, so the
        // subject appears in perspective from exactly `eye`.
        PhotoSetup setup = FrameSubject(frame, eye.rotation * FORWARD, size);
        setup.from = eye;
        setup.camera.orthographic = false;
        setup.camera.fieldOfView = fieldOfView;
        setup.camera.nearClip = 0.03f;
        setup.camera.farClip = 10;
        pictures.push_back({caption, renderer.Photograph(setup, MeshesBelow(*subject))});
    }

    void Strike(const Situation& situation, const char* trigger, Vec3 direction, int count, double seconds) {
        Animator& animator = *Survivor(situation).rig.animator;
        animator.SetLayerWeight(3, 0.9f);
        // Set only now, after Survivor has let the figure settle, so the film begins with the
        // start of the strike.
        animator.SetTrigger(trigger);
        Film(trigger, direction, count, seconds);
    }

    void Attack(const char* trigger, int count, double seconds) {
        Animator& animator = Infected(InfectedGait::Reaching, 0);
        // Tells attacks from flinches by the first letter: "Attack2" gets a weight of 0.9,
        // "Damage1" one of 0.5.
        animator.SetLayerWeight(1, trigger[0] == 'A' ? 0.9f : 0.5f);
        animator.SetTrigger(trigger);
        Film(trigger, QUARTER, count, seconds);
    }

    void Handle(const Situation& situation, const std::string& action, Vec3 direction, int count, double seconds) {
        // The state's name is the action followed by the weapon, so "reload_" and "m416" play
        // "reload_m416".
        Survivor(situation).rig.rigControllerAnim->Play(action + situation.weapon);
        if (closeUp) FrameChest(situation.stance);
        Film(action + situation.weapon, direction, count, seconds);
    }

    void FrameOn(const Bounds& part) { frame = part; }

    void FrameChest(int stance) {
        // One chest height per stance, so only 0 to 2 are valid. Standing gives a frame from 0.95
        // to 1.77 in y; lying gives -0.1 to 0.72 and moves the frame 0.3 forward.
        const float height = std::array{1.35f, 0.92f, 0.3f}[stance];
        const float ahead = stance == 2 ? 0.3f : 0;
        frame = {{-0.2f, height - 0.4f, ahead - 0.15f}, {0.3f, height + 0.42f, ahead + 0.7f}};
    }

    void Save(const std::string& name, int columns) { SaveScreenshot(name, ContactSheet(pictures, columns)); }

    PixelSize size{160, 230};
    bool closeUp = false;
    // Worn by each survivor built after it is set, until it is set again.
    std::string_view outfit;

private:
    void Show(Object& root) {
        if (subject) subject->Destroy();
        subject = root;
        const Shape ground = Cylinder(0.6f, 0.01f, 16).At(0, -0.01f, 0);
        // The ground is a child of the figure, so it goes with the figure when the next one
        // replaces it.
        root.AddChild("Ground").Add<MeshRenderer>(MakeAsset(Model().Add(ground, palette::MUD).Bake()));
        // Gives stance, aim and movement time to blend in before the first picture.
        RunFor(1.5);
    }

    Ref<Object> subject;
    Bounds frame;
    std::vector<CaptionedPicture> pictures;
};

TEST_F(Poses, Overview) {
    Survivor({.move = {0, 0.45f}});
    Film("walk", SIDE, 6, 0.46);
    Survivor({.move = {0, 1}});
    Film("run", SIDE, 6, 0.35);
    Survivor({.weapon = RIFLE, .move = {0, 1.5f}});
    Film("sprint", SIDE, 4, 0.62);
    Survivor({.weapon = RIFLE, .stance = 1, .move = {0, 0.5f}});
    Film("crouch", SIDE, 4, 0.88);
    Survivor({.stance = 2, .move = {0, 0.1f}});
    Film("crawl", OVERHEAD, 4, 1.3);
    for (const char* const weapon : {RIFLE, PISTOL})
        for (const int stance : {0, 1, 2}) {
            Survivor({.weapon = weapon, .stance = stance, .aiming = true});
            Snap("aim", QUARTER);
        }
    Handle({RIFLE}, "reload_", LEFT_QUARTER, 6, 2.05);
    Strike({KNIFE}, "Melee1", QUARTER, 3, 0.45);
    Strike({AXE}, "Melee2", QUARTER, 3, 0.45);
    Strike({}, "ThrowGrenade", LEFT_QUARTER, 6, 0.97);
    Infected(InfectedGait::Dragging, 0.5f);
    Film("shamble", QUARTER, 3, 1.3);
    Infected(InfectedGait::Feral, 4);
    Film("chase", QUARTER, 3, 0.66);
    Attack("Attack2", 6, 0.9);
    // Five rows of 12: walk and run; sprint, crouch and crawl; aims and reload; strikes and throw;
    // the infected.
    Save("sheet-poses", 12);
}

TEST_F(Poses, Legs) {
    for (const float speed : {0.45f, 1.0f, 1.5f}) {
        Survivor({.move = {0, speed}});
        Film("forwards", SIDE, 8, speed < 1 ? 0.92 : 0.66);
        Film("", BEHIND, 4, speed < 1 ? 0.92 : 0.66);
    }
    for (const Vec2& move : {Vec2{1, 0}, {-1, 0}, {0, -1}}) {
        Survivor({.weapon = RIFLE, .move = move});
        Film("sideways, backwards", move.y < 0 ? SIDE : BEHIND, 4, 0.6);
    }
    Survivor({}).rig.animator->SetTrigger("Jump");
    Film("jump", SIDE, 7, 1.05);
    // The figure has already settled upright inside Survivor, so changing the stance now films the
    // way down rather than the final pose.
    Survivor({}).SetStance(2);
    Film("lie down", SIDE, 5, 0.8);
    Save("sheet-poses-legs", 12);
}

TEST_F(Poses, Holds) {
    size = {230, 270};
    for (const int stance : {0, 1, 2}) {
        for (const char* const weapon : {KNIFE, RIFLE, PISTOL}) {
            SurvivorFigure figure = Survivor({.weapon = weapon, .stance = stance});
            // Compares pointers, which works because the list holds the address of the KNIFE array
            // itself; another copy of the same text would not match.
            if (weapon == KNIFE) {
                for (const char* const carried : {RIFLE, PISTOL, AXE}) figure.Stow(carried);
                figure.Stow(SHOTGUN, true);
            }
            Snap(weapon, stance == 2 ? OVERHEAD : QUARTER);
            Snap("", BEHIND);
        }
        for (const char* const weapon : {RIFLE, PISTOL}) {
            Survivor({.weapon = weapon, .stance = stance, .aiming = true});
            Snap("aiming", SIDE);
        }
    }
    for (const float pitch : {-50, 0, 50}) {
        Survivor({.weapon = RIFLE, .aiming = true, .pitch = pitch});
        Snap("pitch", SIDE);
        Snap("", BEHIND);
    }
    for (const float sideways : {-0.45f, 0.45f}) {
        Survivor({.weapon = RIFLE, .aiming = true, .move = {sideways, 0}});
        Snap("sidestep", BEHIND);
    }
    Save("sheet-poses-holds", 8);
}

TEST_F(Poses, EveryOutfitBent) {
    size = {310, 340};
    const auto snapAll = [&](const Situation& situation, Vec3 direction, const Bounds& part) {
        for (const std::string_view each : SAMPLE_OUTFITS) {
            outfit = each;
            Survivor(situation);
            // Has to follow Survivor, which sets a frame of its own.
            FrameOn(part);
            Snap("", direction);
        }
    };
    const Bounds low{{-0.3f, 0, -0.3f}, {0.3f, 1.3f, 0.4f}};
    snapAll({.weapon = RIFLE, .stance = 1, .aiming = true, .pitch = -50}, BEHIND, low);
    snapAll({.weapon = PISTOL, .stance = 1, .aiming = true, .pitch = 50}, LEFT_QUARTER, low);
    snapAll({.weapon = RIFLE, .stance = 2, .aiming = true}, SIDE, {{0, 0, -0.5f}, {0, 0.6f, 0.5f}});
    snapAll({.move = {0, 1.5f}}, QUARTER, {{-0.3f, 0.3f, -0.3f}, {0.3f, 1.75f, 0.4f}});
    Save("sheet-poses-outfits", SAMPLE_OUTFITS.size());
}

TEST_F(Poses, Hands) {
    size = {235, 235};
    // Makes Handle move in on the chest; plain calls of Survivor still need FrameChest after them.
    closeUp = true;
    for (const char* const weapon : {RIFLE, PISTOL}) {
        Survivor({.weapon = weapon, .aiming = true});
        FrameChest(0);
        for (const Vec3& direction : {SIDE, -SIDE, QUARTER, Studio::FRONT}) Snap(weapon, direction);
    }
    Handle({RIFLE}, "reload_", LEFT_QUARTER, 8, 2.3);
    Handle({PISTOL}, "reload_", LEFT_QUARTER, 8, 1.66);
    Handle({SHOTGUN}, "reload_", LEFT_QUARTER, 4, 0.92);
    Handle({.weapon = BOLT_RIFLE, .aiming = true}, "bolt_action_", QUARTER, 4, 0.75);
    Handle({.weapon = RIFLE, .stance = 2}, "reload_", LEFT_QUARTER, 4, 1.9);
    Survivor({RIFLE}).rig.rigControllerAnim->SetTrigger("Weapon Put Away");
    Film("put away", QUARTER, 2, 0.5);
    Survivor({PISTOL}).rig.rigControllerAnim->SetTrigger("Weapon Put Away");
    Film("put away", QUARTER, 2, 0.5);
    Save("sheet-poses-hands", 8);
}

TEST_F(Poses, StrikesAndThrows) {
    size = {235, 260};
    Strike({"katana"}, "Melee1", QUARTER, 4, 0.5);
    Strike({.weapon = "pickaxe", .stance = 1}, "Melee2", SIDE, 4, 0.5);
    for (const char* const weapon : {"katana", "pickaxe"})
        for (const float speed : {0.0f, 1.0f}) {
            Survivor({.weapon = weapon, .move = {0, speed}}).Stow(weapon);
            Film(weapon, speed > 0 ? SIDE : -SIDE, 2, 0.7);
        }
    const SurvivorFigure thrower = Survivor({RIFLE});
    // With a weight of 0 this constraint no longer pulls the arm to its target, which leaves the
    // arm to the throw.
    thrower.rig.handIK->GetObject().Child(0)->Get<TwoBoneIKConstraint>()->SetWeight(0);
    thrower.rig.animator->SetLayerWeight(3, 1);
    thrower.rig.animator->SetTrigger("ThrowGrenade");
    Film("throw", BEHIND, 8, 1.07);
    Save("sheet-poses-strikes", 8);
}

TEST_F(Poses, AsThePlayerSeesThem) {
    size = {310, 290};
    const Placement overTheShoulder{{0.45f, 1.65f, -1.7f}, Euler(10, -4, 0)};
    for (const char* const weapon : {RIFLE, PISTOL}) {
        for (const float speed : {0.0f, 1.0f, 1.5f}) {
            Survivor({.weapon = weapon, .move = {0, speed}});
            SnapFrom(weapon, overTheShoulder, 60);
        }
        Survivor({weapon}).rig.rigControllerAnim->Play(std::string("reload_") + weapon);
        RunFor(0.7);
        SnapFrom("reload", overTheShoulder, 60);
        Survivor({.weapon = weapon, .aiming = true});
        SnapFrom("aim", overTheShoulder, 60);
        Survivor({.weapon = weapon, .stance = 1});
        // Lowers the camera by 0.45, from 1.65 to 1.2, and keeps its angle.
        SnapFrom("crouch", Placement{-UP * 0.45f} * overTheShoulder, 60);
    }
    for (const char* const weapon : {RIFLE, SHOTGUN, PISTOL})
        for (const int stance : {0, 2}) {
            const SurvivorFigure figure = Survivor({.weapon = weapon, .stance = stance, .aiming = true});
            // Shrinks the head to a hundredth so that it doesn't block the view from AimEye. The
            // picture is taken at once, with no frames run in between.
            figure.rig.skeleton[Bone::Head].SetLocalScale(Vec3{0.01f});
            SnapFrom("sights", figure.weapon->FindChild("AimEye")->WorldPlacement(), 40);
        }
    Save("sheet-poses-views", 6);
}

TEST_F(Poses, TheInfected) {
    for (const InfectedGait gait : {InfectedGait::Dragging, InfectedGait::Reaching, InfectedGait::Feral}) {
        Infected(gait, 0);
        Film("idle", QUARTER, 2, 2);
        Infected(gait, 0.5f);
        Film("shamble", SIDE, 4, 1.28);
        Infected(gait, 3);
        Film("run", SIDE, 4, 0.73);
        Film("", Studio::FRONT, 2, 0.73);
    }
    Attack("Attack1", 6, 0.9);
    // Three flinches of two pictures each complete the row begun by the six of Attack1.
    for (const char* const flinch : {"Damage1", "Damage2", "Damage3"}) Attack(flinch, 2, 0.4);
    Save("sheet-poses-infected", 12);
}

} // namespace
} // namespace kelmar

/*
 * Puts the bus, the teacher and the five pupils on the hill and plays their jumps, their looks and
 * the driver's tasks. Each person is a set of separate skeletons, one for each view; they are all
 * made at the start, and outside the bus only the front views are left visible. kRoles ties the
 * parts together: it is indexed by Name, and its cat number picks both the skeletons and the seat.
 * The pointers kept in pupils and teacher are what the animation methods, and the owner of the
 * cast, work on.
 */
#include "Classes/phases/Phase4_Cast.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"

namespace {

using enum Phase4_Cast::Name;

// The position serves all three views outside the bus, the rest only the front one. timeScale sets
// the pace of that whole skeleton, so at 0.5 Mini's jumps take twice as long as they would at 1.
struct Standing {
    Vec2 position;
    float scale;
    float timeScale;
    float shadowScale;
    int zOrder = 0;
};

// Measured in the body of the bus, not on the hill, hence the much smaller numbers. A negative x
// scale mirrors the figure: four pupils board in a mirrored side view, Mini in the back view.
struct Boarding {
    const char* view;
    Vec2 position;
    Vec2 scale;
    int zOrder;
};

// Entries must stay in the order of Name, while cat is a numbering of its own: Mini is index 0 but
// cat 4.
struct Role {
    int cat;
    Standing standing;
    float sideScale;
    Boarding boarding;
    const char* hiddenOnFront = "";
    const char* hiddenOnSide = "";
};

// The back row of Pinki, Mike and Mini and the front row of Poko and Sweety stand a little apart, so that the
// whole class is on the screen once the camera has come down to them.
constexpr Role kRoles[] = {
    {4, {{2481, 1904}, 0.58F, 0.5F, 1.2F}, 0.58F, {"_Back", {570, 368}, {0.3, 0.3}, 2}},
    {5,
     {{2401, 1862}, 0.58F, 1, 1.2F, 1},
     0.58F,
     {"_Side", {557, 384}, {-0.29, 0.29}, 2},
     "glasses",
     "glasses"},
    {2,
     {{2246, 1840}, 0.56F, 0.5F, 1.19F},
     0.59F,
     {"_Side", {611, 364}, {-0.29, 0.29}, 2},
     "front_glas",
     "side"},
    {1, {{2321, 1966}, 0.56F, 1, 1.19F}, 0.59F, {"_Side", {601, 364}, {-0.29, 0.29}, 1}},
    {3,
     {{2171, 1947}, 0.58F, 0.5F, 1.2F},
     0.58F,
     {"_Side", {623, 389}, {-0.28, 0.28}, 1},
     "glasses",
     "glasses"},
};

// Above the 0 and 1 of the other views on the hill, so a pupil seen from behind is drawn over
// everyone still standing there.
constexpr int kBackViewOrder = 10;

// A look listed twice gets two chances in six: Drive_Left here, Down in the next list.
constexpr const char* kDriverLooks[] = {"Drive_Happy_Eb", "Drive_Left", "Drive_Right",
                                        "Drive_Left",     "Drive_Down", "Drive_Happy"};
constexpr const char* kStandingLooks[] = {"Left", "Down", "Right_Down", "Left_Up", "Right", "Down"};

// The scale is set separately because creation takes a single number, and mirroring needs a
// negative x beside a positive y. The idle already loops when the view is first shown.
SkeletonNode* createHidden(Node* parent, const std::string& name, Vec2 position, Vec2 scale, const char* idle,
                           int zOrder = 0)
{
    SkeletonNode* view = createSkeleton(parent, name, fit(position), 1, zOrder);
    view->setScale(fit(scale));
    view->setAnimation(kTrack, idle, true);
    view->setVisible(false);
    return view;
}

Sprite* castShadow(SkeletonNode* view, Vec2 offset, float scale)
{
    return addShadow(view, "shadow.png", offset, {scale, scale});
}

} // namespace

// The bus comes first: the boarding figures are added to its body layer, and emptyBus() looks up
// its seats. Being added to the world before the people, it also stays behind them at equal z
// order.
Phase4_Cast::Phase4_Cast(Layer* world)
    : bus(world, {.position = fit(1934, 1810),
                  .pupilScales = {0.3F, 0.3F, 0.35F, 0.3F, 0.3F},
                  .swapsBags = true,
                  .teacherPosition = {602, 348},
                  .teacherScale = 0.25F})
{
    addBoardingFigures();
    addTeacher(world);
    addPupils(world);
    emptyBus();

    bus.driver->setAnimation(kTrack, "Idle_Eb", true);
    logAnimations(bus.driver);
}

void Phase4_Cast::addBoardingFigures()
{
    for (int name = 0; name < kPupils; ++name) {
        const Role& role = kRoles[name];
        const auto& [view, position, scale, zOrder] = role.boarding;
        pupils[name].boarding =
            createHidden(bus.bodyLayer, numbered("Cat_", role.cat, view), position, scale, "Idle", zOrder);
        // Hidden on all five here, whatever slots kRoles names for the views outside.
        HideSlot(pupils[name].boarding, "glasses");
    }
    // The number stays the same; setting it again puts the stair last among its equals, so this
    // has to follow the loop.
    bus.stair->setZOrder(bus.stair->zOrder()); // in front of them again
}

void Phase4_Cast::addTeacher(Layer* world)
{
    // Unlike a pupil's, the teacher's views do not share one point: the side view stands 25
    // further left and 20 higher than the front one.
    teacher.front = createHidden(world, "Teacher_Cross", {2747, 1846}, {-0.55, 0.55}, "Idle");
    teacher.side = createHidden(world, "Teacher_side", {2722, 1866}, {-0.5, 0.5}, "Idle_Eb");
    teacher.back = createHidden(world, "Teacher_Back", {2707, 1866}, {0.5, 0.5}, "Idle");
    teacher.front->setVisible(true);
    castShadow(teacher.front, {-5, 25}, 1.3F);
    castShadow(teacher.side, {0, 25}, 1.3F);
    // The one shadow that is kept, so that it can be reached apart from its view.
    teacherBackShadow = castShadow(teacher.back, {0, 25}, 1.3F);
}

void Phase4_Cast::addPupils(Layer* world)
{
    // At equal z order the later one is drawn in front, so Poko of the front row comes last.
    // Sweety, added early, gets in front through a z order of 1.
    for (const Name name : {Mini, Sweety, Pinki, Mike, Poko}) {
        const Role& role = kRoles[name];
        const Standing& standing = role.standing;
        SkeletonNode* front =
            createSkeleton(world, numbered("Cat_", role.cat, "_Stand"), fit(standing.position),
                           fitScale(standing.scale), standing.zOrder);
        front->setTimeScale(standing.timeScale);
        castShadow(front, {5, 15}, standing.shadowScale);
        HideSlot(front, role.hiddenOnFront);
        pupils[name].front = front;
    }
    for (const Name name : {Mini, Sweety, Mike, Poko, Pinki}) {
        const Role& role = kRoles[name];
        Pupil& pupil = pupils[name];
        // Same point as the front view, so changing from one to the other does not shift the
        // pupil.
        pupil.side = createHidden(world, numbered("Cat_", role.cat, "_Side"), role.standing.position,
                                  {role.sideScale, role.sideScale}, "Idle_EB");
        castShadow(pupil.side, {5, 25}, 1.19F);
        HideSlot(pupil.side, role.hiddenOnSide);
        pupil.back = createHidden(world, numbered("Cat_", role.cat, "_Back"), role.standing.position,
                                  {0.56, 0.56}, "Idle", kBackViewOrder);
        castShadow(pupil.back, {5, 25}, 1.19F);
    }
}

void Phase4_Cast::emptyBus()
{
    for (int name = 0; name < kPupils; ++name) {
        // Looked up by cat number, not by index: Mini's seat is seat(4). The hidden figure and bag
        // are remembered so that they can be shown once the pupil sits.
        const BusModel::Seat& seat = bus.seat(kRoles[name].cat);
        seat.pupil->setVisible(false);
        seat.bag->setVisible(false);
        pupils[name].seated = seat.pupil;
        pupils[name].bag = seat.bag;
    }
    bus.teacher->setVisible(false);
}

void Phase4_Cast::Jump_Animation() const
{
    // Does not ask who is busy, so it also cuts into a look that is still playing.
    for (const Pupil& pupil : pupils)
        playChain(pupil.front, {"Jump", "Jump", "Jump", "Idle"}, Last::Loops);
}

void Phase4_Cast::random_Animation() const
{
    if (!isBusy(bus.driver))
        PlayReaction(bus.driver, {randomOf(kDriverLooks), "Idle_Eb", "Idle"});
    for (const Name name : {Mini, Sweety, Mike, Poko, Pinki}) {
        const Pupil& pupil = pupils[name];
        if (!isBusy(pupil.front))
            PlayReaction(pupil.front, {randomOf(kStandingLooks), "Idle", "Idle_EB"}, Last::Loops);
        // A visible seated figure is the sign that the pupil has boarded; until then there is no
        // one in the seat to glance about.
        if (pupil.seated->isVisible())
            glanceIfFree(pupil.seated);
    }
}

// A task leaves no busy mark, so an expression may cut it short.
void Phase4_Cast::Task_Animation(DriverTask task) const
{
    // The last name in each chain is the pose the driver is left in: the waiting idle after the
    // door and the look about, the driving idle from the gear change on.
    switch (task) {
    case DriverTask::OpenDoor:
        playSound("Bus Driver_bus_get_open_close.mp3");
        playChain(bus.driver, {"bus_get_open_close", "Drive_Left", "Idle_Eb"});
        break;
    case DriverTask::LookAbout:
        playChain(bus.driver, {"Drive_Left", "Idle_Eb"});
        break;
    case DriverTask::ChangeGear:
        playSound("Bus Driver_Gear_Change.mp3");
        playChain(bus.driver, {"Gear_Change", "speech", "Drive_Left", "Drvie_EB"});
        break;
    case DriverTask::DriveOff:
        playSound("Bus Driver_bus_get_open_close.mp3");
        playChain(bus.driver, {"bus_get_open_close", "drive_and_speech", "Drvie_EB"}, Last::Loops);
        break;
    }
}

/*
 * Plays a roll call in which each pupil is tapped twice: once to step forward and answer, and once
 * to walk to the bus, climb in and sit down. `called` is the index of the pupil whose turn it is,
 * and `awaited` names the view that a tap must hit. The stages are joined by then(), which puts a
 * call of Side_Animation() at the end of an action, and callNext() moves on to the next pupil.
 * After the last one the teacher takes two taps of her own, the door closes and the bus drives
 * off.
 */
#include "Classes/phases/Phase4_BusView.h"

namespace {

using enum Phase4_Cast::Name;
using DriverTask = Phase4_Cast::DriverTask;

constexpr const char* kAmbience = "outdoor ambiance.mp3";

struct Clip {
    const char* file;
    float seconds;

    // Makes a new action at each call, so one clip can stand twice in a sequence, as in sitDown().
    Action* play() const { return SoundAction::create(file, seconds); }
};

struct Walk {
    Vec2 way; // an offset on the way forward, a place on the way to the door
    float seconds;
};

// One pupil's turn, from being called to sitting in the bus.
struct Turn {
    const char* question;
    Vec2 standingHint;
    float sideLift; // of the side view over the standing one
    Walk forward;
    const char* speaking;
    const char* reply;
    Clip applause;
    Vec2 presentHint;
    Walk toDoor;
    // How long the pupil shrinks on the way. The back view is hidden when both the walk and the
    // shrinking are over: for the first pupil after 2.2 seconds, though her walk takes 2.
    float reachesDoorAfter;
    float seatX;
    // Also the time until the pupil sits down, even for the one who does not walk in the bus.
    float aisleSeconds;
    const char* joy;
    Clip joySound;
};

constexpr Clip kClassClaps{"Ca1_Front Cat_Clap.mp3", 1.75F};
constexpr Clip kSeatedClap{"Ca5_Cat baby Sit 02_Clap.mp3", 1.41F};
constexpr Clip kSeatedLaugh{"Ca2_Sit Cat_Happy.mp3", 1.07F};
constexpr Vec2 kDoor{2566, 2093};

// The rows are read with the same index as cast.pupils, so they must stand in the order in which
// the pupils are called.
constexpr Turn kTurns[] = {
    {.question = "MINI ARE YOU HERE .mp3",
     .standingHint = {420, 216},
     .sideLift = 0,
     .forward = {{100, 0}, 1.5F},
     .speaking = "Lipsing",
     .reply = "YES I AM PRESENT MADAM .mp3",
     .applause = kClassClaps,
     .presentHint = {538, 196},
     .toDoor = {{2566, 2080}, 2},
     .reachesDoorAfter = 2.2F,
     .seatX = 0, // her seat is by the door
     .aisleSeconds = 0.5F,
     .joy = "Clap",
     .joySound = {"Ca4_Cat baby Sit_Clap.mp3", 1.41F}},
    {.question = "SWEETY ARE YOU PRESENT HERE .mp3",
     .standingHint = {346, 164},
     .sideLift = 10,
     .forward = {{200, 0}, 1.5F},
     .speaking = "Lipsing",
     .reply = "YES I AM PRESENT .mp3",
     .applause = kClassClaps,
     .presentHint = {540, 141},
     .toDoor = {kDoor, 2.5F},
     .reachesDoorAfter = 2.5F,
     .seatX = 368,
     .aisleSeconds = 1.5F,
     .joy = "Clap",
     .joySound = kSeatedClap},
    {.question = "POKO ARE YOU HERE .mp3",
     .standingHint = {190, 111},
     .sideLift = 10,
     .forward = {{350, 30}, 2},
     .speaking = "Speach",
     .reply = "YES MADAM I AM PRESENT .mp3",
     .applause = kClassClaps,
     .presentHint = {540, 156},
     .toDoor = {kDoor, 2.5F},
     .reachesDoorAfter = 2.5F,
     .seatX = 375,
     .aisleSeconds = 1.5F,
     .joy = "Happy",
     .joySound = kSeatedLaugh},
    {.question = "MIKE ARE YOU HERE .mp3",
     .standingHint = {252, 234},
     .sideLift = -10,
     .forward = {{290, -50}, 2},
     .speaking = "Speach",
     .reply = "YES MADAM I MA PRESENT GOOD MORNING .mp3",
     .applause = {"Ca5_Cat baby front 02_Clap.mp3", 1.22F},
     .presentHint = {536, 190},
     .toDoor = {kDoor, 2.5F},
     .reachesDoorAfter = 2.5F,
     .seatX = 300,
     .aisleSeconds = 2.2F,
     .joy = "Happy",
     .joySound = kSeatedLaugh},
    {.question = "PINKI ARE YOU HERE .mp3",
     .standingHint = {106, 250},
     .sideLift = -10,
     .forward = {{420, -45}, 3},
     .speaking = "Lipsing",
     .reply = "MADAM I AM PRESENT .mp3",
     .applause = {}, // nobody is left to clap
     .presentHint = {535, 170},
     .toDoor = {kDoor, 3},
     .reachesDoorAfter = 3,
     .seatX = 432,
     .aisleSeconds = 1.5F,
     .joy = "Clap",
     .joySound = kSeatedClap},
};

// Who, of those still waiting, is glad as each pupil is sent to the bus.
constexpr Phase4_Cast::Name kGlad[] = {Mike, Poko, Pinki, Pinki};

const Chain kAnnounce = {"Announce_Step_1", "Announce_Step_2", "Announce_Step_3"};

// One view of a character gives way to another, which sets off walking.
void setOff(SkeletonNode* from, SkeletonNode* walker)
{
    // The walker appears wherever it was left, so callers place it right after this.
    from->setVisible(false);
    walker->setVisible(true);
    walker->setAnimation(kTrack, "Walk", true);
    playSound("Foot step.mp3");
}

void announce(SkeletonNode* teacher, int times)
{
    // Without clearing, the announcement would wait behind the looping idle.
    teacher->clearTracks();
    for (int time = 0; time < times; ++time)
        queueChain(teacher, kAnnounce);
    queueChain(teacher, {"Idle_Eb"}, Last::Loops);
}

} // namespace

Phase4_BusView::Phase4_BusView() : PhaseFrame(4), world(addChild(Phase4_HillWorld::create())), cast(world)
{
    addParticleOverlay(this, 1000);
    hint = addHintOverlay(this, 100);
    addSettingPanel(1000);

    loopSound(kAmbience);
    cast.Jump_Animation();
    world->zoomIn([this] { Mam_FirtTimeSpeak_Animation(); });
    run(sequence(delay(1), SoundAction::create("HEY WE REACH THE HILL .mp3", 2),
                 SoundAction::create("IT'S TIME TO GET IN TO THE BUS .mp3", 3)));
}

// Taps, and the steps between them

void Phase4_BusView::fingerDown(const Touch& touch)
{
    logTouch(touch);
    const SkeletonNode* view = awaitedView();
    // The characters live in the world, which zooms, so the tap is tested in the world's space;
    // the sparkle belongs to this layer and uses its own.
    if (!view || !view->hit(world->toNodeSpace(touch.location)))
        return;
    sparkle(toNodeSpace(touch.location));
    hint->HideHint();
    // Has to be decided before the switch, whose methods change `awaited`. stepForward() at once
    // awaits the side view, so with touches left on a second tap could send the pupil to the bus
    // before the answer. After ReadyTeacher nobody is awaited, and further taps find no view.
    setTouchEnabled(awaited == Awaited::ReadyTeacher);
    switch (awaited) {
    case Awaited::StandingPupil:
        return stepForward();
    case Awaited::PresentPupil:
        return walkToBus();
    case Awaited::StandingTeacher:
        return teacherStepsAside();
    case Awaited::ReadyTeacher:
        return teacherWalksToBus();
    case Awaited::Nobody:
        return;
    }
}

SkeletonNode* Phase4_BusView::awaitedView() const
{
    switch (awaited) {
    case Awaited::StandingPupil:
        return cast.pupils[called].front;
    case Awaited::PresentPupil:
        return cast.pupils[called].side;
    case Awaited::StandingTeacher:
        return cast.teacher.front;
    case Awaited::ReadyTeacher:
        return cast.teacher.side;
    case Awaited::Nobody:
        break;
    }
    return nullptr;
}

void Phase4_BusView::logTouch(const Touch& touch) const
{
    logPoint(world->toNodeSpace(touch.location));
}

void Phase4_BusView::Side_Animation(Step step)
{
    switch (step) {
    case Step::Answer:
        return answer();
    case Step::OfferBoarding:
        return offerBoarding();
    case Step::ClimbIn:
        return climbIn();
    case Step::SitDown:
        return sitDown();
    case Step::OfferTeacherBoarding:
        return offerTeacherBoarding();
    case Step::StartBus:
        return startBus();
    }
}

Action* Phase4_BusView::then(Step step)
{
    // The step is captured by value, as the call runs long after this method has returned.
    return call([this, step] { Side_Animation(step); });
}

// The roll call

void Phase4_BusView::Mam_FirtTimeSpeak_Animation()
{
    for (const auto name : {Mini, Mike, Pinki})
        PlayReaction(cast.pupils[name].front, {"Happy", "Idle"}, Last::Loops);
    run(sequence(delay(0.6F), SoundAction::create("GOOD MORNING ALL OF YOU .mp3", 2.6F),
                 SoundAction::create(kTurns[Mini].question, 3)));
    announce(cast.teacher.front, 2);
    after(5.5F, [this] {
        // Shows a first reaction right away; the schedule brings the following ones every 1.5
        // seconds.
        cast.random_Animation();
        schedule("random_Animation", 1.5F, [this] { cast.random_Animation(); });
    });
    hint->BlinkHint(fit(kTurns[Mini].standingHint), 5.5F);
    awaited = Awaited::StandingPupil;
}

void Phase4_BusView::Teacher_Speak()
{
    announce(cast.teacher.front, 1);
    run(sequence(delay(0.6F), SoundAction::create(kTurns[called].question, 4)));
}

void Phase4_BusView::stepForward()
{
    const Turn& turn = kTurns[called];
    const auto& pupil = cast.pupils[called];
    awaited = Awaited::PresentPupil;
    if (called == Mini)
        loopSound(kAmbience);
    setOff(pupil.front, pupil.side);
    // The side view starts from the standing one, corrected by its lift, and then moves by an
    // offset. Pinki begins 10 lower and walks 45 down, so she ends 55 below where she stood,
    // before scaling.
    pupil.side->setPosition(pupil.front->position() + fit(0, turn.sideLift));
    pupil.side->run(sequence(moveBy(turn.forward.seconds, fit(turn.forward.way)), then(Step::Answer)));
}

void Phase4_BusView::answer()
{
    const Turn& turn = kTurns[called];
    playChain(cast.pupils[called].side, {turn.speaking, "Idle_EB"}, Last::Loops);
    playSound(turn.reply);
    // With no classmate left to clap, the last pupil skips applaud() and offerBoarding(), and her
    // hint and the touches come on after 2 seconds.
    if (called == Pinki) {
        hint->BlinkHint(fit(turn.presentHint), 2);
        scheduleOnce(&Phase4_BusView::setTouchOn, 2);
        return;
    }
    applaud();
    run(sequence(delay(3), then(Step::OfferBoarding)));
}

void Phase4_BusView::applaud()
{
    run(sequence(delay(0.3F), kTurns[called].applause.play()));
    // Pupils up to `called` have left their standing place, so the clapping starts with the one
    // after.
    for (int name = called + 1; name < Phase4_Cast::kPupils; ++name) {
        SkeletonNode* classmate = cast.pupils[name].front;
        classmate->setTimeScale(1);
        PlayReaction(classmate, {"Clap_Step_1", "Clap_Step_2", "Clap_Step_3"});
        // She gets her idle queued here, while the others are left without one until
        // offerBoarding() gives it to them.
        if (name == Sweety)
            queueChain(classmate, {"Idle_EB"}, Last::Loops);
    }
}

void Phase4_BusView::offerBoarding()
{
    // Touches have been off since the pupil was tapped forward. For the first pupil the loop below
    // runs over Poko, Mike and Pinki, and kGlad picks Mike to be happy while the other two go
    // idle. The last pupil does not come through here, so kGlad needs no entry for her.
    setTouchOn();
    hint->BlinkHint(fit(kTurns[called].presentHint));
    // Sweety went back to her idle straight after clapping.
    for (int name = std::max<int>(called + 1, Poko); name < Phase4_Cast::kPupils; ++name)
        PlayReaction(cast.pupils[name].front,
                     name == kGlad[called] ? Chain{"Happy", "Idle_EB"} : Chain{"Idle_EB"}, Last::Loops);
}

void Phase4_BusView::walkToBus()
{
    const Turn& turn = kTurns[called];
    const auto& pupil = cast.pupils[called];
    awaited = Awaited::Nobody;
    setOff(pupil.side, pupil.back);
    // The back view takes over exactly where the side view stopped, and then heads for a fixed
    // place at the door.
    pupil.back->setPosition(pupil.side->position());
    pupil.back->run(sequence(spawn(moveTo(turn.toDoor.seconds, fit(turn.toDoor.way)),
                                   scaleTo(turn.reachesDoorAfter, fit(0.29, 0.29))),
                             hide(), then(Step::ClimbIn)));
    // The door opens for the first pupil and stays open until startBus() closes it.
    if (called == Mini) {
        cast.Task_Animation(DriverTask::OpenDoor);
        cast.bus.OpenDoor();
    } else if (called != Pinki) {
        scheduleOnce(&Phase4_BusView::DriverSide_Animation, 2);
    }
}

void Phase4_BusView::DriverSide_Animation()
{
    cast.Task_Animation(DriverTask::LookAbout);
}

void Phase4_BusView::climbIn()
{
    const Turn& turn = kTurns[called];
    SkeletonNode* figure = cast.pupils[called].boarding;
    figure->setVisible(true);
    if (called != Mini) {
        playSound("Ca5_Cat Baby Side 02_Walk.mp3");
        figure->setAnimation(kTrack, "Walk", true);
        // The height is kept and just the place across the bus changes; Sweety walks to 368 in 1.5
        // seconds.
        figure->run(moveTo(turn.aisleSeconds, {turn.seatX * ScreenRatioX(), figure->y()}));
    }
    // Runs beside the walk and waits just as long, so the figure gives way to the seated view on
    // arrival.
    figure->run(sequence(delay(turn.aisleSeconds), hide(), then(Step::SitDown)));
}

void Phase4_BusView::sitDown()
{
    const Turn& turn = kTurns[called];
    const auto& pupil = cast.pupils[called];
    pupil.seated->setVisible(true);
    pupil.bag->setVisible(called != Poko);
    // The joy is played twice, as its sound is in the next line, before the idle takes over.
    PlayReaction(pupil.seated, {turn.joy, turn.joy, "Idle_EB"}, Last::Loops);
    run(sequence(turn.joySound.play(), turn.joySound.play()));
    // The next turn is prepared while this pupil is still rejoicing; the question follows 2
    // seconds later.
    callNext();
}

void Phase4_BusView::callNext()
{
    // Stops the count at the last row of kTurns and hands the two remaining taps to the teacher.
    if (called == Pinki) {
        awaited = Awaited::StandingTeacher;
        hint->BlinkHint(fit(733, 202), 4.7F);
        scheduleOnce(&Phase4_BusView::setTouchOn, 2);
        return;
    }
    ++called;
    // Set at once, but touches stay off until 4.7 seconds, when the hint begins to blink. The
    // teacher starts to ask at 2, and her voice is heard from 2.6.
    awaited = Awaited::StandingPupil;
    scheduleOnce(&Phase4_BusView::Teacher_Speak, 2);
    hint->BlinkHint(fit(kTurns[called].standingHint), 4.7F);
    scheduleOnce(&Phase4_BusView::setTouchOn, 4.7F);
}

// The teacher boards, and the bus leaves

void Phase4_BusView::teacherStepsAside()
{
    // Can be set before she has moved, because fingerDown() has turned touches off until
    // offerTeacherBoarding().
    awaited = Awaited::ReadyTeacher;
    setOff(cast.teacher.front, cast.teacher.side);
    cast.teacher.side->run(sequence(moveBy(2, fit(-180, 0)), then(Step::OfferTeacherBoarding)));
}

void Phase4_BusView::offerTeacherBoarding()
{
    playChain(cast.teacher.side, {"Idle_Eb"}, Last::Loops);
    hint->BlinkHint(fit(529, 233));
    setTouchOn();
}

void Phase4_BusView::teacherWalksToBus()
{
    const auto& teacher = cast.teacher;
    awaited = Awaited::Nobody;
    loopSound(kAmbience);
    cast.Task_Animation(DriverTask::ChangeGear);
    setOff(teacher.side, teacher.back);
    teacher.back->setPosition(teacher.side->position() + fit(50, 0));
    teacher.back->run(spawn(moveTo(3, fit(2550, 2080)), scaleTo(3, fit(0.26, 0.26))));
    // Runs beside the walk of 3 seconds: she fades from 2.5 to 3, as she reaches the door, and the
    // bus gets ready 1 second later.
    teacher.back->run(sequence(delay(2.5F), fadeOut(0.5F), delay(1), hide(), then(Step::StartBus)));
    // Opacity does not pass to children, and her shadow must not stay behind on the step.
    cast.teacherBackShadow->run(sequence(delay(2.5F), fadeOut(0.5F)));
}

void Phase4_BusView::startBus()
{
    const BusModel& bus = cast.bus;
    // Her seated view replaces the one that faded out at the door.
    bus.teacher->setVisible(true);
    playSound("Door open-close.mp3");
    bus.CloseDoor();
    cast.Task_Animation(DriverTask::DriveOff);
    // A running action belongs to one node, so the layers get a function that builds one, not a
    // shared action. Each shake goes 6 to the left and 6 back, which leaves the bus where it
    // stood.
    bus.runOnLayers([] {
        return sequence(delay(0.5F), repeat(4, sequence(moveBy(0.2F, fit(-6, 0)), moveBy(0.2F, fit(6, 0)))));
    });
    bus.SpinWheels(0.5F);
    run(SoundAction::create("Bus start & go.mp3", 7));
    scheduleOnce(&Phase4_BusView::BusRun, 2);
}

// The road in assets/pictures/phase4/hill.py is drawn under this way down.
void Phase4_BusView::BusRun()
{
    world->zoomOut();
    // The three legs last 2 + 2 + 3 = 7 seconds and the two turns 4 + 3 = 7, so they end together.
    // The first turn covers the first two legs, and the second goes with the steep last one. In
    // sum the bus moves 1925 across and 1020 down, and tilts by 55 degrees.
    cast.bus.runOnLayers([] {
        return spawn(sequence(moveBy(2, fit(600, -70)), moveBy(2, fit(500, -250)), moveBy(3, fit(825, -700))),
                     sequence(rotateBy(4, 30), rotateBy(3, 25)));
    });
    // The wheels turn by 200 degrees a second and do not stop when the bus has reached the end of
    // its way.
    for (Sprite* wheel : cast.bus.wheels)
        wheel->run(forever(rotateBy(0.1F, 20)));
    Finish_Particle();
}

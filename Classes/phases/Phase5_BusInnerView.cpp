#include "Classes/phases/Phase5_BusInnerView.h"

namespace {

constexpr const char* kAmbience = "Bus Inside sound.mp3";
const Chain kAnnouncement{"Announce_Step_1", "Announce_Step_2", "Announce_Step_3", "Idle_Eb"};

// The class is seated so that the camera can rest on two views that cut and hide no one: Mike and Poko on
// the front bench by the door, beside the teacher, where she welcomes the class and speaks at the end; and
// Sweety, Pinki and Mini with their lunch boxes. Poko sits there rather than in the row behind them, where
// they would hide all of him but his head. Pinki and Mini sit a little further back on their benches than
// elsewhere, and the teacher a little nearer the door, so that each view holds them whole.
const BusSeating kLunchSeating{.pupils = {{{1300, 81}, {1580, 41}, {210, 68}, {460, 169}, {-109, 91}}},
                               .teacher = {950, 100}};

// Where the interior is while the teacher speaks, at the start and at the end, and where it is while the
// pupils eat.
Vec2 facingTheTeacher()
{
    return fit(-865, 0);
}

Vec2 atTheLunch()
{
    return fit(435, 0);
}

// Makes up for the narrowing of the scene.
float widened()
{
    return 1.3F * ScreenRatioX();
}

} // namespace

Phase5_BusInnerView::Phase5_BusInnerView()
    : PhaseFrame(5), landscape(this, {.step = -15, .scaleX = widened()}),
      interior(this, {.scaleX = widened(), .teacherPlays = {"Idle_Eb"}, .seating = kLunchSeating}),
      lunch(interior, [this](Vec2 position, float wait) { sparkle(position, wait); })
{
    interior.layer->setPosition(facingTheTeacher());
    Sprite* sky = createSprite(this, "Phase6_sky.png", fit(512, 580));
    sky->setScaleX(widened());
    hideBelow(sky, BusInterior::kHidesBelow); // wherever the interior pans, it spans the screen
    addSettingPanel(100);
    addParticleOverlay(interior.layer, 100);

    loopSound(kAmbience);
    schedule(&Phase5_BusInnerView::IdelAnimation, 1.5F);
    schedule(&Phase5_BusInnerView::setBG, 3);
    scheduleOnce(&Phase5_BusInnerView::TeacherSpeak, 3);
}

void Phase5_BusInnerView::TeacherSpeak()
{
    run(sequence(SoundAction::create("WELCOME TO WANDERDAY.mp3", 2.5F), delay(2.5F),
                 SoundAction::create("YOU CAN ENJOY YOUR FOOD NOW .mp3", 2.6F),
                 SoundAction::create("LET'S OPEN OUR TIFFINE BOXES.mp3", 2.6F),
                 SoundAction::create("TIME TO HAVE FOOD .mp3", 2.6F)));
    playChain(interior.teacher, kAnnouncement);
    queueChain(interior.teacher, kAnnouncement, Last::Loops);
    interior.layer->run(sequence(delay(4), moveTo(2.5F, atTheLunch())));
    restoreFullHeight(7.5F);
    scheduleOnce(&Phase5_BusInnerView::StartLunch, 8.5F);
}

void Phase5_BusInnerView::StartLunch()
{
    PlayReaction(interior.pupil(4), {"Speech"});
    PlayReaction(interior.pupil(3), {"Idle", "Speech"});
    scheduleOnce(&Phase5_BusInnerView::kidSpeak, 4);
}

// A look forward to the teacher and Mike, when the time for a look back down the bus is over: from where the
// pupils eat there is no further view back that would cut no one.
void Phase5_BusInnerView::playFinale()
{
    restoreFullHeight(1.5F);
    interior.layer->run(sequence(delay(5.5F), moveTo(4, facingTheTeacher())));
    scheduleOnce(&Phase5_BusInnerView::EndLunch, 8);
}

void Phase5_BusInnerView::EndLunch()
{
    playSound("AW IT'S FUN TIME .mp3");
    playChain(interior.teacher, kAnnouncement, Last::Loops);
    scheduleOnce(&Phase5_BusInnerView::ViewComplete, 3);
}

void Phase5_BusInnerView::ViewComplete()
{
    loopSound(kAmbience); // on top of the first loop
    celebrate(0, 0);
    lunch.hideHands();
}

void Phase5_BusInnerView::IdelAnimation()
{
    constexpr const char* kReactions[] = {"Left", "Left_Down", "Right_Down", "Happy", "Right", "Clap"};
    for (const int cat : BusInterior::kSeatingOrder) {
        SkeletonNode* pupil = interior.pupil(cat);
        if (isBusy(pupil))
            continue;
        const std::string reaction = randomOf(kReactions);
        PlayReaction(pupil, {reaction, "Idle", "Idle_EB"}, Last::Loops);
        if (reaction == "Happy" && coinFlip())
            playSound("Ca4_Cat baby Sit_Happy.mp3");
        else if (reaction == "Clap")
            playSound("Ca3_Cat baby Sit_Clap.mp3");
    }
}

// Takes back a banner's squeeze until the next notice.
void Phase5_BusInnerView::restoreFullHeight(float wait)
{
    run(sequence(delay(wait), easeSineOut(scaleTo(1, {0.8F, 1}))));
}

void Phase5_BusInnerView::fingerDown(const Touch& touch)
{
    const Vec2 point = interior.layer->toNodeSpace(touch.location);
    if (!lunch.openLidAt(point) && lunch.pickUpFruitAt(point)) {
        holdWith(touch);
        panel->setVisible(false);
    }
}

void Phase5_BusInnerView::fingerMoved(const Touch& touch)
{
    if (!lunch.isFruitHeld() || !isHoldingFinger(touch))
        return;
    lunch.carryFruit(interior.layer->toNodeSpace(touch.location));
    if (lunch.isOver())
        playFinale();
}

void Phase5_BusInnerView::fingerUp(const Touch& touch)
{
    if (isHoldingFinger(touch)) {
        panel->setVisible(true);
        lunch.putFruitBack();
    }
    logPosition(interior.layer->toNodeSpace(touch.location));
}

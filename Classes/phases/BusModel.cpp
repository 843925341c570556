/*
 * Builds the outside of the bus on sibling layers and animates it. The body layer carries the
 * people and bags, the front layer the door and the text. On a parked bus the wheels and the front
 * panel join the body; otherwise the far wheels have a layer of their own, and the near wheels and
 * the panel go on the front one. The layers must therefore be moved alike, which runOnLayers does,
 * while the bob shakes only the body and the panel.
 */
#include "Classes/phases/BusModel.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"

namespace {

enum ActionTag { kBodyBob = 1234, kPanelBob = 1235, kWheelSpin = 1236 };

constexpr Vec2 kMiddle{512, 422};
constexpr Vec2 kFarWheels[] = {{383, 290}, {450, 290}, {688, 297}};
constexpr Vec2 kNearWheels[] = {{288, 282}, {359, 282}, {575, 283}};

struct Place {
    Vec2 pupil;
    Vec2 bag;
    float timeScale = 1;
    const char* glasses = nullptr;
    const char* cheer = nullptr;
    const char* cheerSound = nullptr;
};

// Cat_1 to Cat_5. The numbers in the sounds' names are not the pupils'.
constexpr Place kPlaces[] = {
    {{275, 383}, {300, 438}, 1.2F, nullptr, "Happy", "Ca2_Sit Cat_Happy.mp3"},
    {{425, 387}, {462, 451}, 1, "front_glas", "Happy", "Ca1_Sit Cat_Happy.mp3"},
    {{453, 354}, {477, 434}, 1, "glasses", "Clap", "Ca3_Cat baby Sit_Clap.mp3"},
    {{517, 391}, {542, 449}, 0.9F},
    {{368, 367}, {388, 430}, 0.8F, "glasses"},
};

// Ends where it began, after twice the given seconds: dip(3, 0.4F) takes 0.8, as long as the tilt
// in BusBreak.
Action* dip(float depth, float seconds)
{
    return sequence(moveBy(seconds, fit(0, -depth)), moveBy(seconds, fit(0, depth)));
}

} // namespace

BusModel::BusModel(Node* parent, BusSettings settings) : settings_(std::move(settings))
{
    // The parameter has been moved from by now, so only settings_ may be read.
    if (!settings_.parked)
        backWheelLayer = addLayer(parent);
    bodyLayer = addLayer(parent);
    frontLayer = addLayer(parent);
    CreateBus();
}

Layer* BusModel::addLayer(Node* parent) const
{
    Layer* layer = parent->addChild(Layer::create());
    layer->setPosition(settings_.position);
    layer->setScaleX(settings_.facesLeft ? -1 : 1);
    return layer;
}

void BusModel::CreateBus()
{
    createSprite(bodyLayer, "School_Bus_Shadow.png", fit(507, 280));
    for (std::size_t i = 0; i < std::size(kFarWheels); ++i)
        wheels[i] = createSprite(settings_.parked ? bodyLayer : backWheelLayer, "School_Bus_Tyre1.png",
                                 fit(kFarWheels[i]));
    createSprite(bodyLayer, "School_Bus_Back.png", fit(kMiddle));
    createSprite(bodyLayer, "School_Bus_Sheet2.png", fit(320, 433));
    createSprite(bodyLayer, "School_Bus_Sheet2.png", fit(407, 427));
    // One of bags 1 and 2 goes in here and the other in CharacterInBus; swapsBags exchanges them.
    addBag(settings_.swapsBags ? 2 : 1);
    addPupil(2);
    createSprite(bodyLayer, "School_Bus_Sheet2.png", fit(491, 430));
    stair = createSprite(bodyLayer, "School_Bus_Stair.png", fit(617, 386), 2);
    CharacterInBus();
    addOutside();
}

void BusModel::CharacterInBus()
{
    driver = createSkeleton(bodyLayer, "Cat_Standing", fit(723, 348), fitScale(0.4F));
    for (const int cat : {4, 3, 5}) {
        addBag(cat);
        addPupil(cat);
    }
    addBag(settings_.swapsBags ? 1 : 2);
    addPupil(1);
    // Both bags exist by now, whichever came first, so seat 2 has one to hide.
    seat(2).bag->setVisible(false);

    teacher =
        createSkeleton(bodyLayer, "Teacher_Cross", fit(settings_.teacherPosition), 1, settings_.teacherOrder);
    teacher->setScale(fit(-settings_.teacherScale, settings_.teacherScale));
    teacher->setAnimation(kTrack, "Idle_Eb", true);
}

void BusModel::addOutside()
{
    Layer* side = settings_.parked ? bodyLayer : frontLayer;
    door = createSprite(frontLayer, "School_Bus_Door1.png", fit(639, 375), 10);
    frontPanel = createSprite(side, "School_Bus_Front.png", fit(kMiddle), 3);
    // In a mirrored layer the text is flipped once more, so that it still reads the right way.
    createSprite(frontLayer, "School_Bus_Text.png", fit(402, 364), 3)->setFlipX(settings_.facesLeft);
    // The far wheels fill entries 0 to 2, so these go to 3 to 5.
    for (std::size_t i = 0; i < std::size(kNearWheels); ++i)
        wheels[std::size(kFarWheels) + i] =
            createSprite(side, "School_Bus_Tyre1.png", fit(kNearWheels[i]), 2);
}

void BusModel::addBag(int cat)
{
    Sprite* bag = createSprite(bodyLayer, "BusInnerView_bag.png", fit(kPlaces[cat - 1].bag));
    bag->setScale(fit(0.2F, 0.2F));
    seats_[cat - 1].bag = bag;
}

void BusModel::addPupil(int cat)
{
    const Place& place = kPlaces[cat - 1];
    SkeletonNode* pupil = createSkeleton(bodyLayer, numbered("Cat_", cat, "_Sitting"), fit(place.pupil),
                                         fitScale(settings_.pupilScales[cat - 1]));
    pupil->setTimeScale(place.timeScale);
    pupil->setAnimation(kTrack, "Idle_EB", true);
    if (settings_.hidesGlasses && place.glasses)
        HideSlot(pupil, place.glasses);
    seats_[cat - 1].pupil = pupil;
    // Runs during construction, for pupils 2, 4, 3, 5 and 1 in turn, when the teacher, the door
    // and the front panel do not exist yet.
    if (settings_.afterSeating)
        settings_.afterSeating(bodyLayer, cat);
}

std::vector<Layer*> BusModel::layers() const
{
    if (settings_.parked)
        return {bodyLayer, frontLayer};
    return {bodyLayer, frontLayer, backWheelLayer};
}

void BusModel::runOnLayers(const std::function<Action*()>& makeAction) const
{
    // makeAction is called again for each layer, so that each runs an action of its own.
    for (Layer* layer : layers())
        layer->run(makeAction());
}

void BusModel::setPaused(bool paused) const
{
    for (Layer* layer : layers())
        paused ? layer->pause() : layer->resume();
}

void BusModel::SpinWheels(float wait) const
{
    // Without this a second call would leave two spins running on each wheel.
    StopWheels();
    for (Sprite* wheel : wheels)
        wheel->run(sequence(delay(wait), forever(playFrames(numberedFrames("School_Bus_Tyre", 1, 3), 0.1F))),
                   kWheelSpin);
}

void BusModel::StopWheels() const
{
    for (Sprite* wheel : wheels)
        wheel->stopActionByTag(kWheelSpin);
}

void BusModel::StartBob() const
{
    // An interrupted bob leaves the panel a little low, which would add up stop after stop.
    frontPanel->stopAllActions();
    frontPanel->setPosition(fit(kMiddle));
    // On a bus that is not parked the panel is outside the body layer, so it gets the same dip and
    // timing to stay level with it.
    bodyLayer->run(forever(dip(2, 0.2F)), kBodyBob);
    frontPanel->run(forever(dip(2, 0.2F)), kPanelBob);
}

void BusModel::StopBob() const
{
    // Stopping by tag lets other actions on the same layer go on.
    bodyLayer->stopActionByTag(kBodyBob);
    frontPanel->stopActionByTag(kPanelBob);
}

void BusModel::BusBreak(bool panelDips) const
{
    // The body stops too, or it would finish a move alone and leave its wheels.
    for (Layer* layer : layers())
        layer->stopAllActions();
    // The bob never moves the front layer, so that layer shows where the body belongs, and what
    // was left of a dip is dropped.
    bodyLayer->setPosition(frontLayer->position());
    bodyLayer->setRotation(frontLayer->rotation());
    bodyLayer->run(spawn(sequence(rotateBy(0.4F, 0.5F), rotateBy(0.4F, -0.5F)), dip(3, 0.4F)));
    if (panelDips)
        frontPanel->run(dip(3, 0.4F));
}

void BusModel::OpenDoor(float secondsPerFrame) const
{
    door->run(playFrames(numberedFrames("School_Bus_Door", 1, 3), secondsPerFrame));
}

void BusModel::CloseDoor() const
{
    door->run(playFrames(numberedFrames("School_Bus_Door", 3, 1), 0.15F));
}

void BusModel::amusePupils(bool mayCheer) const
{
    // Idle_EB is listed twice and so has two of the six chances.
    constexpr const char* kExpressions[] = {"Happy",        "Idle_EB", "Left_Down",
                                            "Smile_step_2", "Idle_EB", "Speech"};
    for (const int cat : {4, 5, 1, 2, 3}) {
        const Place& place = kPlaces[cat - 1];
        SkeletonNode* pupil = seat(cat).pupil;
        const std::string expression = randomOf(kExpressions);
        // Those who have a cheer give it in place of speaking.
        if (!place.cheer || expression != "Speech") {
            queueChain(pupil, {expression});
            continue;
        }
        // Only pupils 1 to 3 get here, when they draw "Speech". The cheer is set at once and not
        // queued, with idling queued behind it; when cheering is not allowed they only idle.
        if (mayCheer) {
            playSound(place.cheerSound);
            pupil->setAnimation(kTrack, place.cheer, false);
        }
        queueChain(pupil, {"Idle_EB"}, Last::Loops);
    }
}

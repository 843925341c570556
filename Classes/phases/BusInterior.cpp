/*
 * Builds the whole inside of the bus in its constructor, adding the view, seats, bags and
 * characters to one layer, so that moving the layer moves them all. Pupils are also kept by number
 * for later lookup. The nodes hang in the parent's tree and are only pointed to from here.
 */
#include "Classes/phases/BusInterior.h"

#include "Classes/foundation/Builders.h"

namespace {

constexpr int kBobTag = 1234;

} // namespace

BusInterior::BusInterior(Node* parent, const BusInteriorSettings& settings)
    : layer(parent->addChild(Layer::create(), 2))
{
    addPicture("bus_iner_view", {422, 383});
    addPicture("mirror", {400, 384});
    createSprite(layer, "Phase5_innerView_bonet.png", fit(424, 376))->setVisible(false);
    addPicture("sit_Shadow", {122, 236});

    addPicture("sit2", {122, 236});
    addBag({-338, 306});
    addBag({-33, 314});
    // Pupils count from 1 and the array from 0: seat(4) reads entry 3, which is {557, 169} by
    // default. A number outside 1 to 5 throws.
    const auto seat = [&](int cat) { return settings.seating.pupils.at(cat - 1); };
    HideSlot(addPupil(2, seat(2), 1), "front_glas");
    HideSlot(addPupil(5, seat(5), 1.1F), "glasses");

    addPicture("sit", {100, 239});
    addTeacher(settings.teacherPlays, settings.seating.teacher);
    addBag({656, 390});
    addBag({340, 289});
    addPupil(4, seat(4), 1.1F);
    HideSlot(addPupil(3, seat(3), 1.1F), "glasses");
    addPupil(1, seat(1), 1);

    // Down 2 and up 2 cancel out, so the layer does not drift however long this runs.
    layer->run(forever(moveBy(0.2F, fit(0, -2)), moveBy(0.2F, fit(0, 2))), kBobTag);
    layer->setScaleX(settings.scaleX);
}

void BusInterior::addPicture(const std::string& what, Vec2 position) const
{
    createSprite(layer, "Phase5_innerView_" + what + ".png", fit(position));
}

void BusInterior::addBag(Vec2 position) const
{
    createSprite(layer, "BusInnerView_bag.png", fit(position));
}

SkeletonNode* BusInterior::addPupil(int cat, Vec2 position, float scale)
{
    SkeletonNode* pupil =
        createSkeleton(layer, numbered("Cat_", cat, "_Sitting"), fit(position), fitScale(scale));
    pupil->setAnimation(kTrack, "Idle_EB", true);
    pupils_.at(cat - 1) = pupil;
    return pupil;
}

void BusInterior::addTeacher(const Chain& plays, Vec2 position)
{
    teacher = createSkeleton(layer, "Teacher_Cross", fit(position), 1, 1);
    // The negative width mirrors the teacher.
    teacher->setScale(fit(-0.85F, 0.85F));
    playChain(teacher, plays, Last::Loops);
    addShadow(teacher, "shadow.png", {-5, 25}, {1.1F, 1.1F});
}

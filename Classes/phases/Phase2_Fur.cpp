/*
 * Builds foam, drops and wet fur at the start, all unseen, and later only changes their opacity or
 * visibility. Soap foam, wet fur and two carriers are tied to bones; shampoo foam and drops are
 * children of the carriers and so move with them. The view thickens the foam, and each call of
 * rinse thins it again and brings out drops in its place.
 */
#include "Classes/phases/Phase2_Fur.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/phases/SkeletonSprite.h"

namespace {

// The number and order of these matter elsewhere: rinse pairs eight patches with fifteen drops,
// and the view reads patches 1 and 3 as the belly.
constexpr Vec2 kSoapPatches[] = {{0, 50},  {-5, 60}, {10, 70},  {10, 80},
                                 {0, 100}, {0, 60},  {-30, 50}, {30, 40}};
constexpr Vec2 kShampooPatches[] = {{49, 74}, {81, 74}};
constexpr Vec2 kHairDrops[] = {{16, 74}, {68, 64}, {110, 74}};
// There are two drops at each of these places.
constexpr Vec2 kBodyDrops[] = {{10, 104}, {58, 64}, {62, 104}, {35, 84}, {20, 64}, {35, 44}};
// The first four body drops fall 100 in 1.5 seconds, the others 200 in 2 seconds.
constexpr std::size_t kShortFalls = 4;
constexpr float kDropScale = 0.8F;

// What a sprite takes from its bone besides the position.
enum class Follows { Nothing, Rotation, Scale };

// It starts clear.
Sprite* stickTo(SkeletonNode* kitten, const char* file, const char* bone, Vec2 offset, Follows follows)
{
    SkeletonSprite* sprite = SkeletonSprite::create(file, kitten);
    if (!sprite)
        return createSprite(kitten, file, offset); // an empty one, so that play goes on without the picture
    sprite->SetForcedVisibility(true);
    sprite->CanUpdateRotation(follows == Follows::Rotation);
    sprite->CanUpdateScaling(follows == Follows::Scale);
    sprite->AttachBone(bone, offset.x, offset.y);
    sprite->setOpacity(0);
    return sprite;
}

Sprite* asFoam(Sprite* patch)
{
    const float swell = randomBetween(1, 1.5F);
    const float shrink = randomBetween(1, 1.5F);
    patch->setZOrder(2);
    // The shampoo patches come from createSprite and not from stickTo, so they are cleared here.
    patch->setOpacity(0);
    patch->run(forever(scaleTo(swell, 1.1F), scaleTo(shrink, 1)));
    return patch;
}

// Hidden, but already dripping.
Sprite* addDrop(Sprite* carrier, Vec2 position, float seconds, float fall, float pause)
{
    Sprite* drop = createSprite(carrier, "Ph2_Shampoo_Drop.png", position);
    drop->setVisible(false);
    drop->setScale(kDropScale);
    // The drop shrinks away while it falls, returns to its place at scale 0, waits there unseen
    // and then regains its size at once for the next fall.
    drop->run(forever(spawn(scaleTo(seconds, 0), moveBy(seconds, {0, -fall})), place(position), delay(pause),
                      scaleTo(0, kDropScale)));
    return drop;
}

// True once the patch is gone.
bool thin(Sprite* patch)
{
    // Takes off 5 a call and drops to 0 from 25 down: a full patch goes from 255 to 25 in 46 calls
    // and is gone at the 47th. A clear patch stays at 0 and gives true again.
    patch->setOpacity(patch->opacity() < 26 ? 0 : patch->opacity() - 5);
    return patch->opacity() == 0;
}

} // namespace

Phase2_Fur::Phase2_Fur(SkeletonNode* kitten)
    : wetFur(stickTo(kitten, "Ph2_dryer_On_Body.png", "Hip", {0, 40}, Follows::Nothing)),
      hairCarrier(stickTo(kitten, "phase2_boy_hair.png", "EYE_t_1", {0, 140}, Follows::Scale)),
      bodyCarrier(stickTo(kitten, "phase2_boy_body.png", "Hip", {8, 70}, Follows::Scale))
{
    wetFur->setScale(0.8F);
    for (const Vec2 offset : kSoapPatches)
        soapFoam.push_back(
            asFoam(stickTo(kitten, "Ph2_Soap_use_Bubbles.png", "Hip", offset, Follows::Rotation)));
    // Needs hairCarrier, which the initialiser list has already made.
    for (const Vec2 position : kShampooPatches)
        shampooFoam.push_back(asFoam(createSprite(hairCarrier, "Ph2_Shampoo_Bubbles.png", position)));

    for (const Vec2 position : kHairDrops) {
        hairDrops.push_back(addDrop(hairCarrier, position, 1.5F, 100, coinFlip() ? 2 : 1));
        hairDrops.back()->setScale(0);
    }
    // Goes through the six places twice, which gives twelve drops; index 6 is at the same place as
    // index 0 but falls further.
    for (std::size_t index = 0; index < 2 * std::size(kBodyDrops); ++index) {
        const Vec2 position = kBodyDrops[index % std::size(kBodyDrops)];
        const float pause = randomBetween(1, 10);
        bodyDrops.push_back(index < kShortFalls ? addDrop(bodyCarrier, position, 1.5F, 100, pause)
                                                : addDrop(bodyCarrier, position, 2, 200, pause));
    }
}

// Patch 2 shows drop 9 while it thins and drop 2 once it is gone. The highest index is 7 + 7 = 14,
// the last of 3 hair and 12 body drops, so more patches would need more drops. On a kitten without
// foam, the first call shows drops 0 to 7.
void Phase2_Fur::rinse()
{
    // A patch sheds one of the last eight drops while it thins, and one of the first eight when it is gone.
    for (std::size_t patch = 0; patch < soapFoam.size(); ++patch)
        showDrop(thin(soapFoam[patch]) ? patch : patch + 7);
    for (Sprite* patch : shampooFoam)
        thin(patch);
}

// The drops are counted from the hair down.
void Phase2_Fur::showDrop(std::size_t index)
{
    (index < hairDrops.size() ? hairDrops[index] : bodyDrops[index - hairDrops.size()])->setVisible(true);
}

// Also true before any foam was put on, so the caller has to check separately that the washing was
// done.
bool Phase2_Fur::isFreeOfFoam() const
{
    const auto isGone = [](const Sprite* patch) { return patch->opacity() == 0; };
    return std::ranges::all_of(soapFoam, isGone) && std::ranges::all_of(shampooFoam, isGone);
}

/*
 * Tests RoadsideAnimals on a bare road node, without a phase around it. CreateAnimal puts the
 * animals on the road, startActs sets them acting, and step lets time pass while its results
 * gather in `stepped`.
 */
#include "Classes/phases/RoadsideAnimals.h"

#include "Classes/foundation/Reactions.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

class RoadsideAnimalsTest : public EngineTest {
protected:
    // Runs after the road and the animals are constructed, but before a test calls CreateAnimal.
    RoadsideAnimalsTest() { My_ScreenSize = {1024, 768}; }

    // Keeps the order of the road's children, which is how the two pigs are told apart. A child
    // that is no skeleton would come back as null.
    std::vector<SkeletonNode*> all(const std::string& name) const
    {
        std::vector<SkeletonNode*> found;
        for (const auto& child : road->children())
            if (child->contentName() == name)
                found.push_back(dynamic_cast<SkeletonNode*>(child.get()));
        return found;
    }

    Node* road = stage->addChild(Node::create());
    RoadsideAnimals animals;
};

TEST_F(RoadsideAnimalsTest, EveryActHasItsAnimationAndItsSound)
{
    animals.CreateAnimal(road);
    // Covers 400 seconds, and repeated sounds count once in the set below.
    for (int tick = 0; tick < 200; ++tick) {
        animals.startActs();
        step(2);
    }
    EXPECT_THAT(stepped.missing, testing::IsEmpty());
    EXPECT_THAT(std::set(stepped.sounds.begin(), stepped.sounds.end()), testing::SizeIs(17));
}

TEST_F(RoadsideAnimalsTest, ABusyAnimalIsLeftToFinish)
{
    animals.CreateAnimal(road);
    SkeletonNode* cow = all("cow").at(0);
    animals.startActs();
    std::vector<std::string> played{cow->currentAnimation(kTrack)};
    for (int frame = 0; frame < 600 && isBusy(cow); ++frame) {
        if (played.back() != cow->shownAnimation())
            played.push_back(cow->shownAnimation());
        // Asks for new acts in every frame, so an animal that could be interrupted would show a
        // further animation in the list.
        animals.startActs();
        step(0);
    }
    EXPECT_THAT(played, testing::ElementsAre(testing::Not("Idle"), "Idle_EB", "Idle"));
    EXPECT_FALSE(isBusy(cow));
}

TEST_F(RoadsideAnimalsTest, OnlyTheSheepFallBackIntoALoop)
{
    animals.CreateAnimal(road);
    animals.startActs();
    step(10);
    for (const auto& child : road->children()) {
        const std::string name = child->contentName();
        // An empty name means that nothing plays on the track once the act is over.
        EXPECT_EQ(all(name).at(0)->currentAnimation(kTrack), name == "Sheep_2_Dressup" ? "Idle_EB" : "")
            << name;
    }
}

TEST_F(RoadsideAnimalsTest, BothPigsStandWhereTheOwnerAsks)
{
    animals.CreateAnimal(road, 300);
    EXPECT_EQ(all("pig").at(0)->y(), 300);
    EXPECT_EQ(all("pig").at(1)->y(), 300);
    EXPECT_EQ(all("Bunny1").at(0)->y(), 408);
}

} // namespace

/*
 * Runs particle systems from small plist files by fixed steps of time, and checks where their
 * particles are by the system's local box and by the pixels drawn. One definition with a single
 * red particle serves the tests, which vary it by replacing a piece of its text. An empty box
 * means that no particle is out.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "tests/support/ScratchAssetsTest.h"
#include "tools/drive/OffscreenContext.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// One red particle, 20 across, that is thrown to the right in the first frame and falls for two seconds.
const std::string kOneParticle = R"(<plist><dict>
<key>textureFileName</key><string>dot.png</string>
<key>maxParticles</key><integer>1</integer> <key>emissionRate</key><real>1000</real>
<key>duration</key><real>0.5</real> <key>particleLifespan</key><real>2</real>
<key>speed</key><real>100</real> <key>gravityy</key><real>-80</real>
<key>startParticleSize</key><real>20</real> <key>finishParticleSize</key><real>-1</real>
<key>startColorRed</key><real>1</real> <key>finishColorRed</key><real>1</real>
<key>startColorAlpha</key><real>1</real> <key>finishColorAlpha</key><real>1</real>
</dict></plist>)";

class Particles : public ScratchAssetsTest {
protected:
    // Default pixels are opaque white, so what is drawn has the particle's own colour.
    Particles() { writePng({4, 4, std::vector<Colour>(16)}, folder / "dot.png"); }

    ParticleSystem* create(const std::string& definition, Node* parent)
    {
        // Written over by each call, so the tests rely on the file being read anew every time.
        write("spray.plist", definition);
        return parent->addChild(ParticleSystem::create("spray.plist"));
    }
};

TEST_F(Particles, FlyAlongTheirParentsAxesAndStayBehindWhenItMoves)
{
    const OffscreenContext context(1024, 768);
    Node* parent = stage->addChild(Node::create());
    parent->setPosition(600, 400);
    parent->setScale(-2, 0.5);
    ParticleSystem* system = create(kOneParticle, parent);
    system->setPosition(10, 20);
    // A step of no time lets the particle out where the parent stands now, before it is moved.
    step(0);
    parent->setPosition(900, 100);
    step(1);

    // The particle starts at 600 - 2 * 10 = 580 and 400 + 0.5 * 20 = 410. In a second it flies 100
    // along the parent's x axis, which is -200 here, and falls 80 / 2 = 40, which is 20 here: so
    // 380 and 390.
    const Rect box = system->toWorld()(system->localBox());
    EXPECT_LT((box.centre() - Vec2{380, 390}).length(), 0.1);
    EXPECT_NEAR(box.width, 40, 0.1);
    running.draw();
    const Image frame = Renderer::readPixels(1024, 768);
    EXPECT_EQ(frame.at(365, 768 - 390), (Colour{255, 0, 0}));
    // Half the size is 20 across but 5 upwards, so 8 above the centre is already outside.
    EXPECT_EQ(frame.at(380, 768 - 398), (Colour{0, 0, 0}));
}

TEST_F(Particles, CanMoveWithTheParentButNeverWithTheEmitterAndCanBeTinted)
{
    const OffscreenContext context(1024, 768);
    Node* world = stage->addChild(Node::create());
    const std::string more = R"(<dict><key>movesWithParent</key><true/>
        <key>tints</key><array><dict><key>Red</key><real>0.2</real></dict></array>)";
    ParticleSystem* system = create(replaced(kOneParticle, "<dict>", more), world);
    system->setPosition(10, 20);
    step(0);
    world->setPosition(300, 400);
    system->setPosition(500, 500);
    step(1);

    // Inside the parent the particle goes from (10, 20) to (110, -20), and the parent now stands
    // at (300, 400). The emitter's own move must not count.
    EXPECT_LT((system->toWorld()(system->localBox()).centre() - Vec2{410, 380}).length(), 0.1);
    running.draw();
    // The tint keeps 0.2 of the red: 255 * 0.2 = 51.
    EXPECT_EQ(Renderer::readPixels(1024, 768).at(410, 768 - 380), (Colour{51, 0, 0}));
}

TEST_F(Particles, EndStopAndRestart)
{
    ParticleSystem* system = create(kOneParticle, stage);
    step(0.6);
    system->restart();
    // Restarting takes away at once the particle that was out.
    EXPECT_TRUE(system->localBox().empty());
    step(0.4);
    EXPECT_FALSE(system->localBox().empty()) << "it emits again, though its time was over";

    // A duration of -1 means that it emits without end.
    ParticleSystem* endless = create(replaced(kOneParticle, "0.5", "-1"), stage);
    step(5);
    EXPECT_TRUE(system->localBox().empty());
    // The particle lives 2 seconds and is followed by another, so the one now out is about 1
    // second old: it outlasts the next 0.5 but not the 2 after that.
    endless->stop();
    step(0.5);
    EXPECT_FALSE(endless->localBox().empty()) << "what is out lives its life";
    step(2);
    EXPECT_TRUE(endless->localBox().empty());
}

TEST_F(Particles, ADamagedFileIsReportedAndEmitsNothing)
{
    std::string deep;
    for (int level = 0; level < 100000; ++level)
        deep += "<array>";
    for (int level = 0; level < 100000; ++level)
        deep += "</array>";
    // A piece of the good definition and what replaces it: among others a file cut short, an empty
    // one, a count too large, a life of zero and a key without its value. The 100000 nested arrays
    // would exhaust the stack of a reader that recurses without a limit.
    const std::pair<std::string, std::string> cases[] = {
        {"</dict></plist>", ""},
        {kOneParticle, ""},
        {"<integer>1</integer>", "<integer>2000000000</integer>"},
        {"<real>2</real>", "<real>0</real>"},
        {"<real>100</real>", "<real>nan</real>"},
        {"<real>100</real>", ""},
        {"<real>100</real>", deep},
        {"dot.png", "absent.png"},
    };
    for (const auto& [part, replacement] : cases) {
        stepped.missing.clear();
        ParticleSystem* system = create(replaced(kOneParticle, part, replacement), stage);
        // Restarting must neither bring a refused system to life nor report its file a second
        // time.
        system->restart();
        step(0.2);
        EXPECT_TRUE(system->localBox().empty()) << part;
        EXPECT_THAT(stepped.missing, testing::SizeIs(1)) << part;
    }
}

} // namespace

/*
 * Exercises the scene tree, actions, timers, touch input and scene changes, all on top of the
 * EngineTest fixture. A test hangs nodes under the stage, gives them orders, moves time on with
 * step() and compares the state or the sequence of calls that results. Step lengths are chosen
 * against the durations, so changing one moves the expected numbers too. The input tests share a
 * single log that touches, back keys and menu callbacks write into, which is how they show who
 * received an event and in what order.
 */
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Nodes = EngineTest;
using Actions = EngineTest;

// The anchor is the middle, so an unscaled box at (200, 100) spans 150 to 250 across and 75 to 125
// up. The raw pointer returned keeps nothing alive.
Node* boxIn(Node* parent, int zOrder = 0, int tag = -1)
{
    Node* node = parent->addChild(Node::create(), zOrder, tag);
    node->setContentSize({100, 50});
    node->setAnchor({0.5, 0.5});
    return node;
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor)
{
    Layer* layer = stage->addChild(Layer::create());
    layer->setPosition(-442, -369);
    layer->setAnchor({0.57, 0.64});
    layer->setScale(0.25F);
    // Scaling about the anchor shifts the corner by anchor * size * (1 - scale). For a 1024 by 768
    // layer that is 0.57 * 1024 * 0.75 = 437.76 and 0.64 * 768 * 0.75 = 368.64, which leaves the
    // corner at about (-4.24, -0.36).
    EXPECT_LT((layer->toWorldSpace({}) - Vec2{-4, 0}).length(), 0.5);
    EXPECT_LT((layer->toNodeSpace(layer->toWorldSpace({30, 40})) - Vec2{30, 40}).length(), 0.01);
}

TEST_F(Nodes, BoxesFollowMirrorsAndTurnsAndVanishAtScaleZero)
{
    Node* parent = boxIn(stage);
    Node* node = boxIn(parent);
    node->setPosition(200, 100);
    node->setScaleX(-2);
    node->setVisible(false);
    // Mirroring must not yield a negative width: 100 * 2 spreads evenly around x = 200, giving 100
    // to 300. Being invisible does not empty the box.
    EXPECT_EQ(node->boundingBox(), (Rect{100, 75, 200, 50}));

    node->setScale(1);
    node->setRotation(90);
    EXPECT_NEAR(node->toParent()(Vec2{100, 25}).y, 50, 0.01) << "the right end turns down";
    // 140 is 40 above the node's y, beyond half the height (25) but within half the width (50), so
    // this hits only because the box is turned.
    EXPECT_TRUE(node->hit({200, 140}));
    parent->setScale(0);
    EXPECT_FALSE(node->hit({200, 100}));
}

TEST_F(Nodes, DrawInOrderAndHideTheirChildren)
{
    Node* parent = boxIn(stage, 0, 0);
    Node* first = boxIn(parent, 1, 1);
    boxIn(parent, 1, 2);
    boxIn(parent, -1, 3);
    Node* hidden = boxIn(parent, 5, 4);
    boxIn(hidden, 0, 5);
    hidden->setVisible(false);
    // Setting the same order again still moves the node behind its equals in the list, so tag 1 is
    // drawn after tag 2. Children below zero come before the parent itself, hence 3 ahead of 0.
    first->setZOrder(1);
    std::vector<int> drawn;
    parent->visitShown({}, [&](Node& node, const Transform&) { drawn.push_back(node.tag()); });
    EXPECT_THAT(drawn, ElementsAre(3, 0, 2, 1));
}

TEST_F(Actions, LandExactlyAndMovesAddUp)
{
    Node* node = boxIn(stage);
    node->setScale(0.3F);
    node->run(easeBackOut(scaleTo(0.37F, 1.1F)));
    node->run(moveBy(0.5F, {100, 0}));
    node->run(jumpBy(0.3F, {0, 30}, 80, 2));
    step(0.5);
    // Compared exactly: although the easing overshoots and 0.37 is no whole number of frames, the
    // last update must set the target itself.
    EXPECT_EQ(node->scaleX(), 1.1F);
    EXPECT_LT((node->position() - Vec2{100, 30}).length(), 0.01);
    EXPECT_FALSE(node->hasRunningActions());

    // A turn takes the shorter way and ends on an equivalent angle, not on the number asked for:
    // from 10 to 350 is -20, so it passes 0 and ends at -10, while 0 to 360 does not move at all.
    for (const auto& [from, to, halfway, end] :
         {std::array<float, 4>{0, 360, 0, 0}, {10, 350, 0, -10}, {-20, 40, 10, 40}}) {
        node->setRotation(from);
        node->run(rotateTo(1, to));
        step(0.5);
        EXPECT_NEAR(node->rotation(), halfway, 0.01);
        step(0.5);
        EXPECT_EQ(node->rotation(), end);
    }
}

TEST_F(Actions, LongChainsAndTimersDoNotDriftAndASlowFrameSkipsNothing)
{
    int steps = 0;
    int ticks = 0;
    // A spawn lasts as long as its longest part, so one cycle is 0.025 and 10.01 seconds hold 400
    // of them, with 0.01 left over.
    stage->run(forever(spawn(delay(0.01F), delay(0.025F)), call([&] { ++steps; })));
    stage->schedule("tick", 0.025F, [&] { ++ticks; });
    step(10.01);
    EXPECT_EQ(steps, 400);
    EXPECT_EQ(ticks, 400);

    for (int frame = 0; frame < 5; ++frame)
        stepped.stepFrame();
    // The five frames reach the stage as a single slow one. The chain runs four whole cycles
    // inside it, but the timer fires once and still owes three ticks, which it makes up one per
    // frame during the next second.
    step(0);
    EXPECT_EQ(steps, 404);
    EXPECT_EQ(ticks, 401) << "a timer fires once a frame";
    step(1);
    EXPECT_EQ(ticks, steps);
}

TEST_F(Actions, WaitOffStageWhilePausedAndInTheBackground)
{
    // The Ref keeps the node alive while it has no parent. Its action counts only the two quarter
    // seconds spent on stage and unpaused, so it covers half of 60.
    const Ref node = Node::create();
    node->run(moveBy(1, {60, 0}));
    step(1);
    stage->addChild(node.get());
    step(0.25);
    node->pause();
    step(1);
    EXPECT_TRUE(node->hasRunningActions());
    node->resume();
    director().pause();
    step(100);
    director().resume();
    step(0.25);
    EXPECT_NEAR(node->x(), 30, 0.01);
}

TEST_F(Actions, CallbacksMayStopRemoveAndReplaceWhatRunsThem)
{
    std::vector<int> calls;
    // The number is captured by value because the action outlives this call. Negative numbers mark
    // calls that must never happen.
    const auto note = [&](int number) { return call([&calls, number] { calls.push_back(number); }); };
    Node* stopped = boxIn(stage);
    stopped->run(repeat(3, sequence(note(1), call([=] { stopped->stopAllActions(); }), note(-1))));
    Node* removed = boxIn(stage);
    removed->run(sequence(call([=] { removed->removeFromParent(); }), note(-2)));
    removed->after(0, [&] { calls.push_back(-3); });
    // A forever around something that takes no time has to yield after one pass per frame,
    // otherwise step() would not return.
    boxIn(stage)->run(forever(note(2)), 7);
    stage->after(0, [&] {
        stage->children().back()->stopActionByTag(7);
        director().replaceScene(Scene::create());
    });
    step(1);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(Actions, AFrameAnimationKeepsItsLastPictureAndItsSize)
{
    Sprite* sprite = stage->addChild(Sprite::create("Indication2.png"));
    sprite->run(playFrames({"shadow.png", "splash_tovanix.png"}, 0.1F));
    step(0.05);
    EXPECT_EQ(sprite->contentName(), "shadow.png");
    step(1);
    EXPECT_EQ(sprite->contentSize(), (Size{1024, 768}));
}

struct Clock : Node {
    void first() { fired.push_back(host().now()); }
    void again()
    {
        // The size test counts earlier entries as well, so the list must be empty before this is
        // scheduled; rescheduling happens inside the timer's own callback.
        first();
        if (fired.size() < 2)
            scheduleOnce(&Clock::again, 1);
    }
    std::vector<double> fired;
};

TEST_F(Actions, SchedulingAgainChangesOnlyTheInterval)
{
    Clock* clock = stage->addChild(make<Clock>());
    clock->scheduleOnce(&Clock::first, 1);
    // The pending first firing stays at 1 despite the new 3. Likewise, from second 4, the later
    // interval of 1 gives 5 and 6 instead of 9.
    clock->scheduleOnce(&Clock::first, 3);
    step(4);
    clock->schedule(&Clock::first, 5);
    clock->schedule(&Clock::first, 1);
    step(2);
    clock->unschedule(&Clock::first);
    // One repeat after a delay of 2: from second 6 it fires at 8 and once more at 8.5.
    clock->schedule(&Clock::first, 0.5F, 1, 2);
    step(9);
    EXPECT_THAT(std::exchange(clock->fired, {}), ElementsAre(1, 5, 6, 8, 8.5));

    clock->scheduleOnce(&Clock::again, 1);
    step(5);
    EXPECT_THAT(clock->fired, ElementsAre(16, 17));
}

class Input : public EngineTest {
protected:
    struct Listener : Layer {
        explicit Listener(std::vector<std::string>& into) : heard(into)
        {
            setTouchEnabled(true);
            setBackKeyEnabled(true);
        }
        void touchBegan(const Touch&) override { heard.emplace_back("down"); }
        void touchMoved(const Touch& touch) override
        {
            heard.push_back(std::to_string(std::lround(touch.location.x)));
        }
        void touchEnded(const Touch&) override { heard.emplace_back("up"); }
        void touchCancelled(const Touch&) override { heard.emplace_back("cancel"); }
        void backKeyPressed() override
        {
            heard.emplace_back("back");
            // The next scene's listener writes to the same log, so a test can follow events across
            // the change.
            director().replaceScene(TransitionFade::create(0.2F, Scene::around(make<Listener>(heard))));
        }
        std::vector<std::string>& heard;
    };

    Menu* addButton(const std::string& name)
    {
        MenuItem* item =
            MenuItem::create("setting_next.png", [this, name](MenuItem&) { heard.push_back(name); });
        item->setPosition(kButton);
        return layer->addChild(Menu::create({item}));
    }
    std::vector<std::string> press(Vec2 from, Vec2 to)
    {
        running.touchDown(0, from);
        running.touchUp(0, to);
        // Emptying the log here lets each expectation see its own press alone.
        return std::exchange(heard, {});
    }

    static constexpr Vec2 kButton{300, 300};
    std::vector<std::string> heard;
    Listener* layer = stage->addChild(make<Listener>(heard));
};

TEST_F(Input, TheTopmostUsableMenuKeepsTheTouch)
{
    Menu* lower = addButton("lower");
    Menu* upper = addButton("upper");
    EXPECT_THAT(press(kButton, kButton), ElementsAre("upper"));
    // The menu claims the touch when it goes down, so a release elsewhere triggers no button and
    // the layer beneath hears nothing either.
    EXPECT_THAT(press(kButton, {600, 600}), IsEmpty());
    EXPECT_THAT(press({600, 600}, kButton), ElementsAre("down", "up"));
    upper->setEnabled(false);
    EXPECT_THAT(press(kButton, kButton), ElementsAre("lower"));
    // The parent is the listening layer. Hidden, its menus no longer take touches, yet the layer
    // itself still hears them.
    lower->parent()->setVisible(false);
    EXPECT_THAT(press(kButton, kButton), ElementsAre("down", "up"));
}

TEST_F(Input, EachFingerMovesOnceAFrameAndTheBackgroundCancelsIt)
{
    // Finger 5 never went down, so its move is dropped. Of the three moves per finger below, the
    // frame delivers just the last.
    running.touchMove(5, {1, 1});
    running.touchDown(0, {});
    running.touchDown(1, {});
    for (const int x : {10, 20, 30}) {
        running.touchMove(0, {x, 0});
        running.touchMove(1, {x + 1, 0});
    }
    step(1);
    running.touchUp(1, {});
    running.enterBackground();
    running.touchUp(0, {});
    EXPECT_THAT(heard, ElementsAre("down", "down", "30", "31", "up", "cancel"));
}

TEST_F(Input, OneBackKeyMakesOneChangeAndATransitionIsDeaf)
{
    stage->addChild(make<Listener>(heard));
    running.backKey();
    running.backKey();
    step(0.1);
    running.backKey();
    EXPECT_TRUE(director().isInTransition());
    EXPECT_THAT(press({}, {}), ElementsAre("back"));
    step(0.2);
    EXPECT_THAT(press({}, {}), ElementsAre("down", "up"));
}

TEST_F(Nodes, TheLaterReplacementWinsEvenDuringATransition)
{
    // The Refs let both scenes be examined after the director has let go of them.
    const Ref incoming = Scene::create();
    const Ref last = Scene::create();
    incoming->addChild(Node::create())->run(moveBy(1, {60, 0}));
    director().replaceScene(Scene::create());
    director().replaceScene(TransitionFade::create(2, incoming));
    step(0.5);
    // One frame short of the 30 that half a second would give: 60 * (0.5 - 1/60) = 29.
    EXPECT_NEAR(incoming->children()[0]->x(), 29, 0.01) << "its time began with the transition";

    // Stored after the last scene was created, so the ratio must be applied when that scene is
    // brought in, not when it is made.
    store().setFloat("Scale_Ratio", 0.5F);
    director().replaceScene(TransitionFade::create(0.2F, last));
    step(3);
    EXPECT_EQ(director().runningScene(), last);
    EXPECT_EQ(last->scaleY(), 0.5F);
    EXPECT_FALSE(incoming->isOnStage());
}

} // namespace

/*
 * Leads the child through the scene one tool at a time. `step` says what may happen now, kErrands
 * ties each pair of offered and carried steps to the methods that serve them, and offer(),
 * pauseAt() and setTouchOn() move the step along. The take, move and putBack methods act on `held`
 * and pass the drawing on to the bathroom, kitten, basin, tool and mouth members. Those are built
 * in the order of their declaration, before the constructor's body uses them.
 */
#pragma once

#include "Classes/phases/Phase1_Bathroom.h"
#include "Classes/phases/Phase1_BrushingTools.h"
#include "Classes/phases/Phase1_Kitten.h"
#include "Classes/phases/Phase1_MouthLayer.h"
#include "Classes/phases/Phase1_Offer.h"
#include "Classes/phases/Phase1_RinsingTools.h"
#include "Classes/phases/Phase1_Rubbing.h"
#include "Classes/phases/Phase1_WashBasin.h"
#include "Classes/screens/PhaseFrame.h"

// Phase 1: Mike brushes his teeth, picks them clean, gargles and wipes his mouth.
// This class is the storyboard; the classes beside it draw and move the things in it.
class Phase1_ToothBrush_View : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase1_ToothBrush_View>()); }
    Phase1_ToothBrush_View();

private:
    // In the order of play. A tool is taken, then carried, and then touch is off until setTouchOn().
    // clang-format off
    enum class Step {
        // The numbers don't follow the order of play: CloseUpOpens is 16 and the step after it,
        // TakeZoomedBrush, is 1. Compare steps for equality only, never with <. Unnumbered names
        // count on from the one before, so a fourth name in this row would be 11 and clash with
        // TakePaste.
        TakeBrush = 8,        CarryBrush,       BrushOverBasin,
        TakePaste = 11,       CarryPaste,       PasteOnBrush,
        TakeBasinBrush = 14,  CarryBasinBrush,  CloseUpOpens,
        TakeZoomedBrush = 1,  BrushTeeth,       TeethBrushed,
        TakePick = 4,         PickTeeth,        TeethPicked,
        TakeGlass = 17,       CarryGlass,
        OpenTap = 19,         GlassFills,
        CloseTap = 21,        TapClosed,
        TakeFullGlass = 23,   CarryFullGlass,   Gargles,
        TakeTowel = 26,       Wipe,             Wiped,
        TakeFreshener = 29,   CarryFreshener,   Freshens,
        TakeTowelAgain = 32,  WipeAgain,        Finished,
    };
    // clang-format on

    // One tool's errand: what happens when it is taken, moved, and let go too early.
    struct Errand {
        // Also the step to which the scene returns when the tool is let go too early.
        Step offered;
        Step carried;
        void (Phase1_ToothBrush_View::*take)();
        // Called for each move of the holding finger. It must change the step itself when the goal
        // is reached.
        void (Phase1_ToothBrush_View::*move)(Vec2 finger);
        void (Phase1_ToothBrush_View::*putBack)();
        // Where the hint hand blinks after the tool was let go. Unfitted; fingerUp() applies
        // fit().
        Vec2 handAfterwards;
    };
    static const Errand kErrands[];
    const Errand* errandAt(Step Errand::*stage) const;

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;
    bool touchTool(Vec2 point, const Touch& touch);
    void touchTap(Vec2 point);

    void offer(Step next, std::vector<Sprite*> tools, Vec2 hand, float wait = 0);
    void pauseAt(Step next, float seconds);
    void setTouchOn();
    void reactToFirstMove(Phase1_Kitten::Task task);
    // The looser test: it is enough that the two boxes overlap.
    bool heldTouchesRing() const { return held->boundingBox().intersects(hint->ring->boundingBox()); }
    // The stricter test: the ring's position must lie on the tool. The glass and the freshener use
    // it.
    bool heldCoversRing() const { return held->hit(hint->ring->position()); }

    void takeBrush();
    void moveBrush(Vec2 finger);
    void putBackBrush() { brushing.returnBrushToBox(); }

    void offerPaste();
    void takePaste();
    void movePaste(Vec2 finger);
    void putBackPaste() { brushing.returnTube(); }

    void offerBasinBrush();
    void takeBasinBrush();
    void moveBasinBrush(Vec2 finger);
    void putBackBasinBrush();

    void offerZoomedBrush();
    void takeZoomedBrush();
    void brushTeeth(Vec2 finger);
    void putBackZoomedBrush() { mouthLayer->returnBrush(); }

    void offerPicks();
    void takePick() { mouthLayer->liftPick(held); }
    void pickTeeth(Vec2 finger);
    void putBackPick() { mouthLayer->returnPick(); }

    void offerGlass();
    void takeGlass();
    void moveGlass(Vec2 finger);
    void putBackGlass() { rinsing.returnEmptyGlass(); }

    void openTap();
    void closeTap();

    void offerFullGlass();
    void takeFullGlass();
    void moveFullGlass(Vec2 finger);
    void putBackFullGlass() { rinsing.returnFullGlass(); }

    void offerTowel(Step next, const std::string& praise);
    void takeTowel();
    void wipe(Vec2 finger);
    void putBackTowel() { rinsing.returnTowel(); }

    void offerFreshener();
    void takeFreshener();
    void moveFreshener(Vec2 finger);
    void putBackFreshener() { rinsing.returnFreshener(); }

    void Finish_Particle();

    // Built from back to front.
    Phase1_Bathroom bathroom{this};
    Phase1_Kitten* kitten = addChild(make<Phase1_Kitten>());
    Phase1_WashBasin basin{this};
    Phase1_BrushingTools brushing{this};
    Phase1_RinsingTools rinsing{this};
    Phase1_MouthLayer* mouthLayer = addChild(make<Phase1_MouthLayer>(), 50);
    HintAnimation* hint = addHintOverlay(this, 100);

    // Matches the first offer, which the constructor makes.
    Step step = Step::TakeBrush;
    Phase1_Offer* onOffer = addChild(make<Phase1_Offer>());
    Phase1_Rubbing* rubbing = addChild(make<Phase1_Rubbing>());
    // Null until the first tool is taken, and not cleared when a tool reaches its goal. Whether
    // something is being carried is told by `step`, not by this pointer.
    Sprite* held = nullptr;
    // Cleared by touchTool() at each taking and set by reactToFirstMove().
    bool heldHasMoved = false;
};

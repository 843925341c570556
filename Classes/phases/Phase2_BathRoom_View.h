/*
 * Declares the bath scene as a state machine over two values, the kitten's stage and the thing
 * held. Touch handlers change them, and the timers and landing callbacks carry the story on from
 * there. The parts in the room are members built straight into this layer, and the fur hangs on
 * the kitten's skeleton.
 */
#pragma once

#include "Classes/phases/Phase2_Fur.h"
#include "Classes/phases/Phase2_Kitten.h"
#include "Classes/phases/Phase2_Scenery.h"
#include "Classes/phases/Phase2_Shelf.h"
#include "Classes/phases/Phase2_Shower.h"
#include "Classes/screens/PhaseFrame.h"

#include <set>

// Phase 2: Mike is soaped and shampooed, in either order, showered, lifted out, towelled and blown dry.
// This class is the storyboard; the classes beside it draw and move the things in it.
class Phase2_BathRoom_View : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase2_BathRoom_View>()); }
    Phase2_BathRoom_View();

private:
    // The order matters: fingerDown compares with `<`, and fullRinse takes everything after InBath
    // as rinsed. The one step back is from Carried to Rinsed, when he is dropped.
    enum class KittenState { InBath = 0, Rinsed = 1, Carried = 2, OnCarpet = 3 };
    enum class Held { Nothing, Soap, Shampoo, Shower, Kitten, Towel, Dryer };
    // What happens only the first time round.
    enum class Once {
        SoapVoice,
        ShampooVoice,
        ShowerVoice,
        TickleVoice,
        DryerVoice,
        ShowerHintAfterSoap,
        ShowerHintAfterShampoo,
        SoapRinsed,
        ShampooRinsed,
    };
    using Callback = void (Phase2_BathRoom_View::*)();

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;
    void pickUpAt(Vec2 point);
    void letGo();
    void set_touchon() { setTouchEnabled(true); }

    // Asking also records the event, so a second call gives false. In a condition it belongs last,
    // after the tests that decide whether the event has really come.
    bool isFirst(Once event) { return happened.insert(event).second; }
    void grab(Held what);
    void takeTool(Held what, const Phase2_Tool& tool, Vec2 strokeFrom, Vec2 strokeTo);
    void releaseTool(const Phase2_Tool& tool, Callback close);
    void completeTool(Phase2_Tool& tool, Vec2 burst, Callback close);
    void sendBack(const Phase2_Tool& tool, float seconds, Callback close);
    void toolLanded(const Phase2_Tool& tool);
    void startRubbing(const std::string& sound, float seconds);
    void Check_Soap_Sound();
    void startIndicating();
    void SoapShampoo_Indication();
    const Phase2_Tool* washingToolDue() const;

    void SoapAction();
    void moveSoap(Vec2 finger);
    void Soap_Close_Animation();
    void ShampooAction();
    void moveShampoo(Vec2 finger);
    void Shampoo_Close_Animation();
    void askForShower(Vec2 hand);

    // Stays true from the full rinse to the end, as no step returns to InBath.
    bool fullRinse() const { return kittenState != KittenState::InBath; }
    void takeShower(Vec2 finger);
    void Shower_Action();
    void rinsedOneFoam(Vec2 burst);
    void rinsedFully();
    void releaseShower();

    void pointToCarpet(float wait);
    void liftKitten();
    void carryKitten(Vec2 finger);
    void putKittenDown(KittenState where);
    void dropKitten();

    void takeDryingTool(Held what, const Phase2_Tool& tool);
    void TowelAction();
    void moveTowel(Vec2 finger);
    bool wipes(const Sprite* drop);
    void Towel_Close_Animation();
    void DryerAction();
    void moveDryer(Vec2 finger);
    void Dryer_Close_Animation();
    void completeDryingTool(Phase2_Tool& tool, Callback close);
    void dryingToolLanded(const Phase2_Tool& tool);
    void Finish_Particle();

    Phase2_Scenery scenery{this};
    Phase2_Kitten* kitten = addChild(make<Phase2_Kitten>());
    // Members are initialised in the order declared, and this one reads kitten->figure, so it must
    // stay below `kitten`.
    Phase2_Fur fur{kitten->figure};
    Phase2_Shelf shelf{this};
    Phase2_Shower shower{this};
    HintAnimation* hint = addHintOverlay(this, 100);

    KittenState kittenState = KittenState::InBath;
    Held held = Held::Nothing;
    std::set<Once> happened;
    // Wiped drops of hair and body together. It is never reset, so putting the towel down loses
    // nothing.
    int towelCount = 0;
    // True from the start of a rubbing sound until Check_Soap_Sound; meanwhile startRubbing does
    // nothing.
    bool rubbing = false;
    // The latest rubbing sound or the blower's loop, whichever Check_Soap_Sound has to stop.
    SoundId rubSoundId = 0;
};

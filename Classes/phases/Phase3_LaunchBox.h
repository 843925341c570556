#pragma once

#include "Classes/phases/Phase3_Kitchen.h"
#include "Classes/phases/Phase3_Kitten.h"
#include "Classes/phases/Phase3_Table.h"
#include "Classes/screens/PhaseFrame.h"

// Phase 3: the child fills Mike's lunch box ("Launch" in the name) and packs it into his bag.
// This class is the storyboard; the classes beside it build the kitchen, the table and the kitten.
class Phase3_LaunchBox : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase3_LaunchBox>()); }
    Phase3_LaunchBox();

private:
    // In the order of play. None is armed while something is carried or in the air.
    enum class Step {
        None = 0,
        OpenLid,
        PackBurger,
        PackOrange,
        PackGrapes,
        PackApple,
        PackJuice,
        CloseLid,
        OpenBag,
        PackBox,
        CloseBag,
    };

    // A step in which something is carried to a target.
    struct Errand {
        Step step;
        Sprite* thing;
        Sprite* companion; // wobbles with it, if there is one
        Vec2 handFrom;
        Vec2 home = thing->position();
    };

    void ViewEntryEffect();
    void CharacterAnimationRightLeft();
    void BoyComeOut();
    void TouchOn();

    void HintApply(Step next);
    Action* thenArm(Step next);
    const Errand* errandOf(Step wanted) const;
    void showTheWay(const Errand& errand, float wait);
    Sprite* targetOf(const Errand& errand) const;

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;
    bool touchArmedThing(Vec2 point, const Touch& touch);

    void openLid();
    void workZip(const std::string& picture, const std::string& sound);
    void openBag();
    void closeBag();

    void pickUp(const Errand& errand);
    void carry(const Errand& errand, Vec2 finger);
    void putBack(const Errand& errand);
    void deliver(const Errand& errand);
    void packFood(const Errand& errand);
    void closeLid();
    void packBox();

    // Built from back to front.
    Phase3_Kitchen kitchen{this};
    Phase3_Kitten* kitten = addChild(make<Phase3_Kitten>());
    Phase3_Table table{this};
    HintAnimation* hint = addHintOverlay(this, 500);

    std::vector<Errand> errands;
    Step step = Step::None;
    const Errand* dragging = nullptr;
    SoundId cheerId = 0;
};

#pragma once

#include "Classes/phases/HillTopWorld.h"
#include "Classes/phases/ParkedBus.h"
#include "Classes/screens/PhaseFrame.h"

#include <optional>

// The hill-top: everybody gets off the bus and walks to the lookout, where each kitten in turn shouts and
// hears its echo while the view opens out over the whole valley. Despite the name, nobody eats here.
class phase7_PicnicView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<phase7_PicnicView>()); }
    phase7_PicnicView();

private:
    void FrontAnotherCreate();

    void fingerDown(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;
    void TouchOn() { setTouchEnabled(true); }
    void TouchOff() { setTouchEnabled(false); }
    void LocateIndication(Node* figure, int kitten);

    // From the line-up to the lookout
    void leaveLineUp(int kitten);
    void CharacterSideAnimation2(int kitten); // turns to the side, ready to go
    void AllCharacterMoveRightSide();
    // These two are named the wrong way round: "in" opens the panorama and "out" comes back to the kittens.
    void FullViewZoomIn(float seconds, float wait);
    void FullViewZoomOut(float seconds, float wait);

    // An echo turn
    void CharacterSideAnimation3(int kitten); // walks to the shouting spot
    void CharacterShoutedAnimaton(int kitten);
    void CharacterFrontAnimation3(int kitten); // turns to the others
    void AllCharacterClaping(int shouter);
    void CharacterSideAnimation4(int kitten); // walks back
    SkeletonNode* replaceSideFigure(int kitten, const std::string& skeleton, Vec2 position, int zOrder);

    // The teacher
    void replaceTeacher(const std::string& skeleton, Vec2 position, int zOrder, float shadowScale);
    void CreateHeerMadam(float shadowScale);
    void MadamSpeacking();
    void announce(int talkingSpells);
    void Finish_Particle();

    HillTopWorld* worldLayer;
    ParkedBus bus;
    SkeletonNode* teacher;
    // The kittens as they stand at the lookout, and as they are on the way there or during their own turn.
    ForEachKitten<SkeletonNode*> shoutFigures{};
    ForEachKitten<SkeletonNode*> sideFigures{};
    Sprite* hand = nullptr;
    std::optional<int> turnIndex; // the kitten under the hand
    int speechStep = 0;
};

/*
 * Keeps the state of a hiding game that moves through four stages, from walking in, through a tap
 * that is waited for and the hiding, to the search. gamePhase holds the stage and starts at
 * WalkIn. The search leans on target, which starts as nobody, and on popupTouch, a gate that
 * starts closed and is opened and shut by its own pair of methods.
 */
#pragma once

#include "Classes/phases/Hider.h"
#include "Classes/phases/LakeScenery.h"
#include "Classes/screens/PhaseFrame.h"

#include <array>

// Hide and seek by the lake. Pinki counts while the others hide; then a thought bubble shows whom she is
// looking for, and the child taps that pupil as she peeks from behind her tree.
class Phase10_HidenSeek : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase10_HidenSeek>()); }
    Phase10_HidenSeek();

private:
    enum class GamePhase { WalkIn = 0, WaitForTap = 1, Hiding = 2, Search = 3 };
    enum Pupil { Mike, Poko, Pinki, Mini, Sweety };
    // Mike has the value 0 as well, so a bare Pupil value kept in target could not tell him from
    // nobody.
    static constexpr int kNobody = 0;

    void createPupils();
    SkeletonNode* createView(Pupil pupil, const char* view, Vec2 position, Vec2 scale);
    void createPopups();

    void fingerDown(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;

    void Side_Character_Stop();
    void Show_Front_Character();
    void random_Animation();

    void startGame();
    void idle_Animation();
    void Jump_Front_Character();
    void Boy_Walk_Front();
    void Boy_StopWalk();
    void followLastHider(ChainStep step);

    void startCountdown();
    void Vocal_For123() const;
    void Change_Text();

    void startSearch();
    void Generate_Random();
    void openTargetPicture(Action* opening, float secondsBetweenBlinks);
    void Popup_Touch_On() { popupTouch = true; }
    void Popup_Touch_Off() { popupTouch = false; }
    Hider* wanted() const;
    void find(Hider& hider);
    void seekerClaps() const;
    void lookForNext();
    void Finish_Particle();

    LakeScenery scenery;
    std::array<PupilViews, 5> pupils{};
    // Refers to the slot in the array, not to a copy, so it shows whatever is stored there later.
    // It has to stay declared after pupils.
    const PupilViews& seeker = pupils[Pinki];
    std::array<Hider*, 4> hiders{};
    Layer* popupLayer = nullptr;
    Label* countdownLabel = nullptr;
    Sprite* targetPicture = nullptr;
    HintAnimation* hint = nullptr;

    GamePhase gamePhase = GamePhase::WalkIn;
    Vec2 touchPoint;
    int countdown = 0;
    int target = kNobody;
    bool popupTouch = false;
};

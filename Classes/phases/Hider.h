#pragma once

#include "Classes/phases/HiderRoutes.h"

// A pupil's three skeletons, of which one shows at a time.
struct PupilViews {
    SkeletonNode* front = nullptr;
    SkeletonNode* side = nullptr;
    SkeletonNode* back = nullptr;
};

// Takes a pupil through her route. It shows nothing itself: her views stand among the scene's trees.
class Hider : public Node {
public:
    // Called as each step of a walk begins.
    using StepListener = std::function<void(ChainStep)>;

    Hider(PupilViews views, HiderRoute route) : views_(views), route_(std::move(route)) {}

    const HiderRoute& route() const { return route_; }
    bool isFound() const { return found_; }
    bool isPeekingAt(Vec2 point) const;

    void goAndHide(StepListener listener);
    void startPeeking();
    void comeOut(StepListener listener);

private:
    void walk(HiderWalk::const_iterator leg, HiderWalk::const_iterator end);
    SkeletonNode* turnTo(const Leg& leg);
    void InOut();

    PupilViews views_;
    HiderRoute route_;
    SkeletonNode* current_ = views_.front;
    StepListener listener_;
    bool found_ = false;
};

/*
 * Plays a HiderRoute on a pupil's three views. goAndHide and comeOut each pass a list of legs to
 * walk, which starts one leg and queues the next at its end; startPeeking repeats InOut in
 * between. They share current_, the view last shown by a walk, from which a relative start is
 * counted.
 */
#include "Classes/phases/Hider.h"

#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"

namespace {

Vec2 facing(float scale)
{
    // Only the width takes the sign: -0.55 gives (-0.55, 0.55), mirrored but upright.
    return fit(scale, std::abs(scale));
}

Action* take(const Stride& stride)
{
    Action* step = (stride.goal.relative ? moveBy : moveTo)(stride.seconds, fit(stride.goal.point));
    if (stride.scale)
        step = spawn(step, scaleTo(stride.seconds, facing(*stride.scale)));
    return stride.orderAfter ? sequence(step, ZorderChange::create(*stride.orderAfter)) : step;
}

Action* leanTo(float seconds, Vec2 position, float degrees)
{
    return spawn(moveTo(seconds, fit(position)), rotateTo(seconds, degrees));
}

} // namespace

bool Hider::isPeekingAt(Vec2 point) const
{
    return !found_ && views_.front->isVisible() && views_.front->hit(point);
}

void Hider::goAndHide(StepListener listener)
{
    listener_ = std::move(listener);
    after(route_.setsOffAfter, [this] { walk(route_.toHide.begin(), route_.toHide.end()); });
}

void Hider::startPeeking()
{
    schedule(&Hider::InOut, route_.peekEvery, kForever, route_.firstPeek);
}

void Hider::comeOut(StepListener listener)
{
    listener_ = std::move(listener);
    // Set before the walk, which shows the front view again: isPeekingAt must not take that for
    // another peek.
    found_ = true;
    unschedule(&Hider::InOut);
    // Ends a peek under way, whose closing hide() would otherwise make the front view vanish on
    // the way out. The next line straightens a lean cut short.
    views_.front->stopAllActions();
    views_.front->setRotation(0);
    walk(route_.toComeOut.begin(), route_.toComeOut.end());
}

void Hider::walk(HiderWalk::const_iterator leg, HiderWalk::const_iterator end)
{
    if (leg == end)
        return;
    SkeletonNode* view = turnTo(*leg);
    if (leg->footsteps > 0)
        run(SoundAction::create("Foot steps.mp3", leg->footsteps));
    if (!leg->strides.empty()) {
        std::vector<Action*> steps;
        steps.reserve(leg->strides.size());
        for (const Stride& stride : leg->strides)
            steps.push_back(take(stride));
        playChain(view, {"Walk"}, Last::Loops);
        // This callback carries the walk on, so stopping the view's actions stops the walk too. A
        // leg without strides queues nothing, which makes it the last.
        view->run(sequence(sequence(steps), call([=, this] { walk(leg + 1, end); })));
    } else if (leg->view == PupilView::Back) {
        view->setToSetupPose();
        playChain(view, {"Idle"}, Last::Loops);
    }
    if (listener_)
        listener_(leg->step);
}

// Shows the leg's view in place of the one before.
SkeletonNode* Hider::turnTo(const Leg& leg)
{
    // Read before current_ changes, as the new view still stands wherever it was last used.
    const Vec2 from = leg.start.relative ? current_->position() : Vec2{};
    current_->setVisible(false);
    current_ = leg.view == PupilView::Front  ? views_.front
               : leg.view == PupilView::Side ? views_.side
                                             : views_.back;
    current_->setVisible(true);
    current_->setPosition(from + fit(leg.start.point));
    current_->setScale(facing(leg.scale));
    current_->setZOrder(leg.order);
    return current_;
}

void Hider::InOut()
{
    const Peek& peek = randomOf(route_.peeks);
    SkeletonNode* front = views_.front;
    front->setPosition(fit(peek.start));
    // A peek takes 0.2 + 1.8 + 0.3 = 2.3 seconds. The shortest peekEvery is 3, so it is over
    // before the next begins.
    front->run(sequence(show(), leanTo(0.2F, peek.out, peek.lean), delay(1.8F), leanTo(0.3F, peek.start, 0),
                        hide()));
    playChain(front, {peek.animation, "Idle_EB"}, Last::Loops);
}

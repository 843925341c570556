/*
 * Makes the actions that change a node gradually: its position, scale, rotation, skew, opacity or
 * picture. Tween and Move read the node in begin(), when the action starts rather than when it is
 * made, so a late step of a sequence goes on from where the earlier ones left the node. The base
 * class then calls update() with eased progress, which may leave the range from 0 to 1 on the way
 * but is exactly 1 at the end.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

float between(float from, float to, float progress)
{
    return std::lerp(from, to, progress); // exact at both ends
}

Vec2 between(Vec2 from, Vec2 to, float progress)
{
    return {between(from.x, to.x, progress), between(from.y, to.y, progress)};
}

// Takes a property of its node between two values, which `plan` picks when the action starts.
template <class Value>
class Tween : public IntervalAction {
public:
    using Plan = std::function<std::pair<Value, Value>(const Node&)>;
    using Apply = void (*)(Node&, Value);

    Tween(float seconds, Plan plan, Apply apply)
        : IntervalAction(seconds), plan_(std::move(plan)), apply_(apply)
    {
    }

private:
    void begin() override { ends_ = plan_(target()); }
    // Writes the value outright, so of two tweens on the same property the later write wins; Move
    // is the one that adds up.
    void update(float progress) override { apply_(target(), between(ends_.first, ends_.second, progress)); }

    Plan plan_;
    // A plain function pointer, so the lambdas passed for it cannot capture; values belong in the
    // plan.
    Apply apply_;
    std::pair<Value, Value> ends_;
};

// Straight moves and jumps in one, where a straight move has 0 jumps. It tolerates others moving
// the node at the same time.
class Move : public IntervalAction {
public:
    enum class Kind { To, By };

    Move(float seconds, Kind kind, Vec2 goal, float height = 0, int jumps = 0)
        : IntervalAction(seconds), kind_(kind), goal_(goal), height_(height), jumps_(jumps)
    {
    }

private:
    void begin() override
    {
        from_ = last_ = target().position();
        to_ = kind_ == Kind::To ? goal_ : from_ + goal_;
    }

    void update(float progress) override
    {
        // Whatever moved the node since this action last placed it shifts both ends of the path.
        // Halfway from (0, 0) to (100, 0), a push of 10 upwards makes the path end at (100, 10).
        const Vec2 byOthers = target().position() - last_;
        from_ = from_ + byOthers;
        to_ = to_ + byOthers;
        // Runs from 0 towards 1 within each jump, and 4 * arc * (1 - arc) peaks at 1 in its
        // middle. With 2 jumps, progress 0.25 is at full height and 0.5 is back on the path;
        // progress 1 gives 0 again, so the node lands on its goal.
        const float arc = std::fmod(progress * static_cast<float>(jumps_), 1.0F);
        last_ = between(from_, to_, progress) + Vec2{0, height_ * 4 * arc * (1 - arc)};
        target().setPosition(last_);
    }

    Kind kind_;
    Vec2 goal_;
    float height_;
    int jumps_;
    Vec2 from_;
    Vec2 to_;
    Vec2 last_;
};

class Frames : public IntervalAction {
public:
    Frames(const std::vector<std::string>& files, float secondsPerFrame)
        : IntervalAction(secondsPerFrame * static_cast<float>(files.size()))
    {
        // Fetched when the action is made, so that update() only has to pick one.
        for (const std::string& file : files)
            frames_.push_back(textures().get(file));
    }

private:
    void update(float progress) override
    {
        auto* sprite = dynamic_cast<Sprite*>(&target());
        if (!sprite || frames_.empty())
            return;
        // Of 4 pictures, progress 0.5 picks index 2. Progress 1 would give 4, one past the end,
        // hence the limit to the last.
        const auto index = static_cast<std::size_t>(progress * static_cast<float>(frames_.size()));
        sprite->setTexture(frames_[std::min(index, frames_.size() - 1)]);
    }

    std::vector<TexturePtr> frames_;
};

// Leaves the node alone; the base class counts the time.
class Delay : public IntervalAction {
public:
    explicit Delay(float seconds) : IntervalAction(seconds) {}
};

IntervalAction* turn(float seconds, const Tween<float>::Plan& plan)
{
    return make<Tween<float>>(seconds, plan, [](Node& node, float degrees) { node.setRotation(degrees); });
}

// Without `from`, the fade begins at the opacity the node has when the action starts. Values
// between are cut to whole numbers: halfway from 255 to 0 is 127.
IntervalAction* fade(float seconds, std::optional<int> from, int to)
{
    return make<Tween<float>>(
        seconds, [=](const Node& node) { return std::pair<float, float>(from.value_or(node.opacity()), to); },
        [](Node& node, float opacity) { node.setOpacity(static_cast<int>(opacity)); });
}

float backIn(float t)
{
    constexpr float kOvershoot = 1.70158F;
    // Falls below 0 before it rises to 1, which draws the node back first: at t = 0.5 it is about
    // -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller bounces, each a parabola with its top at `middle`.
float bounceOut(float t)
{
    // Stretched so that the pieces meet at x = 1, 2 and 2.5 and end at 2.75, where the curve is 1.
    // For t = 0.5, x is 1.375 and the result 0.765625.
    const float x = t * 2.75F;
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5F, 0.75F);
    return x < 2.5F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

// Changes the action it is given and returns that same one. A second easing replaces the first.
IntervalAction* eased(IntervalAction* action, IntervalAction::Easing easing)
{
    action->setEasing(easing);
    return action;
}

} // namespace

IntervalAction* moveTo(float seconds, Vec2 position)
{
    return make<Move>(seconds, Move::Kind::To, position);
}

IntervalAction* moveBy(float seconds, Vec2 offset)
{
    return make<Move>(seconds, Move::Kind::By, offset);
}

IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return make<Move>(seconds, Move::Kind::To, position, height, jumps);
}

IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return make<Move>(seconds, Move::Kind::By, offset, height, jumps);
}

IntervalAction* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, Vec2{scale, scale});
}

IntervalAction* scaleTo(float seconds, Vec2 scale)
{
    return make<Tween<Vec2>>(
        seconds, [=](const Node& node) { return std::pair(node.scale(), scale); },
        [](Node& node, Vec2 value) { node.setScale(value); });
}

IntervalAction* rotateTo(float seconds, float degrees)
{
    return turn(seconds, [=](const Node& node) {
        // Whole turns are dropped first, so the difference below compares angles within one turn.
        const float from = std::fmod(node.rotation(), 360.0F);
        const float way = degrees - from;
        // From 350 to 10 the way is -340, so the end becomes 370 and the node turns 20 forward. It
        // is left at 370, which the next rotateTo brings back to 10.
        return std::pair(from, std::abs(way) > 180 ? degrees - std::copysign(360.0F, way) : degrees);
    });
}

IntervalAction* rotateBy(float seconds, float degrees)
{
    // No wrapping here, so 720 really makes two full turns.
    return turn(seconds,
                [=](const Node& node) { return std::pair(node.rotation(), node.rotation() + degrees); });
}

IntervalAction* skewTo(float seconds, Vec2 degrees)
{
    return make<Tween<Vec2>>(
        seconds, [=](const Node& node) { return std::pair(node.skew(), degrees); },
        [](Node& node, Vec2 value) { node.setSkew(value); });
}

IntervalAction* fadeIn(float seconds)
{
    return fade(seconds, 0, 255);
}

IntervalAction* fadeOut(float seconds)
{
    return fade(seconds, 255, 0);
}

IntervalAction* fadeTo(float seconds, int opacity)
{
    return fade(seconds, std::nullopt, opacity);
}

IntervalAction* delay(float seconds)
{
    return make<Delay>(seconds);
}

IntervalAction* playFrames(const std::vector<std::string>& files, float secondsPerFrame)
{
    return make<Frames>(files, secondsPerFrame);
}

IntervalAction* easeSineOut(IntervalAction* action)
{
    // A quarter of a sine wave: fast at first, slowing to the end, with about 0.71 reached at half
    // time.
    return eased(action, [](float t) { return std::sin(radians(90 * t)); });
}

IntervalAction* easeSineInOut(IntervalAction* action)
{
    // Half a cosine wave, slow at both ends: about 0.15 at a quarter of the time and 0.5 at half.
    return eased(action, [](float t) { return (1 - std::cos(radians(180 * t))) / 2; });
}

IntervalAction* easeBackIn(IntervalAction* action)
{
    return eased(action, backIn);
}

IntervalAction* easeBackOut(IntervalAction* action)
{
    // backIn run backwards and upside down, so it overshoots the goal and settles back: about
    // 1.088 at half time.
    return eased(action, [](float t) { return 1 - backIn(1 - t); });
}

IntervalAction* easeBounceOut(IntervalAction* action)
{
    return eased(action, bounceOut);
}

} // namespace engine

#pragma once

#include "Classes/foundation/SharedState.h"

// Shows the child what to do next, with a pointing hand and a ring. A new hint replaces the one before.
class HintAnimation : public Layer {
public:
    static HintAnimation* create() { return make<HintAnimation>(); }
    HintAnimation();

    // The hand slides from one point to the other again and again, 50 units right of both.
    void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t repeats = kForever,
                             float moveSeconds = 1);
    // The hand slides there and back.
    void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t repeats = kForever,
                             float moveSeconds = 1);
    void BlinkHint(Vec2 position);
    void BlinkHint(Vec2 position, float wait);
    void HideHint();

    void RoundHint(Vec2 position, float wait);
    void HideRoundHint();

    // Makes a tool pulse. Of several asked for with a wait, only the last does.
    static void setScalingEffect(Node* node);
    void setScalingEffect(Node* node, float wait);
    static void StopScalingEffect(Node* node);

    Sprite* hand = nullptr;
    Sprite* ring = nullptr;

private:
    Sprite* createPointer(const std::string& file);
    void restartHand(Vec2 position);
    void scale_start();

    Ref<Node> toPulse_;
};

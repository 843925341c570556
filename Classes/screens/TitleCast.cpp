/*
 * Keeps each cat moving through a cycle of timers: perform plays a gesture followed by "Idle" and
 * sets a timer for the length of both, and when it fires IdleAnimation picks the next gesture at
 * random. A tap enters the same cycle through perform, with the cat's reaction in place of a
 * random gesture. One index selects both the cat in cats_ and its role, so the order of Cat, the
 * roles and the addCat calls must agree.
 */
#include "Classes/screens/TitleCast.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"

namespace {

// A null voice makes the gesture silent.
struct Gesture {
    const char* animation = nullptr;
    const char* voice = nullptr;
};

struct Role {
    const char* skeleton;
    float scale;
    float shadowY;
    float shadowScale;
    std::vector<Gesture> idles;
    Gesture reaction;
};

enum Cat : std::size_t { FarSkater, NearSkater, Mini, Unseen };

const Role& roleOf(std::size_t cat)
{
    // clang-format off
    static const Role roles[] = {
        {"Sket_back", 1.1F, 20, 0.9F, {{"Idle_EB"}, {"Left"}, {"Right"}},
         {"Happy_EB", "Sket bord back_happy.mp3"}},
        {"Sket_Bord", 0.5F, 180, 1.5F, {{"Happy"}, {"Happy_EB", "M2_Whitout_Tap.mp3"}, {"Idle_EB"}},
         {"Happy_EB", "Sket bord_Happy.mp3"}},
        {"Main_Cat_4_Stand", 1, 0, 1, {{"Left"}, {"Right", "M3_Without_Tap.mp3"}, {"Idle_EB"}},
         {"Laugh", "mom_Laugh.mp3"}},
        {"cat", 0.15F, 0, 1, {{"Left"}, {"RIght", "M3_Without_Tap.mp3"}, {"Idle_EB"}, {"Down"}}, {}},
    };
    // clang-format on
    return roles[cat];
}

} // namespace

TitleCast::TitleCast()
{
    addCat(FarSkater, fit(200, 250))->run(sequence(delay(0.7F), moveTo(0.5F, fit(422.181122, 191.229889))));
    addCat(NearSkater, fit(950, 100))
        ->run(sequence(delay(0.7F),
                       spawn(moveTo(0.3F, fit(902.404053, -121.565548)), scaleTo(0.3F, fitScale(0.7F)))));
    addCat(Mini, fit(155.642807, -55.540215));
    // This one is only ever heard.
    const int inward = I5_Width / 2;
    // The offset is cut to whole units: an I5_Width of 45 gives 22.
    addCat(Unseen, fit(963.364136, 357.005707) - Vec2{inward, 0})->setVisible(false);
}

void TitleCast::tap(Vec2 point)
{
    // Unseen is left out because its role has no reaction, and perform cannot make a string from a
    // null name.
    for (const Cat cat : {FarSkater, NearSkater, Mini}) {
        if (cats_[cat]->hit(point) && !isBusy(cats_[cat])) {
            markBusy(cats_[cat], 3);
            TapAnimation(cat);
        }
    }
}

SkeletonNode* TitleCast::addCat(std::size_t index, Vec2 position)
{
    const Role& role = roleOf(index);
    SkeletonNode* cat = createSkeleton(this, role.skeleton, position, fitScale(role.scale));
    cat->setSkin("default");
    cat->setAnimation(kTrack, "Idle", true);
    addShadow(cat, "shadow.png", {0, role.shadowY}, {role.shadowScale, role.shadowScale});
    // The index must equal the number of cats added so far, since idleAfter looks the cat up by it
    // straight away.
    cats_.push_back(cat);
    idleAfter(index, 1);
    return cat;
}

// A timer and not an action, which would mark the cat as busy.
void TitleCast::idleAfter(std::size_t index, float seconds)
{
    // Drops the timer left by the gesture before. Otherwise a tap one second before that timer was
    // due would have its reaction cut off after a second.
    cats_[index]->unscheduleAll();
    cats_[index]->after(seconds, [this, index] { IdleAnimation(index); });
}

void TitleCast::IdleAnimation(std::size_t index)
{
    const Gesture& gesture = randomOf(roleOf(index).idles);
    perform(index, gesture.animation);
    if (gesture.voice) {
        // All cats share idleVoice_, so a new idle voice silences the last one. Tap voices are not
        // kept there and are not stopped here.
        audio().stopEffect(idleVoice_);
        idleVoice_ = playSound(gesture.voice);
    }
}

void TitleCast::TapAnimation(std::size_t index)
{
    const Gesture& reaction = roleOf(index).reaction;
    // An interrupted gesture may leave bones or attachments changed that the reaction does not set
    // itself.
    cats_[index]->setToSetupPose();
    perform(index, reaction.animation);
    playSound(reaction.voice);
}

void TitleCast::perform(std::size_t index, const std::string& animation)
{
    const Chain chain{animation, "Idle"};
    playChain(cats_[index], chain, Last::Loops);
    idleAfter(index, chainDuration(cats_[index], chain));
}

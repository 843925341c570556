/*
 * Shows the title either as nine separate pieces or as one picture, chosen once in the constructor
 * by LanguageID. Whether picture_ is null tells the other methods which form they have, since
 * letters_ stays empty beside a picture. titleEffect plays the entrance of the pieces and can be
 * started again at any time, as a tap does.
 */
#include "Classes/screens/GameTitle.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Languages.h"

namespace {

constexpr Vec2 kLetters[] = {
    {722.604187, 481.763153}, {488.977844, 549.613708}, {754.543396, 480.790375},
    {760.542114, 489.707397}, {751.625061, 509.578186}, {636.676392, 621.517395},
    {959.310974, 530.644714}, {655.807495, 538.670044}, {884.407837, 628.488892},
};

Action* grow(float seconds, float scale = 1)
{
    // Full size is the fitted scale, not a plain 1.
    return scaleTo(seconds, fit(scale, scale));
}

// Swings open about its inner edge, from the side given by -1 or 1, and settles with a wobble.
void swingIn(Sprite* word, float side, float wait)
{
    word->setRotation(90 * side);
    word->run(sequence(delay(wait), spawn(rotateTo(0.3F, 0), grow(0.2F)),
                       repeat(2, sequence(rotateTo(0.3F, 2 * side), rotateTo(0.3F, 0)))));
}

} // namespace

GameTitle::GameTitle()
{
    if (LanguageID == kEnglish)
        addLetters();
    else
        addPicture();
}

bool GameTitle::isAt(Vec2 point) const
{
    // Pieces 1 and 5 alone stand for the whole title here.
    return picture_ ? picture_->hit(point) : letter(1)->hit(point) || letter(5)->hit(point);
}

void GameTitle::answerTap()
{
    if (picture_)
        picture_->run(sequence(scaleTo(0.4F, fit(1.05F, 0.9F)), scaleTo(0.5F, fit(0.8F, 1.1F)),
                               scaleTo(0.2F, ScreenRatioY()), rotateTo(1.2F, 0)));
    else
        titleEffect(0.1F);
}

void GameTitle::addLetters()
{
    for (int index = 0; index < std::ssize(kLetters); ++index)
        letters_.push_back(createSprite(this, numbered("mainTitle_", index + 1), fit(kLetters[index])));
    // Pieces 3 and 4 turn about their facing edges, right and left, which swingIn relies on.
    letter(3)->setAnchor({1, 0.5F});
    letter(4)->setAnchor({0, 0.5F});
    titleEffect(1);
}

void GameTitle::addPicture()
{
    picture_ = createSprite(this, numbered("MS_Title_", LanguageID), fit(728.602905, 1011.675751));
    // Drops in from 500 units higher while the rocking below already runs beside it.
    picture_->run(moveTo(0.5F, fit(728.602905, 511.675751)));
    picture_->run(forever(rotateTo(1, -3), rotateTo(1, 3), rotateTo(1, 0)));
}

void GameTitle::titleEffect(float wait)
{
    for (Sprite* piece : letters_) {
        // A replay may cut the last one short, so each piece is stopped and shrunk to nothing
        // first.
        piece->stopAllActions();
        piece->setScale(0);
    }
    // A hop broken off midway would leave the whole layer too high.
    setPosition(0, 0);
    stopAllActions();

    // With a wait of 1, piece 1 appears at 1 second, 2 at 1.3, 3 to 5 at 1.6 and 6 to 9 at 1.8;
    // the hopping starts at 2.
    letter(1)->run(sequence(delay(wait), grow(0.2F)));
    letter(2)->run(sequence(delay(wait + 0.3F), grow(0.05F)));
    swingIn(letter(3), -1, wait + 0.6F);
    swingIn(letter(4), 1, wait + 0.6F);
    letter(5)->run(sequence(delay(wait + 0.6F), spawn(grow(0.3F), moveTo(0.3F, fit(751.625061, 589.578186))),
                            jumpBy(1, {0, 0}, 10 * ScreenRatioY(), 2)));
    for (const int number : {6, 8})
        letter(number)->run(sequence(delay(wait + 0.8F), grow(0.2F), delay(0.4F),
                                     repeat(2, sequence(grow(0.1F, 1.1F), grow(0.1F)))));
    for (const int number : {7, 9})
        letter(number)->run(sequence(delay(wait + 0.8F), grow(0.2F)));
    run(sequence(delay(wait + 1), forever(jumpBy(0.8F, {0, 0}, 5, 1))));
}

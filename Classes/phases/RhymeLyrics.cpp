/*
 * Stacks the lines of the rhyme on one spot over a band, all of them transparent, and fades each
 * in and out on cue. The band is made first, so it lies under the labels. Cues run independently,
 * and the caller has to space them out so that two lines do not overlap.
 */
#include "Classes/phases/RhymeLyrics.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Languages.h"

namespace {

constexpr const char* kLines[] = {
    "we are playing a tune", "and singing a song", "with a bing and a bong and a bing",
    "bong bing boo",         "bing bong bing",     "bing bong bingly bangly boo",
    "bong bing boo",         "bing bong bing",     "bing bong bingly bangly boo",
};
// A longer translation is shrunk to stay on the screen.
constexpr float kWidest = 920;

} // namespace

RhymeLyrics::RhymeLyrics(Node* parent, Vec2 position, int zOrder)
    : band(createSprite(parent, "Phase11_lyric_band.png", position, zOrder))
{
    band->setOpacity(0);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label* label =
            parent->addChild(Label::create(QelMultiLanguageString(kLines[i]), "Marker Felt", 50), zOrder);
        // A label 1150 wide gets 920 / 1150 = 0.8, while a narrower one than kWidest keeps 1 and
        // is not enlarged.
        label->setScale(fitScale(std::min(1.0F, kWidest / label->contentSize().width)));
        label->setPosition(position);
        label->setColour({0, 0, 0});
        label->setOpacity(0);
        labels[i] = label;
    }
}

void RhymeLyrics::show(const Cue& cue, Action* then) const
{
    labels.at(cue.line - 1)
        ->run(sequence(delay(cue.wait), fadeIn(0.5F), delay(cue.hold), fadeOut(0.5F), then));
}

void RhymeLyrics::showBand(float wait) const
{
    band->run(sequence(delay(wait), fadeIn(0.5F)));
}

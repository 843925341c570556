#pragma once

#include "Classes/foundation/SharedState.h"

// The game's name on the title screen: nine pieces that pop in for English, one picture for any other
// language.
class GameTitle : public Layer {
public:
    GameTitle();

    // `point` is in the title screen's space.
    bool isAt(Vec2 point) const;
    void answerTap();

private:
    void addLetters();
    void addPicture();
    void titleEffect(float wait);
    // Numbered from 1, like their pictures.
    Sprite* letter(int number) const { return letters_[number - 1]; }

    Sprite* picture_ = nullptr;
    std::vector<Sprite*> letters_;
};

#pragma once

#include "Classes/phases/Phase1_Tools.h"
#include "Classes/screens/HintAnimation.h"

// The close-up of the kitten's mouth, where the teeth are brushed and picked.
class Phase1_MouthLayer : public Layer {
public:
    static constexpr std::size_t kDirtSpots = 5;

    Phase1_MouthLayer();

    void open();
    void close();

    void bringBrush(const phase1::BrushLook& chosen);
    void liftBrush();
    void returnBrush();
    bool isBrushOnTeeth() const;
    // Raises the foam under the brush; false if it is over none.
    bool lather();
    bool isFullOfFoam() const;
    void finishBrushing();

    void bringPicks();
    void liftPick(const Sprite* pick);
    void returnPick();
    // Removes the dirt under the tip of the pick; true once none is left.
    bool pickDirt();
    void finishPicking();

    Sprite* brush = nullptr;
    ParticleSystem* bubbles = nullptr;
    std::vector<Sprite*> picks;
    // A ring for each dirt spot. The scene supplies them, so that they lie over the close-up.
    std::array<HintAnimation*, kDirtSpots> hint1_1{};

private:
    struct Dirt {
        Sprite* sprite = nullptr;
        bool removed = false;
    };

    void addFace();
    void addBrush();
    void addPicks();
    // On the screen, though it is compared with boxes of this layer; the foam is large enough for that.
    Vec2 pastePoint() const { return brush->toWorldSpace(paste->position()); }
    void removeDirt(std::size_t spot);
    ParticleSystem* addParticlesOnTop(const std::string& file, Vec2 position);

    Sprite* yellowLayer = nullptr;
    Sprite* paste = nullptr;
    Sprite* dish = nullptr;
    std::array<Dirt, kDirtSpots> dirt;
    std::vector<Sprite*> foam;
    ParticleSystem* sparkle = nullptr;
    phase1::BrushLook look{};
    std::size_t chosenPick = 0;
    int brushWellCount = 0;
};

#pragma once

#include "Classes/foundation/SharedState.h"

#include <array>
#include <functional>

// How one scene's bus differs from the one that drives up the hill.
struct BusSettings {
    Vec2 position = {}; // of the layers, in the parent's space
    // Mirrors the layers, and flips the lettering so that it still reads.
    bool facesLeft = false;
    // A parked bus has no back-wheel layer: its wheels and front panel are in the body layer, where those who
    // get off can be drawn in front of them.
    bool parked = false;
    bool hidesGlasses = true;
    std::array<float, 5> pupilScales = {0.27F, 0.27F, 0.35F, 0.3F, 0.3F}; // Cat_1 to Cat_5
    // Cat_1's bag and Cat_2's change places in the drawing order.
    bool swapsBags = false;
    Vec2 teacherPosition = {602, 378};
    float teacherScale = 0.2F;
    int teacherOrder = 0;
    // Called as each pupil is seated, for figures that are to be drawn just in front of that pupil.
    std::function<void(Layer* bodyLayer, int cat)> afterSeating = nullptr;
};

// The school bus from the side, with the driver, the teacher, the five pupils and their bags in it. Its
// layers belong to the parent and move as one. The scene gives the driver his first animation.
class BusModel {
public:
    struct Seat {
        SkeletonNode* pupil = nullptr;
        Sprite* bag = nullptr; // Cat_2's starts hidden
    };

    explicit BusModel(Node* parent, BusSettings settings = {});

    // `cat` is the number in the skeleton's name, 1 to 5.
    const Seat& seat(int cat) const { return seats_.at(cat - 1); }
    std::vector<Layer*> layers() const;
    // Each layer runs its own copy of the action.
    void runOnLayers(const std::function<Action*()>& makeAction) const;
    // Pauses or resumes the layers' own actions; the riders go on.
    void setPaused(bool paused) const;

    void SpinWheels(float wait = 0) const;
    void StopWheels() const;
    void StartBob() const;
    void StopBob() const;
    // The nod of braking, which ends whatever moves the layers were making.
    void BusBreak(bool panelDips = true) const;
    void OpenDoor(float secondsPerFrame = 0.15F) const;
    void CloseDoor() const;
    // Queues an expression on each pupil; now and then one cheers aloud, if allowed.
    void amusePupils(bool mayCheer) const;

    Layer* backWheelLayer = nullptr;
    Layer* bodyLayer = nullptr;
    Layer* frontLayer = nullptr;
    std::array<Sprite*, 6> wheels{}; // the three far ones first
    // At drawing order 2 of the body layer; setting that again brings it in front of figures added since.
    Sprite* stair = nullptr;
    Sprite* door = nullptr;
    Sprite* frontPanel = nullptr;
    SkeletonNode* driver = nullptr;
    SkeletonNode* teacher = nullptr;

private:
    Layer* addLayer(Node* parent) const;
    void CreateBus();
    void CharacterInBus();
    void addOutside();
    void addBag(int cat);
    void addPupil(int cat);

    BusSettings settings_;
    std::array<Seat, 5> seats_;
};

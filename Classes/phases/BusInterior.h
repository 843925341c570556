#pragma once

#include "Classes/foundation/Reactions.h"

#include <array>

// Where the pupils sit, by the numbers in their skeleton names, and where the teacher stands.
struct BusSeating {
    std::array<Vec2, 5> pupils{{{-416, 81}, {166, 188}, {239, 68}, {557, 169}, {-109, 91}}};
    Vec2 teacher{900, 100};
};

struct BusInteriorSettings {
    float scaleX = 1;
    Chain teacherPlays; // the last one loops
    BusSeating seating = {};
};

// The inside of the bus with the teacher and the five pupils, bumping along the road. Its layer belongs to
// the parent; the scene pans it sideways.
class BusInterior {
public:
    // The numbers in the pupils' skeleton names, in the order in which the idle pickers go round.
    static constexpr std::array<int, 5> kSeatingOrder{4, 3, 2, 5, 1};

    BusInterior(Node* parent, const BusInteriorSettings& settings);

    SkeletonNode* pupil(int cat) const { return pupils_.at(cat - 1); }

    Layer* layer = nullptr;
    SkeletonNode* teacher = nullptr;

private:
    void addPicture(const std::string& what, Vec2 position) const;
    void addBag(Vec2 position) const;
    SkeletonNode* addPupil(int cat, Vec2 position, float scale);
    void addTeacher(const Chain& plays, Vec2 position);

    std::array<SkeletonNode*, 5> pupils_{};
};

#pragma once

#include "Classes/foundation/SharedState.h"

// The swaying firs, the grass tufts and the flowers that stand on the hill-top panorama.
struct HillTopPlants {
    static void plant(Layer* world);
};

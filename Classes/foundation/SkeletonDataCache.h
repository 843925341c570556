#pragma once

#include "engine/skeleton/SkeletonNode.h"

// Parses each skeleton once in a run and keeps it until the process ends. Its books are in the key-value
// store.
class SkeletonDataCache {
public:
    // At launch: what the stored keys say of the previous run no longer holds.
    static void forgetPreviousRun();
    // The atlas file alone is the key. A skeleton that cannot be read gives a node that shows nothing.
    static engine::SkeletonNode* createNode(const std::string& skeletonFile, const std::string& atlasFile,
                                            float scale);
};

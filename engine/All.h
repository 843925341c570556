#pragma once

// All of the engine that a scene uses.
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Host.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/store/KeyValueStore.h"

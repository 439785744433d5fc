// One bounds type for colliders and renderers.
#pragma once

#include "engine/math/bounds.h"

// MaterialPropertyBlock: per-renderer overrides of material properties. A
// renderer draws its shared material with the block's values on top, so one
// object can be highlighted or greyed without touching the shared asset.
#pragma once

#include "engine/fx/property_set.h"

namespace engine {

class MaterialPropertyBlock : public PropertySet {};

}  // namespace engine

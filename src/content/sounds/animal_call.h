// AnimalCall: an animal calls soon after it arrives and then now and then
// (every 8 to 20 s) through the 3D AudioSource on its object, so an
// enclosure is heard before it is seen.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace content {

class AnimalCall : public engine::Component {
 public:
  engine::AudioClipPtr call;

  void Start() override;

 private:
  engine::Routine Calls();
};

}  // namespace content

// ClothesManager: whole outfits as sets of objects; one outfit shows at a
// time. PlayerCharacterData: the per-character number the selection screen's
// hoverboard bobbing reads.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace game {

struct Outfit {
  std::vector<engine::Ref<engine::GameObject>> Clothes;
};

class ClothesManager : public engine::Component {
 public:
  std::vector<Outfit> Outfits;

  // Hides every outfit, then shows outfit `outfitindex`; an index outside the
  // list leaves all hidden and logs it.
  void ChangeClothes(int outfitindex);
};

class PlayerCharacterData : public engine::Component {
 public:
  int Index = 0;
};

}  // namespace game

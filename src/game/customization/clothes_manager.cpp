/*
 * Switches outfits by hiding all pieces before showing the chosen set, so a piece shared by two
 * outfits still ends up visible.
 */
#include "game/customization/clothes_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void ClothesManager::ChangeClothes(int outfitindex) {
  for (Outfit& outfit : Outfits)
    for (auto& piece : outfit.Clothes)
      if (piece) piece->SetActive(false);
  // Valid indices end at size minus one: with three outfits, 3 is refused.
  if (outfitindex < 0 || outfitindex >= static_cast<int>(Outfits.size())) {
    engine::Log::Warning("ClothesManager '" + Name() + "': no outfit " + std::to_string(outfitindex) +
                         " among " + std::to_string(Outfits.size()));
    return;
  }
  for (auto& piece : Outfits[static_cast<std::size_t>(outfitindex)].Clothes)
    if (piece) piece->SetActive(true);
}

}  // namespace game

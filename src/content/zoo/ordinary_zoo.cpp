/*
 * Runs the builders in the order their inputs need, enclosures first because the chapters and the
 * map both take them, and passes one list of specs to all three so that an index names the same
 * enclosure throughout; only the reset is handed back to the caller.
 */
#include "content/zoo/ordinary_zoo.h"

#include "content/zoo/chapters.h"
#include "content/zoo/enclosures.h"
#include "content/zoo/map.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/game_progress_resetter.h"

namespace content::zoo {

engine::Ref<game::GameProgressResetter> BuildOrdinaryZoo(engine::Scene& scene, game::GameProgressManager& gpm,
                                                         engine::GameObject& canvas, engine::GameObject& playerHud) {
  const auto& specs = OrdinaryZooEnclosures();
  BuiltEnclosures enclosures = BuildEnclosures(scene, gpm, canvas, playerHud, specs);
  // The first chapter keeps the later enclosures out of sight.
  for (std::size_t i = 1; i < enclosures.enclosures.size(); ++i)
    gpm.OtherEnclosures.emplace_back(&enclosures.enclosures[i]->gameObject());
  BuiltChapters chapters = BuildChapters(scene, gpm, canvas, enclosures, specs);
  BuildMap(scene, gpm, canvas, enclosures, specs);
  return chapters.resetter;
}

}  // namespace content::zoo

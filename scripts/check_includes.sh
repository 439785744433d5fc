#!/usr/bin/env bash
# Fails on an include that points up the layers: app -> content -> game ->
# engine, and inside src/game the module order below (a module includes itself
# and the modules before it). Prints each upward include that is not allowed.
set -euo pipefail
cd "$(dirname "$0")/.."

# Game modules, bottom first: core is keys, Instance, Singleton, the shared
# types, the wallet and the frame lists; session is GameManager and the zoo
# scene loader, which reach into every subsystem.
order="core ads customization player scripting ai enclosures zoo care rewards puzzle frontend session"

# Upward includes the game's design forces, as "file header".
allowed="
# Enclosure purchases and adoption open the zoo's panels and reward gems.
src/game/enclosures/animal_adoption.cpp game/zoo/game_progress_manager.h
src/game/enclosures/animal_adoption_crate.cpp game/zoo/game_progress_manager.h
src/game/enclosures/animal_enclosure.cpp game/zoo/game_progress_manager.h
src/game/enclosures/enclosure_progress_bar.cpp game/zoo/game_progress_manager.h
# Buying an enclosure completes its chapter objective.
src/game/enclosures/animal_enclosure.cpp game/zoo/objectives_manager.h
# Scene scripts ask the zoo whether the keeper is an animal, light its path,
# and restart its scene.
src/game/scripting/trigger_events.cpp game/zoo/game_progress_manager.h
src/game/scripting/instance_manager.cpp game/zoo/game_progress_manager.h
src/game/scripting/ui_manager_loading.cpp game/zoo/game_progress_manager.h
# Scene scripts switch the keeper's forms and use GameManager's ad wrappers
# and body controllers.
src/game/scripting/instance_manager.cpp game/session/game_manager.h
src/game/scripting/timeline_handler.cpp game/session/game_manager.h
src/game/scripting/timeline_manager.cpp game/session/game_manager.h
# The zoo start arms the random quests, and the zoo starts a chosen cleaning.
src/game/zoo/game_progress_hooks.cpp game/care/enclosure_cleaning.h
src/game/zoo/game_progress_hooks.cpp game/care/random_task_assigner.h
# The zoo forwards hoverboard and form switches to GameManager.
src/game/zoo/game_progress_map.cpp game/session/game_manager.h
# The player's body and forms live on GameManager (player_control.h is the way
# below it reaches them); the hoverboard shop mounts the board
# through it, opens the zoo's cash panel and hands cut-scenes the board's
# controller.
src/game/player/player_control.cpp game/session/game_manager.h
src/game/player/hoverboards.cpp game/session/game_manager.h
src/game/player/hoverboards.cpp game/zoo/game_progress_manager.h
src/game/player/hoverboards.cpp game/scripting/timeline_manager.h
# The camera focus hides and shows the HUD.
src/game/player/camera_focus.cpp game/scripting/ui_manager.h
# A driven car that enters any trigger volume ends drive mode on GameManager.
src/game/scripting/trigger_events.cpp game/session/game_manager.h
# A body pose is the player's (found through GameManager, which keeps the last
# pose switched on) and moves its prop through the carrier of the activities.
src/game/player/state_ik.cpp game/session/game_manager.h
src/game/player/state_ik.cpp game/scripting/transform_position_lerp.h
# Turning back into the human runs scene-script button events and dims the
# zoo's path line.
src/game/player/animal_ride_handler.cpp game/scripting/button_events_assign.h
src/game/player/animal_ride_handler.cpp game/zoo/game_progress_manager.h
"

grep -rnoE '^#include "[a-z_]+/[a-z_]+/?[^"]*"' src --include='*.h' --include='*.cpp' |
  awk -v order="$order" -v allowed="$allowed" '
    BEGIN {
      n = split(order, mods, " "); for (i = 1; i <= n; ++i) rank[mods[i]] = i
      split("engine game content app", tops, " "); for (i = 1; i <= 4; ++i) layer[tops[i]] = i
      m = split(allowed, lines, "\n")
      for (i = 1; i <= m; ++i) if (lines[i] != "" && lines[i] !~ /^#/) { ok[lines[i]] = 1; allowedCount++ }
    }
    {
      file = $0; sub(/:.*/, "", file)
      header = $0; sub(/^[^"]*"/, "", header); sub(/"$/, "", header)
      split(file, f, "/"); split(header, h, "/")
      if (!(h[1] in layer)) next
      up = layer[h[1]] > layer[f[2]]
      if (!up && f[2] == "game" && h[1] == "game") {
        if (!(f[3] in rank) || !(h[2] in rank)) {
          printf "check_includes: %s: game module %s or %s has no place in the order\n", file, f[3], h[2]
          bad = 1; next
        }
        up = rank[h[2]] > rank[f[3]]
      }
      if (!up) next
      count++
      if (!((file " " header) in ok)) { printf "check_includes: upward include: %s includes %s\n", file, header; bad = 1 }
      else seen[file " " header] = 1
    }
    END {
      for (k in ok) if (!(k in seen)) printf "check_includes: allowed include no longer there (drop it from the list): %s\n", k
      if (bad) printf "check_includes: an include above points up the layers; call down instead, or (when the game forces it) add it to the allowed list in scripts/check_includes.sh with why\n"
      printf "check_includes: %d upward includes, %d allowed\n", count, allowedCount
      exit bad
    }'

# The game has one preference-store accessor, game::Store() in game/core/prefs.h.
if grep -rnE 'PreferenceStore& *[A-Za-z]+\(\) *\{ *return engine::PreferenceStore::Current\(\)' src |
     grep -v '^src/game/core/prefs.h:'; then
  echo "check_includes: a second preference-store accessor; include game/core/prefs.h and call Store()"
  exit 1
fi

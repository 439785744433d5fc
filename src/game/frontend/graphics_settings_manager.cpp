/*
 * Keeps the stored quality level, the display system and the panel's buttons in step. The first
 * frame and each press both go through ApplyAndShow, which reads the level back from the
 * preferences, so a press has to store its index before calling it.
 */
#include "game/frontend/graphics_settings_manager.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/services/display_settings.h"
#include "engine/ui/button.h"
#include "game/core/pref_keys.h"

namespace game {

int GraphicsSettingsManager::StoredLevel() {
  int stored = engine::PreferenceStore::Current().GetInt(keys::kGraphicsSettings,
                                                         keys::kGraphicsSettingsDefault);
  // Only the returned value is clamped. The preference keeps its old number, so the warning comes
  // again on the next read.
  int level = engine::DisplaySettings::ClampLevel(stored);
  if (level != stored)
    engine::Log::Warning("graphics settings: stored quality level " + std::to_string(stored) +
                         " is not one of the levels; using " + std::to_string(level));
  return level;
}

namespace {

void ShowMarker(engine::Button& button, bool shown) {
  if (engine::Transform* marker = button.transform().GetChild(0)) marker->gameObject().SetActive(shown);
}

}  // namespace

void GraphicsSettingsManager::Start() { ApplyAndShow(); }

void GraphicsSettingsManager::ApplyAndShow() {
  int level = StoredLevel();
  engine::World::Get().System<engine::DisplaySettings>().SetQualityLevel(level);
  // Every button is reset first, so the one selected before can be pressed again and loses its
  // marker.
  for (const auto& button : SettingButtons) {
    if (!button) continue;
    button->interactable = true;
    ShowMarker(*button, false);
  }
  // With fewer buttons than levels the level is still applied, but no button is marked.
  if (level < static_cast<int>(SettingButtons.size()) && SettingButtons[level]) {
    engine::Button& current = *SettingButtons[level];
    current.interactable = false;
    ShowMarker(current, true);
  }
}

void GraphicsSettingsManager::SaveGraphicsSettings(int index) {
  engine::PreferenceStore::Current().SetInt(keys::kGraphicsSettings, index);
  ApplyAndShow();
  engine::SetActive(FakeLoading, true);
}

void SceneTemp::LoadScene(const std::string& str) { engine::World::Get().Scenes().LoadScene(str); }

}  // namespace game

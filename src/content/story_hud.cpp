/*
 * Builds the story pieces of a HUD on the layers the caller supplies and returns references to
 * them. Panels, labels and buttons are made as scene objects and assigned to fields of a
 * DialogueManager or a TimelineManager, which is how those managers reach their widgets. The
 * dialogue box, the skip confirmation and the subtitles all start switched off.
 */
#include "content/story_hud.h"

#include "content/ui_kit.h"
#include "engine/core/world.h"
#include "game/scripting/dialogue_manager.h"
#include "game/scripting/timeline_manager.h"

namespace content {

using engine::GameObject;
using engine::Scene;

namespace {

// The manager sits on a scene object of its own, not inside the box, so switching the box off
// leaves the manager active.
game::DialogueManager& BuildDialogueBox(Scene& scene, HudLayers& layers) {
  GameObject& box = layers.Panel(HudLayer::Dialogs, "DialogueBox", {0.5f, 0}, {0, 150}, {1000, 240});
  auto* manager = scene.CreateGameObject("DialogueManager").AddComponent<game::DialogueManager>();
  GameObject& portrait = MakePanel(scene, box, "Portrait", {0, 0.5f}, {115, 0}, {180, 180}, {1, 1, 1, 1});
  manager->m_CharacterImage = portrait.GetComponent<engine::Image>();
  manager->nameText = &MakeLabel(scene, box, "SpeakerName", "", {0, 1}, {430, -20}, {400, 50}, 32);
  manager->nameText->alignment = engine::TextAlignment::MiddleLeft;
  manager->nameText->color = {1, 0.85f, 0.3f, 1};
  manager->dialogueText = &MakeLabel(scene, box, "DialogueText", "", {0, 0.5f}, {470, -25}, {480, 120}, 30);
  manager->dialogueText->alignment = engine::TextAlignment::UpperLeft;
  // Anchored at the lower right corner with its centre 90 left and 45 up, the 150 by 60 button
  // keeps 15 pixels from both edges.
  MakeButton(scene, box, "NextButton", "NEXT", {1, 0}, {-90, 45}, {150, 60})
      .onClick.AddListener(*manager, &game::DialogueManager::DisplayNextSentence);
  manager->DialogueBox = &box;
  box.SetActive(false);  // opened by the first conversation
  return *manager;
}

game::TimelineManager& BuildSkipPanel(Scene& scene, HudLayers& layers) {
  auto* manager = scene.CreateGameObject("TimelineManager").AddComponent<game::TimelineManager>();
  manager->SkipPanelButton = &layers.Button(HudLayer::Panels, "SkipPanelButton", "SKIP", {1, 0}, {-100, 230}, {160, 70});
  GameObject& panel = layers.Panel(HudLayer::Dialogs, "SkipPanel", {0.5f, 0.5f}, {0, 0}, {560, 260});
  MakeLabel(scene, panel, "SkipTitle", "SKIP THIS SCENE?", {0.5f, 1}, {0, -55}, {520, 60}, 32);
  // The two choices stand at 30 % and 70 % of the 560-pixel width, so their centres are 224 apart
  // and the 200-wide buttons leave a gap of 24.
  manager->SkipButton = &MakeButton(scene, panel, "SkipButton", "SKIP (AD)", {0.3f, 0}, {0, 60}, {200, 70});
  manager->CancelSkipButton = &MakeButton(scene, panel, "CancelSkipButton", "WATCH", {0.7f, 0}, {0, 60}, {200, 70});
  panel.SetActive(false);
  manager->SkipPanel = &panel;
  return *manager;
}

GameObject& BuildSubtitles(Scene& scene, HudLayers& layers) {
  GameObject& subtitles = layers.Panel(HudLayer::Panels, "Subtitles", {0.5f, 0}, {0, 90}, {900, 70}, {0, 0, 0, 0.6f});
  MakeLabel(scene, subtitles, "SubtitleText", "", {0.5f, 0.5f}, {0, 0}, {880, 60}).raycastTarget = false;
  subtitles.SetActive(false);
  return subtitles;
}

}  // namespace

StoryHud BuildStoryHud(Scene& scene, HudLayers& layers) {
  StoryHud hud;
  hud.dialogue = &BuildDialogueBox(scene, layers);
  hud.timelines = &BuildSkipPanel(scene, layers);
  hud.subtitles = &BuildSubtitles(scene, layers);
  return hud;
}

}  // namespace content

/*
 * Fills the adoption panel, starts a delivery for the chosen animal and spawns its model.
 * Initialize refreshes the panel from the stored flags and binds each adopt button to its index;
 * AdoptAnimal remembers that index and begins the delivery only if the price is covered.
 * SpawnAnimal puts the model at the cut-scene spot or at the animal's spawn point, and
 * ResetAnimalPosition moves it to the latter. The lists run parallel, entry i belonging to
 * Animals[i], and ValidateSceneData compares their lengths.
 */
#include "game/enclosures/animal_adoption.h"


#include "engine/anim/animator.h"
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/core/wallet.h"
#include "game/scripting/timeline_events.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

template <class T>
void ShowWidget(const engine::Ref<T>& widget, bool active) {
  if (widget) widget->gameObject().SetActive(active);
}

// Copies position and rotation; with an empty place the object stays where it is.
void PlaceAt(engine::GameObject& object, const engine::Ref<engine::GameObject>& place) {
  if (place)
    object.transform().SetPositionAndRotation(place->transform().Position(),
                                              place->transform().Rotation());
}

}  // namespace

// The key is made of breed and name, so two animals of one breed need different names or they
// would share a flag. Any stored value other than 1 counts as not adopted.
bool AnimalData::GetAdoptedState() const {
  return Store().GetInt(keys::AnimalAdopted(AnimalBreed, Name)) == 1;
}

void AnimalData::SetAdoptedState(bool state) const {
  Store().SetInt(keys::AnimalAdopted(AnimalBreed, Name), state ? 1 : 0);
}

void AnimalDataManager::OnDisable() { engine::SetActive(AnimalAdoptionPanel, false); }

void AnimalDataManager::Initialize() {
  gameObject().SetActive(true);
  for (int i = 0; i < static_cast<int>(Animals.size()); ++i) CheckAdoptionState(i);
  AssignAdoptionButtonEvent();
  UpdateAnimalprices();
  AssignAnimalPhoto();
  // Shown last, so the panel appears with its buttons, prices and portraits already up to date.
  engine::SetActive(AnimalAdoptionPanel, true);
}

// Button and marker are always set to opposite states, so an adopted animal cannot be chosen again
// from the panel.
void AnimalDataManager::CheckAdoptionState(int index) {
  if (index < 0 || index >= static_cast<int>(Animals.size())) return;
  bool adopted = Animals[index]->GetAdoptedState();
  if (auto* button = engine::ObjectAt(Adopt, index)) button->gameObject().SetActive(!adopted);
  if (auto* marker = engine::ObjectAt(AnimalAdopted, index)) marker->gameObject().SetActive(adopted);
}

void AnimalDataManager::UpdateAnimalprices() {
  for (int i = 0; i < static_cast<int>(Animals.size()); ++i)
    if (auto* label = engine::ObjectAt(Price, i)) label->text = std::to_string(Animals[i]->AdoptionPriceVezozur);
}

// Runs at every Initialize, hence the removal before each binding: without it, a press after the
// third opening would call AdoptAnimal three times.
void AnimalDataManager::AssignAdoptionButtonEvent() {
  if (Back) {
    Back->onClick.RemoveAllListeners();
    Back->onClick.AddListener(this, &AnimalDataManager::Deactiivate);
  }
  for (int i = 0; i < static_cast<int>(Adopt.size()); ++i) {
    if (!Adopt[i]) continue;
    Adopt[i]->onClick.RemoveAllListeners();
    Adopt[i]->onClick.AddListener(this, &AnimalDataManager::AdoptAnimal, i);
  }
}

void AnimalDataManager::AssignAnimalPhoto() {
  int count = static_cast<int>(Animals.size());
  // Bounded by both lists: five portraits and three animals fill entries 0 to 2. Names and adopted
  // portraits are filled in the same loop, so they also get no further than AnimalPic.
  for (int i = 0; i < static_cast<int>(AnimalPic.size()) && i < count; ++i) {
    if (AnimalPic[i]) AnimalPic[i]->sprite = Animals[i]->Pic;
    if (auto* adopted = engine::ObjectAt(AnimalPicAdopted, i)) adopted->sprite = Animals[i]->Pic;
    if (auto* name = engine::ObjectAt(AnimalNames, i)) name->text = Animals[i]->Name;
  }
}

void AnimalDataManager::AdoptAnimal(int index) {
  if (index < 0 || index >= static_cast<int>(Animals.size())) return;
  // Kept beyond this call because ResetAnimalPosition uses it to find the spawn point.
  SelectedAnimalIndex = index;
  const AnimalData& animal = *Animals[index];
  // Only tested here: the gems are taken when the crate opens.
  if (Wallet::Covers(Currency::Vezozur, animal.AdoptionPriceVezozur, LoweconomyPanel(0, animal.AdoptionPriceVezozur))) {
    engine::SetActive(AnimalAdoptionPanel, false);
    engine::SetActive(DeliveryBox, true);
    if (AdoptionTimeline) AdoptionTimeline->Play();
    StartDecay();
    PlayCrate("BoxIdle", 0);
  }
  engine::Log::Info(std::to_string(index));
  SendAnalytics("Adopted " + animal.AnimalBreed + " " + animal.Name);
}

void AnimalDataManager::Deactiivate() {
  gameObject().SetActive(false);
  // Closes the panel directly, so it does not depend on OnDisable running, for instance when this
  // object was inactive already.
  engine::SetActive(AnimalAdoptionPanel, false);
}

// Fires only while exactly one animal is adopted; with none or two it returns. The adopted flag
// must therefore be stored before the call, and calling again at a count of one fires the event
// again.
void AnimalDataManager::CheckIfFirstAdoption() {
  int adopted = 0;
  for (const auto& animal : Animals) adopted += animal->GetAdoptedState() ? 1 : 0;
  if (adopted != 1) return;
  engine::Log::Info(Animals[0]->AnimalBreed + "First Adpt");
  OnFirstAdoption.Invoke();
}

bool AnimalDataManager::CheckIfAnyAdopted() const {
  for (const auto& animal : Animals)
    if (animal->GetAdoptedState()) return true;
  return false;
}

bool AnimalDataManager::CheckIfAllAdopted() const {
  // An empty enclosure does not count as complete; without this test the loop would find no
  // objection and return true.
  if (Animals.empty()) return false;
  for (const auto& animal : Animals)
    if (!animal->GetAdoptedState()) return false;
  return true;
}

void AnimalDataManager::SpawnAnimal(int Index) {
  if (Index < 0 || Index >= static_cast<int>(Animals.size())) return;
  const AnimalData& animal = *Animals[Index];
  // Only the exact text "Male" selects the male model; any other value, an empty one included,
  // gives the female.
  const engine::Prefab& model = animal.Gender == "Male" ? AnimalMalePrefab : AnimalFemalePrefab;
  engine::Transform* parent = AnimalsParent ? &AnimalsParent->transform() : nullptr;
  engine::GameObject& spawned = gameObject().world().Instantiate(model, parent);
  Animal = &spawned;
  if (AnimalAdopted_Text)
    AnimalAdopted_Text->text = "You have adopted " + animal.Name + ". " + animal.AnimalFact;
  // During an adoption the model goes to the cut-scene spot, otherwise to its own spawn point. If
  // the index has no spawn point, it stays where it was instantiated.
  if (CurrentlyAdopting) {
    PlaceAt(spawned, TimelineAnimalPosition);
    // Replaces the rotation PlaceAt has just copied with the configured angles, so it has to come
    // second; the position is kept.
    spawned.transform().SetEulerAngles({x, y, z});
  } else if (Index < static_cast<int>(AnimalSpwanPoints.size())) {
    PlaceAt(spawned, AnimalSpwanPoints[Index]);
  }
  // Used up by one spawn, so the next model goes to its spawn point unless the flag is set again.
  CurrentlyAdopting = false;
}

// Does nothing before the first spawn or when the selected index has no spawn point.
void AnimalDataManager::ResetAnimalPosition() {
  if (Animal && SelectedAnimalIndex < static_cast<int>(AnimalSpwanPoints.size()))
    PlaceAt(*Animal, AnimalSpwanPoints[SelectedAnimalIndex]);
}

bool AnimalDataManager::ValidateSceneData(engine::Scene& scene) const {
  int animals = static_cast<int>(Animals.size());
  // Only ever goes from true to false, and no check returns early, so one pass reports all the
  // problems.
  bool sound = true;
  // For lists that must cover every animal: three adopt buttons for four animals are an error,
  // while a fifth button is accepted.
  auto needAtLeast = [&](std::size_t size, const char* list) {
    if (static_cast<int>(size) >= animals) return;
    scene.ReportDataError("AnimalDataManager '" + gameObject().Name() + "' has " +
                          std::to_string(size) + " " + list + " for " + std::to_string(animals) +
                          " animals");
    sound = false;
  };
  // For lists that may be shorter but not longer: two portraits for four animals pass, but five
  // are reported, since the fifth would have no animal to show.
  auto needAtMost = [&](std::size_t size, const char* list) {
    if (static_cast<int>(size) <= animals) return;
    scene.ReportDataError("AnimalDataManager '" + gameObject().Name() + "' has " +
                          std::to_string(size) + " " + list + " for only " +
                          std::to_string(animals) + " animals");
    sound = false;
  };
  needAtLeast(AnimalSpwanPoints.size(), "spawn points");
  needAtLeast(Adopt.size(), "adopt buttons");
  needAtLeast(AnimalAdopted.size(), "adopted markers");
  needAtLeast(Price.size(), "price labels");
  needAtMost(AnimalPic.size(), "portraits");
  needAtMost(AnimalPicAdopted.size(), "adopted portraits");
  needAtMost(AnimalNames.size(), "name labels");
  // The other methods dereference the entries of Animals without testing them, so an empty one has
  // to be reported here.
  for (const auto& animal : Animals)
    if (!animal) {
      scene.ReportDataError("AnimalDataManager '" + gameObject().Name() + "' has an empty animal");
      sound = false;
    }
  return sound;
}

}  // namespace game

// Second stage of reading: the object table linked into a GameData, walking
// from the root along the schema. Every class object and array must be
// reached exactly once (the graph is a tree; sharing or cycles are refused),
// strings may be shared, and nothing may be left unreached.
#include "game/core/legacy_save_format.h"

#include <algorithm>
#include <new>
#include <unordered_set>

#include "game/core/legacy_save_stream.h"

namespace game {
namespace {

using namespace legacy_save;

// Thrown by GraphBinder::Fail from any depth of the walk and turned into a failed result by
// ReadLegacySave.
struct GraphError {
  std::string what;
};

// Claim checks and marks one object; List does so for a list, its array and its elements, handing
// each element to Episode, Level, Category or Weapon, which may call List again. The claim sets
// fill up during Bind, so one binder serves one Bind: a second would find the root already
// claimed.
class GraphBinder {
 public:
  explicit GraphBinder(const ObjectTable& table) : table_(table) {}

  GameData Bind() {
    // The root has no owner, so no library is compared here. Children are compared with their
    // owner's library, which makes the root's library hold for the whole tree.
    const ClassObject& root = Claim({Value::Kind::Reference, table_.rootId}, "GameData", nullptr, "the root");
    GameData data;
    const ClassObject& player =
        Claim(Member(root, "m_PlayerData"), "PlayerData", &root.library, "GameData.m_PlayerData");
    // `number` holds the value itself for plain members and the object id for references.
    data.m_PlayerData.PlayerCoins = Member(player, "PlayerCoins").number;
    const ClassObject& character =
        Claim(Member(root, "m_CharacterData"), "CharacterData", &root.library, "GameData.m_CharacterData");
    data.m_CharacterData.CurrentCharacter = Member(character, "CurrentCharacter").number;
    data.m_WeaponData =
        Weapons(Claim(Member(root, "m_WeaponData"), "WeaponData", &root.library, "GameData.m_WeaponData"));
    data.CurrentEpisode = Member(root, "CurrentEpisode").number;
    data.CurrentLevel = Member(root, "CurrentLevel").number;
    data.m_EpisodeData =
        List<EpisodeData>(root, "m_EpisodeData", "GameData.m_EpisodeData", &GraphBinder::Episode);
    CheckAllReached();
    return data;
  }

 private:
  [[noreturn]] static void Fail(std::string what) { throw GraphError{std::move(what)}; }

  // `values` runs parallel to the members of the class spec, so the position of the name gives the
  // value. The name must exist in the spec: a miss is not tested for, and callers pass fixed names
  // after Claim has checked the class.
  static const Value& Member(const ClassObject& object, std::string_view name) {
    const auto& members = object.spec->members;
    const auto found =
        std::find_if(members.begin(), members.end(), [&](const MemberSpec& m) { return m.name == name; });
    return object.values[static_cast<std::size_t>(found - members.begin())];
  }

  const StreamObject& Find(const Value& value, const std::string& where) const {
    if (value.kind == Value::Kind::Null) Fail(where + " is null");
    const auto found = table_.objects.find(value.number);
    if (found == table_.objects.end()) {
      Fail(where + " refers to object " + std::to_string(value.number) + ", which the file does not hold");
    }
    return found->second;
  }

  // insert reports false for an id already present. If two list entries refer to object 12, the
  // first claims it and the second fails; a cycle likewise ends at its first repeat.
  void ClaimOnce(const Value& value, const std::string& where) {
    if (!claimed_.insert(value.number).second) {
      Fail(where + " refers to object " + std::to_string(value.number) + ", which is already used elsewhere");
    }
  }

  // The class object a member refers to, checked to be of the expected class
  // (a list class when `list` is set) from the same library as its owner.
  const ClassObject& Claim(const Value& value, std::string_view className, const std::string* library,
                           const std::string& where, bool list = false) {
    const auto* object = std::get_if<ClassObject>(&Find(value, where));
    if (!object || object->spec->name != className || object->spec->isList != list ||
        (library && object->library != *library)) {
      Fail(where + " refers to object " + std::to_string(value.number) + ", which is not " +
           (list ? "a list of " : "a ") + std::string(className));
    }
    // Claimed only after the class check, so a reference to the wrong class is reported as that
    // and not as a double use.
    ClaimOnce(value, where);
    return *object;
  }

  std::string Text(const Value& value, const std::string& where) {
    const auto* text = std::get_if<StringObject>(&Find(value, where));
    if (!text) Fail(where + " refers to object " + std::to_string(value.number) + ", which is not a string");
    // A repeated id is accepted here, since fields may share one string; the set only serves
    // CheckAllReached.
    usedStrings_.insert(value.number);
    return text->text;
  }

  // Binds a list in two steps, the list object and then the array behind its _items, claiming
  // both. The element type comes from the owner's class spec, and `item` converts one claimed
  // element.
  template <class T>
  std::vector<T> List(const ClassObject& owner, std::string_view member, const std::string& where,
                      T (GraphBinder::*item)(const ClassObject&)) {
    const std::string_view element = FindSpecMember(owner, member).type;
    const ClassObject& list = Claim(Member(owner, member), element, &owner.library, where, true);
    const Value& itemsRef = Member(list, "_items");
    const auto* array = std::get_if<ArrayObject>(&Find(itemsRef, where + "._items"));
    if (!array || array->element != element || array->library != owner.library) {
      Fail(where + "._items refers to object " + std::to_string(itemsRef.number) +
           ", which is not an array of " + std::string(element));
    }
    ClaimOnce(itemsRef, where + "._items");
    const std::int32_t size = Member(list, "_size").number;
    // The array may be longer than the list. With 8 slots and a _size of 5, entries 0 to 4 are
    // bound and 5 to 7 must be null; a _size of 9 is refused. The reserve below is thereby bounded
    // by the array's length.
    if (size < 0 || static_cast<std::size_t>(size) > array->items.size()) {
      Fail(where + " has " + std::to_string(size) + " entries in an array of " +
           std::to_string(array->items.size()));
    }
    std::vector<T> out;
    out.reserve(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < array->items.size(); ++i) {
      const std::string at = where + "[" + std::to_string(i) + "]";
      if (i >= static_cast<std::size_t>(size)) {
        if (array->items[i].kind != Value::Kind::Null)
          Fail(at + " lies beyond the list's size but is not null");
        continue;
      }
      // A null within the size fails in Find, so one missing entry rejects the whole save.
      out.push_back((this->*item)(Claim(array->items[i], element, &owner.library, at)));
    }
    return out;
  }

  static const MemberSpec& FindSpecMember(const ClassObject& object, std::string_view name) {
    const auto& members = object.spec->members;
    return *std::find_if(members.begin(), members.end(), [&](const MemberSpec& m) { return m.name == name; });
  }

  WeaponData Weapons(const ClassObject& object) {
    WeaponData weapons;
    weapons.CurrentLightWeapon = Member(object, "CurrentLightWeapon").number;
    weapons.CurrentHeavyWeapon = Member(object, "CurrentHeavyWeapon").number;
    weapons.CurrentRangedWeapon = Member(object, "CurrentRangedWeapon").number;
    weapons.m_Weapons =
        List<WeaponCategoriesData>(object, "m_Weapons", "WeaponData.m_Weapons", &GraphBinder::Category);
    return weapons;
  }

  WeaponCategoriesData Category(const ClassObject& object) {
    // The path starts afresh at the class name, so an error gives the index of the weapon but not
    // of its category.
    return {List<WeaponSelectionData>(object, "Weapon", "WeaponCategoriesData.Weapon", &GraphBinder::Weapon)};
  }

  WeaponSelectionData Weapon(const ClassObject& object) {
    return {Text(Member(object, "Name"), "WeaponSelectionData.Name"), Member(object, "unlock").number != 0};
  }

  EpisodeData Episode(const ClassObject& object) {
    EpisodeData episode;
    episode.EpisodeTotalLevel = Member(object, "EpisodeTotalLevel").number;
    episode.Unlock = Member(object, "Unlock").number != 0;
    episode.m_LevelData =
        List<LevelData>(object, "m_LevelData", "EpisodeData.m_LevelData", &GraphBinder::Level);
    return episode;
  }

  LevelData Level(const ClassObject& object) {
    return {Text(Member(object, "LevelSceneName"), "LevelData.LevelSceneName"),
            Member(object, "Unlock").number != 0};
  }

  void CheckAllReached() const {
    // 0 means nothing unreached so far. Keeping the smallest id makes the message independent of
    // the table's iteration order: with 12 and 7 left over, it names 7.
    std::int32_t first = 0;
    for (const auto& [id, object] : table_.objects) {
      const bool reached =
          std::holds_alternative<StringObject>(object) ? usedStrings_.contains(id) : claimed_.contains(id);
      if (!reached && (first == 0 || id < first)) first = id;
    }
    if (first != 0) Fail("object " + std::to_string(first) + " is not reachable from the root");
  }

  // Held by reference, so the table must outlive the binder.
  const ObjectTable& table_;
  std::unordered_set<std::int32_t> claimed_;
  std::unordered_set<std::int32_t> usedStrings_;
};

}  // namespace

LegacySaveResult<GameData> ReadLegacySave(std::span<const std::uint8_t> bytes) {
  using Result = LegacySaveResult<GameData>;
  if (bytes.size() > kLegacySaveMaxFileBytes) {
    return Result::Fail("the file is " + std::to_string(bytes.size()) + " bytes, larger than a save can be");
  }
  auto table = ParseStream(bytes);
  if (!table) return Result::Fail(std::move(table.error));
  try {
    // Bind copies its values out of the table, so the result stays valid once `table` is gone.
    return Result::Ok(GraphBinder(*table.value).Bind());
  } catch (const GraphError& error) {
    return Result::Fail(error.what);
  } catch (const std::bad_alloc&) {
    return Result::Fail("out of memory while reading the save");
  }
}

}  // namespace game

// Writes GameData the way .NET's BinaryFormatter lays the graph out: the root
// first, every referenced object queued and written after the one that refers
// to it (breadth first), strings inline, a class's metadata written once and
// then reused through ClassWithId, lists as List<T> with a power-of-two array.
#include <bit>
#include <deque>
#include <functional>
#include <map>

#include "game/core/legacy_save_format.h"
#include "game/core/legacy_save_schema.h"

namespace game {
namespace {

using namespace legacy_save;

// List<T> grows its array from 4 by doubling; an empty list has an empty one.
std::size_t ListCapacity(std::size_t size) {
  // A list of 3 gets 4 slots, one of 4 stays at 4 and one of 5 gets 8. CheckBounds and Array both
  // call this, so the limits are tested on the sizes really written.
  return size == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(size));
}

// Schedule hands out an id at once and queues a closure that writes the object later, so a
// reference can precede its target. The closures hold references into the GameData, which must
// stay alive and unchanged until Write returns. The id counter and class table are not reset, so
// an instance is good for one Write.
class StreamWriter {
 public:
  std::vector<std::uint8_t> Write(const GameData& data) {
    // The root is scheduled first and gets id 1; the library then takes 2. The closure does not
    // run until the loop below, when library_ is set.
    const std::int32_t root = Schedule([this, &data](std::int32_t id) { Game(id, data); });
    library_ = nextId_++;
    Record(RecordType::SerializedStreamHeader);
    Int32(root);
    Int32(-1);
    Int32(1);
    Int32(0);
    Record(RecordType::BinaryLibrary);
    Int32(library_);
    String(kLegacySaveLibrary);
    while (!queue_.empty()) {
      // The entry is taken out and popped before its body runs, because the body appends its own
      // children to the same queue.
      auto [id, write] = std::move(queue_.front());
      queue_.pop_front();
      write(id);
    }
    Record(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  using Body = std::function<void(std::int32_t)>;

  std::int32_t Schedule(Body body) {
    const std::int32_t id = nextId_++;
    queue_.emplace_back(id, std::move(body));
    return id;
  }

  void Record(RecordType type) { out_.push_back(static_cast<std::uint8_t>(type)); }
  void Byte(std::uint8_t value) { out_.push_back(value); }
  void Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Low byte first: 300 comes out as 2C 01 00 00. Shifting the unsigned form keeps the bit
    // pattern of negative values, so -1 becomes four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
  void Bool(bool value) { Byte(value ? 1 : 0); }
  // Length-prefixed string: the UTF-8 byte count in 7-bit groups, low first.
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The high bit marks that another group follows: 300 gives AC 02, from the low seven bits 2C
    // and the remaining 2. The test comes last so that an empty string still writes its zero
    // length byte.
    do {
      const auto low = static_cast<std::uint8_t>(length & 0x7f);
      length >>= 7;
      Byte(length != 0 ? static_cast<std::uint8_t>(low | 0x80) : low);
    } while (length != 0);
    out_.insert(out_.end(), text.begin(), text.end());
  }
  void Reference(std::int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
  }
  void InlineString(std::string_view text) {
    Record(RecordType::BinaryObjectString);
    // Strings draw on the same id counter as objects, but at the moment they are written. Equal
    // texts each get a record and an id of their own.
    Int32(nextId_++);
    String(text);
  }

  // ClassWithMembersAndTypes (or SystemClass... for lists) the first time a
  // class is written, ClassWithId pointing back at it afterwards.
  void BeginClass(std::int32_t id, const ClassSpec& spec) {
    const std::string name =
        spec.isList ? ListClassName(spec.name, kLegacySaveLibrary) : std::string(spec.name);
    if (auto known = metadata_.find(name); known != metadata_.end()) {
      Record(RecordType::ClassWithId);
      Int32(id);
      // This is the id of the first object written with the class, whose record holds the names
      // and types. On either path the caller must go on with the member values.
      Int32(known->second);
      return;
    }
    metadata_.emplace(name, id);
    Record(spec.isList ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int32(id);
    String(name);
    Int32(static_cast<std::int32_t>(spec.members.size()));
    // Names, type bytes and type details form three separate runs matched by position, so the
    // loops must walk the members in the same order and cannot be merged.
    for (const MemberSpec& member : spec.members) String(member.name);
    for (const MemberSpec& member : spec.members) Byte(static_cast<std::uint8_t>(TypeOf(member.kind)));
    for (const MemberSpec& member : spec.members) TypeInfo(member);
    if (!spec.isList) Int32(library_);
  }

  // Items is an array of records, yet its type byte is Class, as for a single record; the "[]"
  // that TypeInfo adds to the name tells them apart.
  static BinaryType TypeOf(MemberKind kind) {
    switch (kind) {
      case MemberKind::Int32:
      case MemberKind::Boolean:
        return BinaryType::Primitive;
      case MemberKind::String:
        return BinaryType::String;
      case MemberKind::List:
        return BinaryType::SystemClass;
      case MemberKind::Record:
      case MemberKind::Items:
        return BinaryType::Class;
    }
    return BinaryType::Object;
  }

  void TypeInfo(const MemberSpec& member) {
    switch (member.kind) {
      case MemberKind::Int32:
        Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
        break;
      case MemberKind::Boolean:
        Byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
        break;
      case MemberKind::String:
        break;
      case MemberKind::List:
        String(ListClassName(member.type, kLegacySaveLibrary));
        break;
      case MemberKind::Record:
        ClassTypeInfo(std::string(member.type));
        break;
      case MemberKind::Items:
        ClassTypeInfo(std::string(member.type) + "[]");
        break;
    }
  }

  void ClassTypeInfo(std::string_view type) {
    String(type);
    Int32(library_);
  }

  template <class T, class WriteItem>
  std::int32_t ScheduleList(const std::vector<T>& items, std::string_view element, WriteItem writeItem) {
    // Three stages pass through the queue: the list object, its array, then the items. The vector
    // is captured by reference and element as a view, so both must outlive this call; the callers
    // pass literals for element.
    return Schedule([this, &items, element, writeItem](std::int32_t id) {
      BeginClass(id, *FindListClass(element));
      Reference(Schedule([this, &items, element, writeItem](std::int32_t arrayId) {
        Array(arrayId, items, element, writeItem);
      }));
      Int32(static_cast<std::int32_t>(items.size()));
      Int32(static_cast<std::int32_t>(items.size()));  // _version: one change per Add
    });
  }

  template <class T, class WriteItem>
  void Array(std::int32_t id, const std::vector<T>& items, std::string_view element, WriteItem writeItem) {
    const std::size_t capacity = ListCapacity(items.size());
    Record(RecordType::BinaryArray);
    Int32(id);
    Byte(kSingleArray);
    Int32(1);
    // The declared length is the capacity, so references and nulls together must fill exactly that
    // many slots. Five items declare 8: five references and a run of 3 nulls.
    Int32(static_cast<std::int32_t>(capacity));
    Byte(static_cast<std::uint8_t>(BinaryType::Class));
    ClassTypeInfo(element);
    for (const T& item : items) {
      Reference(
          Schedule([this, &item, writeItem](std::int32_t itemId) { (this->*writeItem)(itemId, item); }));
    }
    Nulls(capacity - items.size());
  }

  // A count of 1 needs no number, 2 to 255 fit a byte and more take an Int32. A list of 513 items
  // has 1024 slots and so ends in a run of 511.
  void Nulls(std::size_t count) {
    if (count == 0) return;
    if (count == 1) {
      Record(RecordType::ObjectNull);
    } else if (count < 256) {
      Record(RecordType::ObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(count));
    } else {
      Record(RecordType::ObjectNullMultiple);
      Int32(static_cast<std::int32_t>(count));
    }
  }

  void Game(std::int32_t id, const GameData& data) {
    // The values carry no names, so they must follow in the schema's member order. With root 1 and
    // library 2, the three records below get ids 3 to 5 and the episode list gets 6.
    BeginClass(id, *FindRecordClass("GameData"));
    Reference(Schedule([this, &data](std::int32_t i) { Player(i, data.m_PlayerData); }));
    Reference(Schedule([this, &data](std::int32_t i) { Character(i, data.m_CharacterData); }));
    Reference(Schedule([this, &data](std::int32_t i) { Weapons(i, data.m_WeaponData); }));
    Int32(data.CurrentEpisode);
    Int32(data.CurrentLevel);
    Reference(ScheduleList(data.m_EpisodeData, "EpisodeData", &StreamWriter::Episode));
  }

  void Player(std::int32_t id, const PlayerData& player) {
    BeginClass(id, *FindRecordClass("PlayerData"));
    Int32(player.PlayerCoins);
  }

  void Character(std::int32_t id, const CharacterData& character) {
    BeginClass(id, *FindRecordClass("CharacterData"));
    Int32(character.CurrentCharacter);
  }

  void Weapons(std::int32_t id, const WeaponData& weapons) {
    BeginClass(id, *FindRecordClass("WeaponData"));
    Int32(weapons.CurrentLightWeapon);
    Int32(weapons.CurrentHeavyWeapon);
    Int32(weapons.CurrentRangedWeapon);
    Reference(ScheduleList(weapons.m_Weapons, "WeaponCategoriesData", &StreamWriter::Category));
  }

  void Category(std::int32_t id, const WeaponCategoriesData& category) {
    BeginClass(id, *FindRecordClass("WeaponCategoriesData"));
    Reference(ScheduleList(category.Weapon, "WeaponSelectionData", &StreamWriter::Weapon));
  }

  void Weapon(std::int32_t id, const WeaponSelectionData& weapon) {
    BeginClass(id, *FindRecordClass("WeaponSelectionData"));
    InlineString(weapon.Name);
    Bool(weapon.unlock);
  }

  void Episode(std::int32_t id, const EpisodeData& episode) {
    BeginClass(id, *FindRecordClass("EpisodeData"));
    Int32(episode.EpisodeTotalLevel);
    Bool(episode.Unlock);
    Reference(ScheduleList(episode.m_LevelData, "LevelData", &StreamWriter::Level));
  }

  void Level(std::int32_t id, const LevelData& level) {
    BeginClass(id, *FindRecordClass("LevelData"));
    InlineString(level.LevelSceneName);
    Bool(level.Unlock);
  }

  std::vector<std::uint8_t> out_;
  std::deque<std::pair<std::int32_t, Body>> queue_;
  std::map<std::string, std::int32_t, std::less<>> metadata_;
  std::int32_t nextId_ = 1;
  std::int32_t library_ = 0;
};

// What the reader would refuse must not be written: it would be lost on load.
std::string CheckBounds(const GameData& data) {
  std::size_t slots = 0;
  std::size_t objects = 0;
  std::string error;
  auto list = [&](std::size_t size, std::string_view where) {
    const std::size_t capacity = ListCapacity(size);
    slots += capacity;
    // Two for the list object and its array, then one per item: a list of 5 adds 7 here and 8 to
    // slots.
    objects += 2 + size;
    if (capacity > kLegacySaveMaxArrayLength && error.empty()) {
      error = std::string(where) + " has " + std::to_string(size) + " entries, more than a save can hold";
    }
  };
  auto text = [&](const std::string& value, std::string_view where) {
    ++objects;
    if (!error.empty()) return;
    if (value.size() > kLegacySaveMaxStringBytes) {
      error = std::string(where) + " is " + std::to_string(value.size()) +
              " bytes long, more than a save can hold";
    } else if (!IsUtf8(value)) {
      error = std::string(where) + " is not valid UTF-8";
    }
  };
  list(data.m_EpisodeData.size(), "GameData.m_EpisodeData");
  for (const EpisodeData& episode : data.m_EpisodeData) {
    list(episode.m_LevelData.size(), "EpisodeData.m_LevelData");
    for (const LevelData& level : episode.m_LevelData) text(level.LevelSceneName, "LevelData.LevelSceneName");
  }
  list(data.m_WeaponData.m_Weapons.size(), "WeaponData.m_Weapons");
  for (const WeaponCategoriesData& category : data.m_WeaponData.m_Weapons) {
    list(category.Weapon.size(), "WeaponCategoriesData.Weapon");
    for (const WeaponSelectionData& weapon : category.Weapon) text(weapon.Name, "WeaponSelectionData.Name");
  }
  if (!error.empty()) return error;
  // The 4 are the fixed records: GameData, PlayerData, CharacterData and WeaponData. Errors that
  // name a field have already been returned, so this one covers the totals.
  if (slots > kLegacySaveMaxArraySlots || objects + 4 > kLegacySaveMaxObjects) {
    return "the record has more entries than a save can hold";
  }
  return {};
}

}  // namespace

LegacySaveResult<std::vector<std::uint8_t>> WriteLegacySave(const GameData& data) {
  using Result = LegacySaveResult<std::vector<std::uint8_t>>;
  // The check comes first because Write tests no limits and narrows sizes to Int32. The byte size
  // is known once the stream is built, hence the second check below.
  if (std::string error = CheckBounds(data); !error.empty()) return Result::Fail(std::move(error));
  std::vector<std::uint8_t> bytes = StreamWriter().Write(data);
  if (bytes.size() > kLegacySaveMaxFileBytes)
    return Result::Fail("the record is larger than a save can hold");
  return Result::Ok(std::move(bytes));
}

}  // namespace game

// Every length is checked against the bytes left and the codec's bounds
// before anything is allocated; every record, class and member name is
// checked against the schema as soon as it is read. Errors carry the byte
// offset at which the stream went wrong.
#include "game/core/legacy_save_stream.h"

#include <array>
#include <new>
#include <unordered_set>

namespace game::legacy_save {
namespace {

// Bounds the recursion of ReadClass and ReadArray through ReadMember and ReadItem, and so the call
// stack. The deepest path of the schema written inline runs from GameData at 0 through WeaponData,
// list, array, WeaponCategoriesData, list and array to WeaponSelectionData at 7. The schema alone
// sets no limit, because ReadMember asks only for some known class, not for a particular one.
constexpr int kMaxDepth = 16;

// Thrown by StreamParser::Fail and turned into a failed result in ParseStream, so it does not
// leave this file.
struct StreamError {
  std::string what;
};

// The index is the record type code. Record types the reader refuses are listed as well, so that
// an error can name them; the empty entries and codes past the end fall back to the number.
std::string RecordName(std::uint8_t type) {
  static constexpr std::array<std::string_view, 23> kNames = {"SerializedStreamHeader",
                                                              "ClassWithId",
                                                              "SystemClassWithMembers",
                                                              "ClassWithMembers",
                                                              "SystemClassWithMembersAndTypes",
                                                              "ClassWithMembersAndTypes",
                                                              "BinaryObjectString",
                                                              "BinaryArray",
                                                              "MemberPrimitiveTyped",
                                                              "MemberReference",
                                                              "ObjectNull",
                                                              "MessageEnd",
                                                              "BinaryLibrary",
                                                              "ObjectNullMultiple256",
                                                              "ObjectNullMultiple",
                                                              "ArraySinglePrimitive",
                                                              "ArraySingleObject",
                                                              "ArraySingleString",
                                                              "",
                                                              "",
                                                              "",
                                                              "MethodCall",
                                                              "MethodReturn"};
  if (type < kNames.size() && !kNames[type].empty()) return std::string(kNames[type]);
  return "unknown record type " + std::to_string(type);
}

// Kept for each class description in the stream, so that later ClassWithId records can reuse it.
// If a LevelData record lists Unlock before LevelSceneName, order is {1, 0}.
struct Layout {
  const ClassSpec* spec = nullptr;
  std::string library;
  std::vector<std::size_t> order;  // member i of the record is spec->members[order[i]]
};

// Which fields hold data depends on type: primitive for Primitive and PrimitiveArray, name for
// SystemClass and Class, library for Class alone. The others keep their defaults.
struct MemberType {
  BinaryType type = BinaryType::Object;
  std::uint8_t primitive = 0;
  std::string name;
  std::int32_t library = 0;
};

// One forward pass over the bytes, with pos_ as the cursor that each read moves on. A failure
// throws, so a partly filled table is dropped with the parser. An instance serves a single Parse
// call, which moves the table out.
class StreamParser {
 public:
  explicit StreamParser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Reads the header, then top-level records until MessageEnd. The ids returned by the read
  // methods are dropped here because the objects are already in the table. Whether rootId and the
  // references name an object in it is not checked at this stage. A stream without MessageEnd runs
  // out of bytes and fails in Need, so the loop ends either way.
  ObjectTable Parse() {
    ReadHeader();
    for (;;) {
      const std::size_t at = pos_;
      switch (const RecordType type = NextRecord()) {
        case RecordType::MessageEnd:
          if (pos_ != bytes_.size()) Fail(pos_, "data follows MessageEnd");
          return std::move(table_);
        case RecordType::ClassWithId:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
          ReadClass(type, 0);
          break;
        case RecordType::BinaryArray:
          ReadArray(0);
          break;
        case RecordType::BinaryObjectString:
          ReadString();
          break;
        default:
          Fail(at, RecordName(static_cast<std::uint8_t>(type)) + " is not allowed here");
      }
    }
  }

 private:
  // Being noreturn lets functions such as ReadMember end in a call to it without a return value.
  [[noreturn]] static void Fail(std::size_t at, std::string what) {
    throw StreamError{"byte " + std::to_string(at) + ": " + std::move(what)};
  }

  void Need(std::size_t count) const {
    // Comparing with the bytes left avoids the overflow that pos_ + count could have. The
    // subtraction cannot wrap, because pos_ moves only after a Need for the same amount and so
    // stays within the size.
    if (count > bytes_.size() - pos_) Fail(pos_, "the file ends inside a record");
  }

  std::uint8_t Byte() {
    Need(1);
    return bytes_[pos_++];
  }

  std::int32_t Int32() {
    Need(4);
    std::uint32_t bits = 0;
    // Little-endian, built byte by byte so the host's byte order does not matter; unsigned, so the
    // top byte can be shifted into bit 31. 2C 01 00 00 gives 300.
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(bits);
  }

  // Length-prefixed UTF-8: the byte count in at most five 7-bit groups.
  std::string String() {
    const std::size_t at = pos_;
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
      // Five groups carry up to 35 bits, which is why length is 64 bits wide; a sixth byte is
      // refused before it is read.
      if (group == 5) Fail(at, "a string length runs over five bytes");
      const std::uint8_t byte = Byte();
      // The lowest group comes first and the high bit means another follows: AC 02 is 44 + (2 <<
      // 7) = 300.
      length |= std::uint64_t{byte & 0x7fu} << (7 * group);
      if ((byte & 0x80) == 0) break;
    }
    if (length > kLegacySaveMaxStringBytes) {
      Fail(at, "a string of " + std::to_string(length) + " bytes is longer than a save allows");
    }
    // Has to come before the string is built, since the constructor reads length bytes straight
    // from the buffer.
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    if (!IsUtf8(text)) Fail(at, "a string is not valid UTF-8");
    return text;
  }

  // Classes, arrays and strings share one id space. The id is claimed before the object's contents
  // are read, so an object nested inside cannot take it too. Later inserts keyed by this id into
  // the object table and the layouts therefore find it free.
  std::int32_t NewObjectId() {
    const std::size_t at = pos_;
    const std::int32_t id = Int32();
    if (id <= 0) Fail(at, "object id " + std::to_string(id) + " is not positive");
    if (!ids_.insert(id).second) Fail(at, "object id " + std::to_string(id) + " is used twice");
    if (ids_.size() > kLegacySaveMaxObjects) Fail(at, "the file holds more objects than a save allows");
    return id;
  }

  // The target may come later in the stream, so only the sign is checked and not whether the
  // object exists.
  std::int32_t ReferenceId() {
    const std::size_t at = pos_;
    const std::int32_t id = Int32();
    if (id <= 0) Fail(at, "a reference to object id " + std::to_string(id));
    return id;
  }

  // Takes the offset to report from the caller, which has already read past the id.
  const std::string& LibraryName(std::size_t at, std::int32_t id) const {
    const auto found = libraries_.find(id);
    if (found == libraries_.end()) Fail(at, "library id " + std::to_string(id) + " was never declared");
    return found->second;
  }

  // The next record's type; libraries declared on the way are taken in.
  RecordType NextRecord() {
    for (;;) {
      const std::size_t at = pos_;
      const std::uint8_t type = Byte();
      // The cast may yield a value with no enumerator; callers send whatever they do not list to
      // Fail.
      if (type != static_cast<std::uint8_t>(RecordType::BinaryLibrary)) return static_cast<RecordType>(type);
      const std::int32_t id = Int32();
      if (id <= 0) Fail(at, "library id " + std::to_string(id) + " is not positive");
      std::string name = String();
      if (name.empty()) Fail(at, "a library without a name");
      // emplace leaves an existing entry alone and reports it, so a second declaration cannot
      // rename a library that earlier classes were checked against.
      if (!libraries_.emplace(id, std::move(name)).second) {
        Fail(at, "library id " + std::to_string(id) + " is declared twice");
      }
    }
  }

  // Called once, before the record loop. A second header further on falls into the default case of
  // Parse and is refused.
  void ReadHeader() {
    const std::uint8_t type = Byte();
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      Fail(0, "not a save stream: it starts with " + RecordName(type));
    }
    const std::size_t rootAt = pos_;
    table_.rootId = Int32();
    if (table_.rootId <= 0) Fail(rootAt, "the root id " + std::to_string(table_.rootId) + " is not positive");
    Int32();  // header id: only meaningful for remoting calls
    const std::size_t versionAt = pos_;
    const std::int32_t major = Int32();
    const std::int32_t minor = Int32();
    if (major != 1 || minor != 0) {
      Fail(versionAt,
           "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }
  }

  std::int32_t ReadClass(RecordType type, int depth) {
    // NextRecord has already consumed the type byte, so the record began one byte back.
    const std::size_t at = pos_ - 1;
    if (depth > kMaxDepth) Fail(at, "objects are nested too deep");
    const std::int32_t id = NewObjectId();
    // This short form carries its own id and then the id of an earlier object whose record spelled
    // out the class; that object's layout is reused.
    if (type == RecordType::ClassWithId) {
      const std::int32_t metadataId = Int32();
      const auto layout = layouts_.find(metadataId);
      if (layout == layouts_.end())
        Fail(at, "ClassWithId refers to class metadata " + std::to_string(metadataId) + " not yet seen");
      return ReadValues(id, layout->second, depth);
    }
    Layout layout = ReadLayout(type == RecordType::SystemClassWithMembersAndTypes);
    // The layout is stored before the values are read, so objects nested in this one can already
    // refer to it by ClassWithId. Those nested reads may add layouts and rehash the map, but
    // references to unordered_map elements survive that, so the one passed on stays valid.
    return ReadValues(id, layouts_.emplace(id, std::move(layout)).first->second, depth);
  }

  // Class name, member names and member types, checked against the schema.
  Layout ReadLayout(bool system) {
    const std::size_t nameAt = pos_;
    const std::string name = String();
    Layout layout;
    // A list has its library inside its generic name, while a record class gives a library id
    // after its member types. That library must have been declared before this record.
    if (system) {
      const auto list = ParseListClassName(name);
      layout.spec = list ? FindListClass(list->element) : nullptr;
      if (layout.spec) layout.library = list->library;
    } else {
      layout.spec = FindRecordClass(name);
    }
    if (!layout.spec) Fail(nameAt, "unknown class '" + name + "'");
    layout.order = ReadMemberNames(name, *layout.spec);
    std::vector<MemberType> types(layout.order.size());
    // The stream holds the type codes of the whole class first and then the extra data for those
    // that need it, hence two loops.
    for (MemberType& member : types) {
      const std::uint8_t code = Byte();
      if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        Fail(pos_ - 1, "unknown member type code " + std::to_string(code));
      }
      member.type = static_cast<BinaryType>(code);
    }
    const std::size_t typesAt = pos_;
    for (MemberType& member : types) ReadTypeInfo(member);
    if (!system) {
      const std::size_t libraryAt = pos_;
      const std::int32_t library = Int32();
      layout.library = LibraryName(libraryAt, library);
    }
    // The types can be checked only now, because a record class's library is read after them and
    // CheckType compares against it.
    for (std::size_t i = 0; i < types.size(); ++i) {
      CheckType(typesAt, name, layout.spec->members[layout.order[i]], types[i], layout.library);
    }
    return layout;
  }

  std::vector<std::size_t> ReadMemberNames(const std::string& className, const ClassSpec& spec) {
    const std::size_t at = pos_;
    const std::int32_t count = Int32();
    // The sign is tested before the cast, which would turn a negative count into a huge one. With
    // the count equal to the schema's and unknown or repeated names refused below, order is a
    // permutation and no member is left without a value.
    if (count < 0 || static_cast<std::size_t>(count) != spec.members.size()) {
      Fail(at, "class '" + className + "' has " + std::to_string(count) + " members, not " +
                   std::to_string(spec.members.size()));
    }
    std::vector<std::size_t> order;
    for (std::int32_t i = 0; i < count; ++i) {
      const std::size_t nameAt = pos_;
      const std::string member = String();
      std::size_t index = 0;
      while (index < spec.members.size() && spec.members[index].name != member) ++index;
      if (index == spec.members.size())
        Fail(nameAt, "unknown member '" + member + "' in class '" + className + "'");
      for (std::size_t seen : order) {
        if (seen == index) Fail(nameAt, "member '" + member + "' of class '" + className + "' appears twice");
      }
      order.push_back(index);
    }
    return order;
  }

  // Also consumes the data of types no save member uses, so the cursor stays in step and CheckType
  // can report the member by name.
  void ReadTypeInfo(MemberType& member) {
    switch (member.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        member.primitive = Byte();
        break;
      case BinaryType::SystemClass:
        member.name = String();
        break;
      case BinaryType::Class:
        member.name = String();
        member.library = Int32();
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
    }
  }

  void CheckType(std::size_t at, const std::string& className, const MemberSpec& member,
                 const MemberType& actual, const std::string& library) const {
    // A member's class must come from the same library as the class that owns it, compared by name
    // and not by id. The type test stands first because library is 0 for other types, and looking
    // that up would fail with a misleading error.
    auto isClass = [&](const std::string& expected) {
      return actual.type == BinaryType::Class && actual.name == expected &&
             LibraryName(at, actual.library) == library;
    };
    bool ok = false;
    switch (member.kind) {
      case MemberKind::Int32:
        ok = actual.type == BinaryType::Primitive &&
             actual.primitive == static_cast<std::uint8_t>(PrimitiveType::Int32);
        break;
      case MemberKind::Boolean:
        ok = actual.type == BinaryType::Primitive &&
             actual.primitive == static_cast<std::uint8_t>(PrimitiveType::Boolean);
        break;
      case MemberKind::String:
        ok = actual.type == BinaryType::String;
        break;
      case MemberKind::Record:
        ok = isClass(std::string(member.type));
        break;
      // The backing array's type is recorded with brackets, for example "LevelData[]".
      case MemberKind::Items:
        ok = isClass(std::string(member.type) + "[]");
        break;
      // The whole generic name is rebuilt with the owner's library and compared, so both the
      // element and the library must match.
      case MemberKind::List:
        ok = actual.type == BinaryType::SystemClass && actual.name == ListClassName(member.type, library);
        break;
    }
    if (!ok)
      Fail(at, "member '" + std::string(member.name) + "' of class '" + className + "' has the wrong type");
  }

  std::int32_t ReadValues(std::int32_t id, const Layout& layout, int depth) {
    ClassObject object{layout.spec, layout.library, std::vector<Value>(layout.spec->members.size())};
    // Values arrive in stream order and are stored in schema order: with order {1, 0} the first
    // value read lands in values[1].
    for (std::size_t index : layout.order)
      object.values[index] = ReadMember(layout.spec->members[index], depth);
    // Inserted after its members, so objects written inline are in the table before the one that
    // holds them.
    table_.objects.emplace(id, std::move(object));
    return id;
  }

  // Integers and booleans are bare bytes with no record around them; other kinds arrive as a
  // record, which may be a reference, a null or the object itself. An inline object goes into the
  // table and the member keeps only its id. What a reference points at is not compared with the
  // member's type here.
  Value ReadMember(const MemberSpec& member, int depth) {
    using Kind = Value::Kind;
    const std::size_t at = pos_;
    switch (member.kind) {
      case MemberKind::Int32:
        return {Kind::Int32, Int32()};
      case MemberKind::Boolean: {
        const std::uint8_t value = Byte();
        if (value > 1)
          Fail(at, "boolean member '" + std::string(member.name) + "' holds " + std::to_string(value));
        return {Kind::Boolean, value};
      }
      default:
        break;
    }
    const RecordType type = NextRecord();
    if (type == RecordType::MemberReference) return {Kind::Reference, ReferenceId()};
    if (type == RecordType::ObjectNull) return {Kind::Null, 0};
    const bool isClass = type == RecordType::ClassWithId || type == RecordType::ClassWithMembersAndTypes ||
                         type == RecordType::SystemClassWithMembersAndTypes;
    if (member.kind == MemberKind::String && type == RecordType::BinaryObjectString)
      return {Kind::Reference, ReadString()};
    if ((member.kind == MemberKind::Record || member.kind == MemberKind::List) && isClass) {
      return {Kind::Reference, ReadClass(type, depth + 1)};
    }
    if (member.kind == MemberKind::Items && type == RecordType::BinaryArray)
      return {Kind::Reference, ReadArray(depth + 1)};
    Fail(at, RecordName(static_cast<std::uint8_t>(type)) + " cannot be the value of member '" +
                 std::string(member.name) + "'");
  }

  std::int32_t ReadArray(int depth) {
    const std::size_t at = pos_ - 1;
    if (depth > kMaxDepth) Fail(at, "objects are nested too deep");
    const std::int32_t id = NewObjectId();
    if (Byte() != kSingleArray) Fail(at, "only single-dimension arrays belong in a save");
    if (Int32() != 1) Fail(at, "an array of rank other than 1");
    const std::int32_t length = Int32();
    if (length < 0 || static_cast<std::size_t>(length) > kLegacySaveMaxArrayLength) {
      Fail(at, "an array length of " + std::to_string(length) + " is out of bounds");
    }
    // The budget is shared by the arrays of the file and charged by declared length before
    // anything is reserved. A few bytes can stand for a long run of nulls, so the file's size
    // alone would not limit memory. At 65536 entries each, 16 arrays use it up.
    if (static_cast<std::size_t>(length) > slotsLeft_)
      Fail(at, "the arrays hold more entries than a save allows");
    slotsLeft_ -= static_cast<std::size_t>(length);
    if (Byte() != static_cast<std::uint8_t>(BinaryType::Class))
      Fail(at, "an array of something other than records");
    ArrayObject array;
    // The element class is recorded without brackets here, unlike in the member type of the list's
    // _items.
    array.element = String();
    const std::int32_t library = Int32();
    array.library = LibraryName(at, library);
    if (!FindListClass(array.element)) Fail(at, "an array of unknown class '" + array.element + "'");
    array.items.reserve(static_cast<std::size_t>(length));
    // One call can fill several slots, so the loop counts entries and not calls. ReadItem adds at
    // least one and no more than are left, so the array ends at exactly length.
    while (array.items.size() < static_cast<std::size_t>(length))
      ReadItem(array, static_cast<std::size_t>(length), depth);
    table_.objects.emplace(id, std::move(array));
    return id;
  }

  void ReadItem(ArrayObject& array, std::size_t length, int depth) {
    using Kind = Value::Kind;
    const std::size_t at = pos_;
    std::int64_t nulls = 0;
    // A single null and the two run forms differ only in how the count is stored; they share the
    // check and the fill below.
    switch (const RecordType type = NextRecord()) {
      case RecordType::MemberReference:
        array.items.push_back({Kind::Reference, ReferenceId()});
        return;
      case RecordType::ClassWithId:
      case RecordType::ClassWithMembersAndTypes:
        array.items.push_back({Kind::Reference, ReadClass(type, depth + 1)});
        return;
      case RecordType::ObjectNull:
        nulls = 1;
        break;
      case RecordType::ObjectNullMultiple256:
        nulls = Byte();
        break;
      case RecordType::ObjectNullMultiple:
        nulls = Int32();
        break;
      default:
        Fail(at, RecordName(static_cast<std::uint8_t>(type)) + " cannot be an array entry");
    }
    // Testing for less than 1 first keeps a negative count away from the unsigned cast. In an
    // array of 4 with one entry read, a run of 3 fits and a run of 4 is refused.
    if (nulls < 1 || static_cast<std::size_t>(nulls) > length - array.items.size()) {
      Fail(at, "a run of " + std::to_string(nulls) + " nulls does not fit the array");
    }
    array.items.resize(array.items.size() + static_cast<std::size_t>(nulls), Value{Kind::Null, 0});
  }

  std::int32_t ReadString() {
    const std::int32_t id = NewObjectId();
    table_.objects.emplace(id, StringObject{String()});
    return id;
  }

  // A view only: the caller's buffer must outlive the parser.
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  ObjectTable table_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  // Keyed by the id of the object whose record described the class, which is the id a ClassWithId
  // record refers to.
  std::unordered_map<std::int32_t, Layout> layouts_;
  // Kept apart from table_.objects because it also holds the ids of objects still being read,
  // which are not in the table yet.
  std::unordered_set<std::int32_t> ids_;
  std::size_t slotsLeft_ = kLegacySaveMaxArraySlots;
};

}  // namespace

// Where exceptions become results: stream errors keep their message and a failed allocation gets
// one of its own. The table owns copies of its strings and its spec pointers lead to the static
// schema, so it stays usable after bytes is gone.
LegacySaveResult<ObjectTable> ParseStream(std::span<const std::uint8_t> bytes) {
  try {
    return LegacySaveResult<ObjectTable>::Ok(StreamParser(bytes).Parse());
  } catch (const StreamError& error) {
    return LegacySaveResult<ObjectTable>::Fail(error.what);
  } catch (const std::bad_alloc&) {
    return LegacySaveResult<ObjectTable>::Fail("out of memory while reading the save");
  }
}

}  // namespace game::legacy_save

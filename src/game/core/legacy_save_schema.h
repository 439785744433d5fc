// The vocabulary of the legacy save stream: MS-NRBF record and type codes,
// and the classes of the GameData graph with their members, as both the
// writer and the reader of legacy_save_format.h see them. Internal.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game::legacy_save {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };

inline constexpr std::uint8_t kSingleArray = 0;  // BinaryArrayType Single

// How a member is stored. Record and List name a class (the list's element
// class for List); Items is a List's backing array of that element class.
enum class MemberKind { Int32, Boolean, String, Record, List, Items };

struct MemberSpec {
  std::string_view name;
  MemberKind kind;
  std::string_view type;
};

struct ClassSpec {
  std::string_view name;  // for lists: the element class
  bool isList;
  std::span<const MemberSpec> members;
};

// One of our own record classes, by its recorded name.
const ClassSpec* FindRecordClass(std::string_view name);
// The List<T> of a record class that the graph keeps in lists.
const ClassSpec* FindListClass(std::string_view element);

// "System.Collections.Generic.List`1[[Element, Library]]".
std::string ListClassName(std::string_view element, std::string_view library);
// The element and library of a list class name, if it is one.
struct ListName {
  std::string element;
  std::string library;
};
std::optional<ListName> ParseListClassName(std::string_view name);

// Strings in the stream are UTF-8; overlong forms and surrogates are not.
bool IsUtf8(std::string_view text);

}  // namespace game::legacy_save

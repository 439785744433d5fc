// PropertyId: the name of a material or shader property ("_Color", "_Vanish"),
// interned once so lookups compare integers. Built implicitly from a name, so
// SetFloat("_Vanish", 1) and a cached id work the same.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  int Value() const { return id_; }
  const std::string& Name() const;
  friend bool operator==(PropertyId a, PropertyId b) { return a.id_ == b.id_; }

 private:
  int id_;
};

}  // namespace engine

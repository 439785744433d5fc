/*
 * Holds one process-wide record of device facts, filled from settings on first use. Setting a
 * whole record before that skips the settings, and a reload only empties the slot, so the next
 * read fills it again.
 */
#include "engine/services/device_facts.h"

#include <unistd.h>

#include <optional>

#include "engine/services/service_settings.h"

namespace engine {

namespace {

std::optional<DeviceFacts>& Stored() {
  static std::optional<DeviceFacts> facts;
  return facts;
}

bool SettingFlag(const char* name, bool fallback) {
  std::string text = ServiceSettings::Get(name);
  // Matching is exact and case-sensitive, so "TRUE" or an empty text gives the fallback.
  if (text == "1" || text == "true" || text == "yes") return true;
  if (text == "0" || text == "false" || text == "no") return false;
  return fallback;
}

DeviceFacts FromSettings() {
  DeviceFacts facts;
  facts.screenWidth = ServiceSettings::GetInt("device.screen_width", facts.screenWidth);
  facts.screenHeight = ServiceSettings::GetInt("device.screen_height", facts.screenHeight);
  facts.memoryMb = ServiceSettings::GetInt("device.memory_mb", DeviceFacts::PhysicalMemoryMb());
  facts.tablet = SettingFlag("device.tablet", false);
  facts.internet = SettingFlag("device.internet", true);
  return facts;
}

}  // namespace

DeviceFacts& DeviceFacts::Current() {
  if (!Stored()) Stored() = FromSettings();
  return *Stored();
}

void DeviceFacts::Set(const DeviceFacts& facts) { Stored() = facts; }

// Destroys the stored record, so a reference from Current() must not be kept across this call.
void DeviceFacts::Reload() { Stored().reset(); }

int DeviceFacts::PhysicalMemoryMb() {
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying so the byte count fits where long has 32 bits: 4194304 pages of
  // 4096 bytes give 16384.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace engine

// DeviceFacts: what the game may ask about the device (screen size and so
// orientation, memory, tablet or phone, internet access). The window fills in
// the screen; the rest comes from settings ("device.memory_mb", "device.tablet",
// "device.internet") or the machine, and tests set them directly.
#pragma once

namespace engine {

struct DeviceFacts {
  int screenWidth = 1920;
  int screenHeight = 1080;
  int memoryMb = 0;
  bool tablet = false;
  bool internet = true;
  bool keepScreenOn = false;  // asked by the game; the window honours it

  bool IsPortrait() const { return screenHeight > screenWidth; }

  // The facts in use; read from settings on first use.
  static DeviceFacts& Current();
  static void Set(const DeviceFacts& facts);
  // Back to what settings and the machine say.
  static void Reload();
  static int PhysicalMemoryMb();
};

}  // namespace engine

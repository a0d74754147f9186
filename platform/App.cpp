/*
 * Fixes the processor family at build time from compiler macros, without probing the device.
 */
#include "platform/App.h"

namespace platform {

std::string buildCpuFamily() {
#if defined(__arm__) || defined(__aarch64__)
  return "ARM";
#elif defined(__x86_64__) || defined(__i386__)
  return "x86";
#else
  return "other";
#endif
}

}  // namespace platform

// Random version-4 GUIDs.
#include "platform/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>

namespace kel {

// Draws 16 bytes from the kernel, maps them onto the fields with GuidFromBytes, then overwrites
// the version and variant bits. The two converters shift instead of copying memory, so each undoes
// the other whatever the host's byte order.
bool NewGuid(Guid& guid) {
  std::uint8_t bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      // A signal interrupted the call before it gave any bytes: ask again, keeping those already
      // got.
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  Guid result = GuidFromBytes(bytes);
  // Only the top nibble changes: 0xABCD becomes 0x4BCD.
  result.Data3 = static_cast<std::uint16_t>((result.Data3 & 0x0FFF) | 0x4000);
  result.Data4[0] = static_cast<std::uint8_t>((result.Data4[0] & 0x3F) | 0x80);
  guid = result;
  return true;
}

void GuidToBytes(const Guid& guid, std::uint8_t bytes[16]) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(guid.Data1 >> (8 * i));
  for (int i = 0; i < 2; ++i) bytes[4 + i] = static_cast<std::uint8_t>(guid.Data2 >> (8 * i));
  for (int i = 0; i < 2; ++i) bytes[6 + i] = static_cast<std::uint8_t>(guid.Data3 >> (8 * i));
  for (int i = 0; i < 8; ++i) bytes[8 + i] = guid.Data4[i];
}

Guid GuidFromBytes(const std::uint8_t bytes[16]) {
  Guid guid;
  // Widened before shifting, since a byte of 0x80 or more shifted by 24 would not fit a signed
  // int. Bytes 78 56 34 12 give 0x12345678.
  guid.Data1 = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
               static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  guid.Data2 = static_cast<std::uint16_t>(bytes[4] | bytes[5] << 8);
  guid.Data3 = static_cast<std::uint16_t>(bytes[6] | bytes[7] << 8);
  for (int i = 0; i < 8; ++i) guid.Data4[i] = bytes[8 + i];
  return guid;
}

}  // namespace kel

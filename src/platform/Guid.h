// 16-byte GUIDs laid out as the Windows GUID, and new random (version 4) ones.
#pragma once

#include <cstdint>

namespace kel {

struct Guid {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  friend bool operator==(const Guid&, const Guid&) = default;
};

// Fills `guid` with a new version-4 GUID (122 random bits from getrandom, version nibble 4 in Data3, variant
// bits 10 in Data4[0]). False (guid unchanged) when the system gives no random bytes.
bool NewGuid(Guid& guid);

// The 16 bytes of a GUID in Windows memory order (Data1, Data2, Data3 little-endian, then Data4), and back.
void GuidToBytes(const Guid& guid, std::uint8_t bytes[16]);
Guid GuidFromBytes(const std::uint8_t bytes[16]);

}  // namespace kel

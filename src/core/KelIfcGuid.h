// IFC global identifiers: GUIDs to and from the registry, IFC (22 base-64 digits) and base-85 (20 digits) texts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Guid.h"

// Texts here are narrow, zero-terminated; every output buffer comes with its size in bytes, terminator
// included. A null text or buffer fails like a buffer that is too small. No function writes a message.

// Writes the number with len - 1 base-64 digits (IFC alphabet), most significant first, padded with '0'.
// Returns 0 (output untouched) when len is 0 or above 5, or the number needs more than len - 1 digits.
int ToBase64Digits(std::uint32_t number, char* text, std::size_t len);
// Reads at most four base-64 digits. Returns 0 for a longer text or a character outside the alphabet;
// an empty text gives 0 and returns 1.
int FromBase64Digits(std::uint32_t& number, const char* text);
// Writes the number as five base-85 digits, right-aligned with '0'. Returns 0 when size is below 6.
int ToBase85Digits(std::uint32_t number, char* text, std::size_t size);
// Reads at most five base-85 digits in unsigned 32-bit arithmetic (a value above 2^32 - 1 wraps). Returns 0
// for a longer text or a character outside the alphabet; an empty text gives 0 and returns 1.
int FromBase85Digits(std::uint32_t& number, const char* text);

// The registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case; null when size is below 39.
char* GuidToText(const kel::Guid& guid, char* text, std::size_t size);
// The 22-character IFC form; null when size is below 23. Its first digit is always '0' to '3'.
char* GuidToIfcGuidString(const kel::Guid& guid, char* text, std::size_t size);
// Fills the GUID from an IFC text and returns 1; 0 (guid untouched) unless the text has exactly 22
// characters of the base-64 alphabet and its first digit is '0' to '3' (a larger one holds more than
// 128 bits).
int IfcGuidStringToGuid(const char* text, kel::Guid& guid);
// The 20-character base-85 form; null when guid is null or size is below 21.
char* GuidToBase85String(const kel::Guid* guid, char* text, std::size_t size);
// Fills the GUID from a base-85 text and returns 1; 0 (guid untouched) unless the text has exactly 20
// characters of the base-85 alphabet and each group of five holds at most 32 bits.
int Base85StringToGuid(const char* text, kel::Guid& guid);
// The IFC form of a new random GUID; null when size is below 23 or the system gives no GUID.
char* NewIfcGuidString(char* text, std::size_t size);
// IfcGuidStringToGuid then GuidToText; null when either fails.
char* IfcGuidStringToText(const char* ifcText, char* text, std::size_t size);
// IfcGuidStringToGuid then GuidToBase85String; null when either fails.
char* IfcGuidStringToBase85String(const char* ifcText, char* text, std::size_t size);
// Base85StringToGuid then GuidToIfcGuidString; null when either fails.
char* Base85StringToIfcGuidString(const char* base85Text, char* text, std::size_t size);

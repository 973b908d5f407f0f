// The flat C boundary under the managed assembly: its text, pointer and list helpers and the exports written by
// hand (the table's exports are declared in the generated KelStbGenerated.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/Format.h"  // ParseDouble and ParseInt for the table's value getters

namespace kel::managed {

// UTF-16 (the managed side's texts) to the native wide text: a surrogate pair becomes one character; a lone
// surrogate is kept as it is, so that every text comes back as it went in.
std::wstring FromUtf16(const char16_t* text);
// The native wide text to UTF-16: a character above U+FFFF becomes a surrogate pair; one beyond U+10FFFF
// (no UTF-16 form) becomes U+FFFD.
std::u16string ToUtf16(const std::wstring& text);

// A text argument of an export: null stays null (not given), an empty text stays an empty text.
class TextArg {
public:
  explicit TextArg(const char16_t* text) : m_bGiven(text != nullptr) {
    if (text) m_sText = FromUtf16(text);
  }
  const wchar_t* Get() const { return m_bGiven ? m_sText.c_str() : nullptr; }

private:
  std::wstring m_sText;
  bool m_bGiven;
};

// A new zero-terminated UTF-16 copy for the managed side, which releases it with KelStb_FreeText; null when
// memory runs out.
char16_t* NewText(const std::wstring& text);

// A native pointer as the managed side holds it.
template <class T>
void* ToHandle(T* pointer) {
  return const_cast<void*>(static_cast<const void*>(pointer));
}

template <class T>
const T* ItemPointer(T* item) {
  return item;
}
template <class T>
const T* ItemPointer(const std::unique_ptr<T>& item) {
  return item.get();
}

// The list protocol of the exports: the number of items is returned; the items are written only when the
// caller's array holds them all (a first call with no array asks for the count).
template <class Items>
std::int32_t FillItems(const Items& items, void** pItems, std::int32_t nCapacity) {
  const auto count = static_cast<std::int32_t>(items.size());
  if (!pItems || nCapacity < count) return count;
  std::int32_t i = 0;
  for (const auto& item : items) pItems[i++] = ToHandle(ItemPointer(item));
  return count;
}

// Runs an export's body; an exception (only memory running out can raise one) becomes the fallback, so that
// none crosses the boundary.
template <class F>
std::invoke_result_t<F&> Guard(F body, std::type_identity_t<std::invoke_result_t<F&>> fallback) noexcept {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}
template <class F>
void Guard(F body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

}  // namespace kel::managed

// The exports written by hand: ownership, lists and records as arguments, maps, results by reference.
extern "C" {

// Releases a text handed out by an export (null: nothing).
void KelStb_FreeText(char16_t* szText) noexcept;

// The structural-model facade: a new manager without a log (null when memory runs out), and its deletion.
void* CKelStbManagerCLI_New() noexcept;
void CKelStbManagerCLI_Delete(void* pManager) noexcept;
// The root of the manager's document; never null.
void* CKelStbManagerCLI_GetRoot(void* pManager) noexcept;
// The array form of AddNode (three doubles X, Y, Z; the managed side checks the length).
int32_t CKelStbManagerCLI_AddNodeArray(void* pManager, const double* pXYZ, int32_t bAddRefCount,
                                       const char16_t* szKind, int32_t nIdMember) noexcept;
// FindNode with a tolerance per axis and kinds: bKindsGiven 0 is no filter; otherwise nKinds texts (an
// empty list matches no node).
int32_t CKelStbManagerCLI_FindNodeKinds(void* pManager, double dX, double dY, double dZ, double dAlwX,
                                        double dAlwY, double dAlwZ, int32_t bKindsGiven,
                                        const char16_t* const* pKinds, int32_t nKinds) noexcept;
// The node id lists of the grid and story adds: nIds ids (pIds may be null when nIds is 0).
int32_t CKelStbManagerCLI_AddXAxis(void* pManager, double dDistance, const int32_t* pIds, int32_t nIds,
                                   const char16_t* szName) noexcept;
int32_t CKelStbManagerCLI_AddYAxis(void* pManager, double dDistance, const int32_t* pIds, int32_t nIds,
                                   const char16_t* szName) noexcept;
int32_t CKelStbManagerCLI_AddNanameAxis(void* pManager, const char16_t* szName, double dStartX, double dStartY,
                                        double dEndX, double dEndY, const int32_t* pIds, int32_t nIds) noexcept;
int32_t CKelStbManagerCLI_AddStory(void* pManager, double dHeight, const char16_t* szKind, const int32_t* pIds,
                                   int32_t nIds, const char16_t* szName, const char16_t* szConcreteStrength) noexcept;
// AddExtension with nProperties records given as three parallel text arrays (a null text gives an empty one).
int32_t CKelStbManagerCLI_AddExtension(void* pManager, const char16_t* szIdentifier, const char16_t* szObjectName,
                                       int32_t nObjectId, const char16_t* const* pKeys,
                                       const char16_t* const* pTypes, const char16_t* const* pValues,
                                       int32_t nProperties, const char16_t* szDescription) noexcept;

// The root's common data and model; never null.
void* CKelStbRootCLI_GetCommon(void* pRoot) noexcept;
void* CKelStbRootCLI_GetModel(void* pRoot) noexcept;

// The nodes in ascending id: the count is returned; nodes and ids are written when both arrays hold them all.
int32_t CKelStbNodesCLI_GetNodes(void* pNodes, void** pItems, int32_t* pIds, int32_t nCapacity) noexcept;

// The solid-model facade: a new manager (null when memory runs out), and its deletion.
void* CKelBrepManagerCLI_New() noexcept;
void CKelBrepManagerCLI_Delete(void* pManager) noexcept;
// The plan extent into pOut: min X, min Y, max X, max Y.
void CKelBrepManagerCLI_GetTouriMinMax(void* pManager, double* pOut, double dHanare) noexcept;
// The vertex's point into pOut: X, Y, Z.
void CKelBrepVertexCLI_GetPoint(void* pVertex, double* pOut) noexcept;
}

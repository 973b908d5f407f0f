// The exports of the managed boundary that the table cannot describe, and its text conversions.
#include "managed/KelStbExport.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "core/KelStbExtProperty.h"
#include "core/KelStbManager.h"
#include "core/KelStbNodes.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "solids/KelBrepManager.h"
#include "solids/KelBrepVertex.h"

namespace kel::managed {

// Reads up to the terminating zero; a null text gives an empty one, so a caller that must tell the
// two apart goes through TextArg.
std::wstring FromUtf16(const char16_t* text) {
  std::wstring out;
  if (!text) return out;
  for (const char16_t* p = text; *p; ++p) {
    const char32_t unit = *p;
    // Looking at p[1] stays inside the text: p is not at the terminator, so p[1] is at worst the
    // terminator itself, which fails the range test.
    if (unit >= 0xD800 && unit <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      // Each half carries ten bits above the 0x10000 offset: D83D DE00 gives 0x10000 + (0x3D <<
      // 10) + 0x200 = 0x1F600. This needs a wchar_t wider than 16 bits.
      out.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (p[1] - 0xDC00)));
      // Steps over the low half, which would otherwise be added again as a lone surrogate.
      ++p;
      continue;
    }
    out.push_back(static_cast<wchar_t>(unit));
  }
  return out;
}

std::u16string ToUtf16(const std::wstring& text) {
  std::u16string out;
  out.reserve(text.size());
  for (const wchar_t ch : text) {
    // Unsigned, so that a negative wchar_t becomes a large code and ends in the U+FFFD branch.
    const auto code = static_cast<std::uint32_t>(ch);
    if (code <= 0xFFFF) {
      out.push_back(static_cast<char16_t>(code));
    } else if (code <= 0x10FFFF) {
      // The reverse of FromUtf16: 0x1F600 - 0x10000 = 0xF600, whose upper bits 0x3D give D83D and
      // whose lower ten bits 0x200 give DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      out.push_back(u'\uFFFD');
    }
  }
  return out;
}

char16_t* NewText(const std::wstring& text) {
  const std::u16string units = ToUtf16(text);
  // Must stay malloc, because KelStb_FreeText releases the block with free. The extra unit holds
  // the terminating zero, which c_str() supplies to the copy.
  auto* copy = static_cast<char16_t*>(std::malloc((units.size() + 1) * sizeof(char16_t)));
  if (!copy) return nullptr;
  std::memcpy(copy, units.c_str(), (units.size() + 1) * sizeof(char16_t));
  return copy;
}

}  // namespace kel::managed

namespace {

using kel::managed::Guard;
using kel::managed::TextArg;
using kel::managed::ToHandle;

// A cast from void* checks nothing: the handle must be one that CKelStbManagerCLI_New returned and
// that has not been deleted.
CKelStbManager* Manager(void* pManager) { return static_cast<CKelStbManager*>(pManager); }

// A null array or a count of zero or less gives an empty list, so the pointer arithmetic below
// runs only on a real range.
std::vector<int> Ids(const int32_t* pIds, int32_t nIds) {
  if (!pIds || nIds <= 0) return {};
  return std::vector<int>(pIds, pIds + nIds);
}

// A missing array and a null entry in it both end as an empty text; the index is not checked
// against the array's length.
std::wstring TextOrEmpty(const char16_t* const* texts, int32_t i) {
  return texts ? kel::managed::FromUtf16(texts[i]) : std::wstring();
}

}  // namespace

extern "C" {

void KelStb_FreeText(char16_t* szText) noexcept { std::free(szText); }

void* CKelStbManagerCLI_New() noexcept {
  // The lambda names void* as its return type so that Guard's fallback can be nullptr.
  return Guard([]() -> void* { return new CKelStbManager(nullptr); }, nullptr);
}

void CKelStbManagerCLI_Delete(void* pManager) noexcept { delete Manager(pManager); }

void* CKelStbManagerCLI_GetRoot(void* pManager) noexcept { return ToHandle(Manager(pManager)->GetRoot()); }

int32_t CKelStbManagerCLI_AddNodeArray(void* pManager, const double* pXYZ, int32_t bAddRefCount,
                                       const char16_t* szKind, int32_t nIdMember) noexcept {
  return Guard(
      [&]() -> int32_t {
        // The converted text lives in this local, so the pointer from Get() is valid only until
        // the lambda returns.
        const TextArg kind(szKind);
        return Manager(pManager)->AddNode(pXYZ, bAddRefCount != 0, kind.Get(), nIdMember);
      },
      -1);
}

int32_t CKelStbManagerCLI_FindNodeKinds(void* pManager, double dX, double dY, double dZ, double dAlwX,
                                        double dAlwY, double dAlwZ, int32_t bKindsGiven,
                                        const char16_t* const* pKinds, int32_t nKinds) noexcept {
  return Guard(
      [&]() -> int32_t {
        std::vector<std::wstring> kinds;
        // A null pKinds skips the loop and leaves kinds empty, which is still a filter when
        // bKindsGiven is set.
        for (int32_t i = 0; pKinds && i < nKinds; ++i) kinds.push_back(kel::managed::FromUtf16(pKinds[i]));
        // The null pointer, not an empty list, is what stands for "no filter".
        return Manager(pManager)->FindNode(dX, dY, dZ, dAlwX, dAlwY, dAlwZ, bKindsGiven ? &kinds : nullptr);
      },
      -1);
}

int32_t CKelStbManagerCLI_AddXAxis(void* pManager, double dDistance, const int32_t* pIds, int32_t nIds,
                                   const char16_t* szName) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg name(szName);
        return Manager(pManager)->AddXAxis(dDistance, Ids(pIds, nIds), name.Get());
      },
      -1);
}

int32_t CKelStbManagerCLI_AddYAxis(void* pManager, double dDistance, const int32_t* pIds, int32_t nIds,
                                   const char16_t* szName) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg name(szName);
        return Manager(pManager)->AddYAxis(dDistance, Ids(pIds, nIds), name.Get());
      },
      -1);
}

int32_t CKelStbManagerCLI_AddNanameAxis(void* pManager, const char16_t* szName, double dStartX, double dStartY,
                                        double dEndX, double dEndY, const int32_t* pIds, int32_t nIds) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg name(szName);
        // The result is a yes or no, not an id, so the fallback after an exception is 0 here,
        // where the id-returning adds use -1.
        return Manager(pManager)->AddNanameAxis(name.Get(), dStartX, dStartY, dEndX, dEndY, Ids(pIds, nIds)) ? 1 : 0;
      },
      0);
}

int32_t CKelStbManagerCLI_AddStory(void* pManager, double dHeight, const char16_t* szKind, const int32_t* pIds,
                                   int32_t nIds, const char16_t* szName, const char16_t* szConcreteStrength) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg kind(szKind);
        const TextArg name(szName);
        // Each text has its own holder, as all three pointers must stay valid together during the
        // call.
        const TextArg strength(szConcreteStrength);
        return Manager(pManager)->AddStory(dHeight, kind.Get(), Ids(pIds, nIds), name.Get(), strength.Get());
      },
      -1);
}

int32_t CKelStbManagerCLI_AddExtension(void* pManager, const char16_t* szIdentifier, const char16_t* szObjectName,
                                       int32_t nObjectId, const char16_t* const* pKeys,
                                       const char16_t* const* pTypes, const char16_t* const* pValues,
                                       int32_t nProperties, const char16_t* szDescription) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg identifier(szIdentifier);
        const TextArg objectName(szObjectName);
        const TextArg description(szDescription);
        std::vector<stStbExtProperty> records;
        // Entry i of the three arrays makes one record, so each array that is given needs
        // nProperties entries. A count of zero or less passes an empty list.
        for (int32_t i = 0; i < nProperties; ++i)
          records.push_back({TextOrEmpty(pKeys, i), TextOrEmpty(pTypes, i), TextOrEmpty(pValues, i)});
        return Manager(pManager)->AddExtension(identifier.Get(), objectName.Get(), nObjectId, &records,
                                               description.Get())
                   ? 1
                   : 0;
      },
      0);
}

void* CKelStbRootCLI_GetCommon(void* pRoot) noexcept {
  return ToHandle(static_cast<CKelStbRoot*>(pRoot)->GetCommon());
}

void* CKelStbRootCLI_GetModel(void* pRoot) noexcept {
  return ToHandle(static_cast<CKelStbRoot*>(pRoot)->GetModel());
}

int32_t CKelStbNodesCLI_GetNodes(void* pNodes, void** pItems, int32_t* pIds, int32_t nCapacity) noexcept {
  const auto& nodes = static_cast<CKelStbNodes*>(pNodes)->GetNodes();
  const auto count = static_cast<int32_t>(nodes.size());
  // All or nothing: with 5 nodes and a capacity of 3, the call returns 5 and writes nothing, so
  // the caller can enlarge both arrays and call again.
  if (!pItems || !pIds || nCapacity < count) return count;
  int32_t i = 0;
  // One index serves both arrays, so pIds[i] is the id of the node in pItems[i]. The handles point
  // at nodes that the list still owns.
  for (const auto& [id, node] : nodes) {
    pItems[i] = ToHandle(node.get());
    pIds[i] = id;
    ++i;
  }
  return count;
}

void* CKelBrepManagerCLI_New() noexcept {
  return Guard([]() -> void* { return new CKelBrepManager(); }, nullptr);
}

void CKelBrepManagerCLI_Delete(void* pManager) noexcept { delete static_cast<CKelBrepManager*>(pManager); }

void CKelBrepManagerCLI_GetTouriMinMax(void* pManager, double* pOut, double dHanare) noexcept {
  // The method fills references, so the values land in locals first and reach the caller's array,
  // which needs room for four doubles, only when there is one.
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  static_cast<CKelBrepManager*>(pManager)->GetTouriMinMax(minX, minY, maxX, maxY, dHanare);
  if (!pOut) return;
  pOut[0] = minX;
  pOut[1] = minY;
  pOut[2] = maxX;
  pOut[3] = maxY;
}

void CKelBrepVertexCLI_GetPoint(void* pVertex, double* pOut) noexcept {
  double xyz[3] = {0.0, 0.0, 0.0};
  static_cast<CKelBrepVertex*>(pVertex)->GetPoint(xyz[0], xyz[1], xyz[2]);
  if (!pOut) return;
  // Copies all three doubles at once; pOut needs room for them.
  std::memcpy(pOut, xyz, sizeof xyz);
}

}  // extern "C"

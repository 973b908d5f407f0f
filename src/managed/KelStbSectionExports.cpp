// The exports of the section views and the facade's section operations that the table cannot describe.
#include "managed/KelStbSectionExport.h"

#include <cfloat>
#include <climits>
#include <span>
#include <string>
#include <vector>

#include "core/KelStbManager.h"
#include "managed/KelStbExport.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecBaseConventional_S_Plate.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelBrace.h"
#include "sections_steel/KelStbSecSteelColumn.h"
#include "sections_steel/KelStbSecSteel.h"

namespace {

using kel::managed::Guard;
using kel::managed::NewText;
using kel::managed::TextArg;

// Handles of shapes must have been made from a CKelStbSecAbstract pointer, as FindSecSteel does
// below; one made from a derived class pointer could carry another address.
CKelStbSecAbstract* Shape(void* pShape) { return static_cast<CKelStbSecAbstract*>(pShape); }

// The caller's doubles as a span; none for a null array or a count below one.
std::span<const double> Dims(const double* pDims, int32_t nDims) {
  // This has to come before the cast to size_t, which would turn a count of -1 into a huge length.
  if (!pDims || nDims <= 0) return {};
  return {pDims, static_cast<size_t>(nDims)};
}

CKelStbManager* Manager(void* pManager) { return static_cast<CKelStbManager*>(pManager); }

// A null array counts as an array of empty texts, so a caller can leave out a whole column. An
// array that is given must have an entry at i.
std::wstring TextAt(const char16_t* const* texts, int32_t i) {
  return texts ? kel::managed::FromUtf16(texts[i]) : std::wstring();
}

// The steel parts of a section from the four parallel arrays.
template <class Record>
std::vector<Record> Parts(const char16_t* const* pPos, const char16_t* const* pShape,
                          const char16_t* const* pStrengthMain, const char16_t* const* pStrengthWeb,
                          int32_t nParts) {
  // A count of 0 or less gives an empty vector. With nParts 2 and a null pStrengthWeb, two records
  // result, each with an empty last text. The braces fill a record by position, so Record must
  // take position, shape, main strength and web strength in this order.
  std::vector<Record> records;
  for (int32_t i = 0; i < nParts; ++i)
    records.push_back({TextAt(pPos, i), TextAt(pShape, i), TextAt(pStrengthMain, i), TextAt(pStrengthWeb, i)});
  return records;
}

// A base plate of which only the thickness and the two lengths are given (three doubles); every other value
// keeps the record's zero or empty default.
stStbSecBaseConventionalPlate Plate(const double* pValues) {
  stStbSecBaseConventionalPlate plate;
  // A null array is no error: it gives the default record. Whether the plate counts as given at
  // all is decided by the caller's flag, not here.
  if (!pValues) return plate;
  // The array order is fixed: thickness, then length X, then length Y. At least three doubles must
  // be there.
  plate.thickness = pValues[0];
  plate.lengthX = pValues[1];
  plate.lengthY = pValues[2];
  return plate;
}

}  // namespace

extern "C" {

char16_t* CKelStbSecAbstractCLI_GetName(void* pShape) noexcept {
  return Guard([&]() -> char16_t* { return NewText(Shape(pShape)->GetName()); }, nullptr);
}

int32_t CKelStbSecAbstractCLI_SetByDims(void* pShape, const char16_t* szType, const double* pDims, int32_t nDims,
                                        int32_t nSide) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg type(szType);
        // The fallback of Guard is 0 as well, so the host sees a refusal by the shape and a
        // failure of the call as the same answer.
        return Shape(pShape)->SetByDims(type.Get(), Dims(pDims, nDims), nSide) ? 1 : 0;
      },
      0);
}

char16_t* CKelStbSecAbstractCLI_GetDims(void* pShape, double* pDims, int32_t nDims, int32_t* pSide) noexcept {
  return Guard(
      [&]() -> char16_t* {
        std::wstring type;
        // The side starts with the caller's own value, so that a kind without a side, which leaves
        // it alone, gets the same value written back below. INT_MIN only serves when there is no
        // pSide, and then it is not written anywhere.
        int side = pSide ? *pSide : INT_MIN;
        // The same guard as in Dims, written out here because GetDims needs a span it can write
        // to.
        const std::span<double> dims = pDims && nDims > 0 ? std::span<double>(pDims, static_cast<size_t>(nDims))
                                                          : std::span<double>();
        // GetDims also takes a type text to fill, but this export does not hand it on; the host
        // gets the name only.
        const std::wstring& name = Shape(pShape)->GetDims(type, dims, side);
        // Written after GetDims has returned, so an exception in it leaves the caller's *pSide as
        // it was.
        if (pSide) *pSide = side;
        return NewText(name);
      },
      nullptr);
}

int32_t CKelStbSecAbstractCLI_IsSame(void* pShape, const char16_t* szType, const double* pDims, int32_t nDims,
                                     int32_t nSide) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg type(szType);
        // As in SetByDims, 0 stands both for a shape that differs and for a failed comparison.
        return Shape(pShape)->IsSame(type.Get(), Dims(pDims, nDims), nSide) ? 1 : 0;
      },
      0);
}

int32_t CKelStbSecAbstractCLI_GetShapeKind(void* pShape) noexcept { return Shape(pShape)->GetShapeKind(); }

void* CKelStbSecSteelCLI_FindSecSteel(void* pSteel, const char16_t* szName, int32_t* pKind) noexcept {
  // The search runs inside Guard but its result is kept outside, so that *pKind is also set when
  // the search fails.
  CKelStbSecAbstract* shape =
      Guard(
          [&]() -> CKelStbSecAbstract* {
            // The converted name must live until the search has returned, since only a pointer to
            // it is passed.
            const TextArg name(szName);
            return static_cast<CKelStbSecSteel*>(pSteel)->FindSecSteel(name.Get());
          },
          nullptr);
  // The kind is read only from a shape that was found. A name without a match and a failed search
  // both give NONE_SEC with a null handle.
  if (pKind) *pKind = shape ? shape->GetShapeKind() : NONE_SEC;
  return kel::managed::ToHandle(shape);
}

int32_t CKelStbSecFigureCLI_GetKind(void* pFigure) noexcept {
  return static_cast<CKelStbSecFigure*>(pFigure)->GetKind();
}

int32_t CKelStbSecFigureCLI_GetSize(void* pFigure, double* pSizes) noexcept {
  // The sizes are gathered in a zeroed local array, so GetSize has room for four values even when
  // the host passes no array and only wants the count.
  double sizes[4] = {0.0, 0.0, 0.0, 0.0};
  const int32_t count = static_cast<CKelStbSecFigure*>(pFigure)->GetSize(sizes);
  if (pSizes) {
    // All four values are copied whatever the count is, so pSizes must have room for four doubles
    // even for a figure with fewer sizes; entries that GetSize did not set arrive as 0.0.
    for (int i = 0; i < 4; ++i) pSizes[i] = sizes[i];
  }
  return count;
}

char16_t* CKelStbManagerCLI_FindSecSteelName(void* pManager, int32_t nKind, const char16_t* szType,
                                             const double* pSizes, int32_t nDims, int32_t nSide) noexcept {
  // The host can tell two outcomes without a name apart: an empty text means that the sizes did
  // not suffice for a search, null is the fallback for a failure. For a kind of four sizes, nDims
  // 3 gives the empty text without reading pSizes.
  return Guard(
      [&]() -> char16_t* {
        const TextArg type(szType);
        // The native search reads as many sizes as the kind has: fewer given reads none.
        if (!pSizes || nDims < SecSteelDimCount(nKind)) return NewText(std::wstring());
        return NewText(Manager(pManager)->FindSecSteelName(nKind, type.Get(), pSizes, nSide));
      },
      nullptr);
}

int32_t CKelStbManagerCLI_AddSecColumnRC(void* pManager, const char16_t* szName, const char16_t* szFloor,
                                         const char16_t* szKindColumn, double dDepthCover, double dX,
                                         double dY) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg name(szName);
        const TextArg floor(szFloor);
        const TextArg kind(szKindColumn);
        // The size is passed as an array of X then Y, so swapping the two turns the rectangle.
        const double size[2] = {dX, dY};
        // Passed for two separate count arguments below; both read zeros.
        const int counts[2] = {0, 0};
        // The parameter takes a pointer, so a single zero is passed by its address; it goes with
        // the zero counts.
        const double pitch = 0.0;
        // The arguments are matched by position only. Those without a counterpart in this short
        // form get fixed fillers, and the one cover depth is repeated four times. Many neighbours
        // share a type, so an argument added or moved in the wrong place would still compile.
        return Manager(pManager)->AddSecColumnRC(
            name.Get(), size, L"", counts, 0, L"", &pitch, counts, floor.Get(), kind.Get(), L"", L"", L"", L"",
            L"", L"", L"", L"", L"", dDepthCover, dDepthCover, dDepthCover, dDepthCover, nullptr, DBL_MIN, DBL_MIN,
            DBL_MIN, DBL_MIN, DBL_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, DBL_MIN,
            INT_MIN, INT_MIN);
      },
      -1);
}

int32_t CKelStbManagerCLI_AddSecColumnS(void* pManager, const char16_t* szName, const char16_t* const* pPos,
                                        const char16_t* const* pShape, const char16_t* const* pStrengthMain,
                                        const char16_t* const* pStrengthWeb, int32_t nParts,
                                        const char16_t* szFloor, const char16_t* szKindColumn, int32_t nDirection,
                                        const char16_t* szBaseType, int32_t bProduct,
                                        const char16_t* szProductCompany, const char16_t* szProductCode,
                                        int32_t bPlate, const double* pPlate, int32_t bTopPlate,
                                        const double* pTopPlate) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg name(szName);
        const TextArg floor(szFloor);
        const TextArg kind(szKindColumn);
        const TextArg baseType(szBaseType);
        // A local vector, because AddSecColumnS gets its address; it must stay alive until that
        // call returns.
        const auto parts = Parts<stStbSecSteelColumn>(pPos, pShape, pStrengthMain, pStrengthWeb, nParts);
        // Built even when bProduct is 0, which costs two conversions but keeps the record alive
        // for the whole call; only the flag below decides whether its address is passed.
        const stStbSecBaseProduct product{kel::managed::FromUtf16(szProductCompany),
                                          kel::managed::FromUtf16(szProductCode)};
        // A flag without an array still passes a plate: bPlate 1 with a null pPlate gives one with
        // thickness and lengths at their defaults, while bPlate 0 passes null even if pPlate holds
        // values.
        const stStbSecBaseConventionalPlate plate = Plate(pPlate);
        const stStbSecBaseConventionalPlate topPlate = Plate(pTopPlate);
        // The plate and the top plate are each followed by two null arguments, so the pairs must
        // be kept together when the call is changed.
        return Manager(pManager)->AddSecColumnS(name.Get(), &parts, floor.Get(), kind.Get(), nDirection,
                                                baseType.Get(), bProduct ? &product : nullptr,
                                                bPlate ? &plate : nullptr, nullptr, nullptr,
                                                bTopPlate ? &topPlate : nullptr, nullptr, nullptr, INT_MIN, INT_MIN);
      },
      -1);
}

int32_t CKelStbManagerCLI_AddSecBeamS(void* pManager, const char16_t* szName, const char16_t* const* pPos,
                                      const char16_t* const* pShape, const char16_t* const* pStrengthMain,
                                      const char16_t* const* pStrengthWeb, int32_t nParts, const char16_t* szFloor,
                                      const char16_t* szKindBeam, int32_t nIsCanti) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg name(szName);
        const TextArg floor(szFloor);
        const TextArg kind(szKindBeam);
        // The record type is the only difference from the column's parts; the four arrays and
        // nParts have the same meaning.
        const auto parts = Parts<stStbSecSteelBeam>(pPos, pShape, pStrengthMain, pStrengthWeb, nParts);
        // The canti value goes through unchanged as an integer, not reduced to 0 or 1.
        return Manager(pManager)->AddSecBeamS(name.Get(), &parts, floor.Get(), kind.Get(), nIsCanti, 0, INT_MIN,
                                              INT_MIN);
      },
      -1);
}

int32_t CKelStbManagerCLI_AddSecBraceS(void* pManager, const char16_t* szName, const char16_t* const* pPos,
                                       const char16_t* const* pShape, const char16_t* const* pStrengthMain,
                                       const char16_t* const* pStrengthWeb, int32_t nParts, const char16_t* szFloor,
                                       const char16_t* szKindBrace) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg name(szName);
        const TextArg floor(szFloor);
        const TextArg kind(szKindBrace);
        // The records live in this local until AddSecBraceS returns, as it receives the vector by
        // address.
        const auto parts = Parts<stStbSecSteelBrace>(pPos, pShape, pStrengthMain, pStrengthWeb, nParts);
        return Manager(pManager)->AddSecBraceS(name.Get(), &parts, floor.Get(), kind.Get(), INT_MIN, INT_MIN,
                                               nullptr);
      },
      -1);
}

int32_t CKelStbManagerCLI_FindSecColumnS(void* pManager, const char16_t* szName, const char16_t* szFloor,
                                         const char16_t* szKindColumn, int32_t nDirection,
                                         const char16_t* szBaseType, int32_t bProduct,
                                         const char16_t* szProductCompany, const char16_t* szProductCode,
                                         int32_t bSecBaseConvenPL, int32_t bSecBaseConvenTopPL) noexcept {
  return Guard(
      [&]() -> int32_t {
        const TextArg name(szName);
        const TextArg floor(szFloor);
        const TextArg kind(szKindColumn);
        const TextArg baseType(szBaseType);
        // As in the add, the product is always built and takes part in the search only when
        // bProduct is not 0.
        const stStbSecBaseProduct product{kel::managed::FromUtf16(szProductCompany),
                                          kel::managed::FromUtf16(szProductCode)};
        // The search takes the two plates as yes or no only, so no plate sizes are passed. Any
        // flag other than 0 counts as yes.
        return Manager(pManager)->FindSecColumnS(name.Get(), floor.Get(), kind.Get(), nDirection, baseType.Get(),
                                                 bProduct ? &product : nullptr, bSecBaseConvenPL != 0,
                                                 bSecBaseConvenTopPL != 0);
      },
      -1);
}

}  // extern "C"

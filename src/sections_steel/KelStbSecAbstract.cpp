// CKelStbSecAbstract: what every steel shape shares: the kinds' sizes, the array forms of the dimension
// operations and the edits that keep a library's lookups in step.
#include "sections_steel/KelStbSecAbstract.h"

#include "sections_steel/KelStbSecSteel.h"

namespace {

struct KindTraits {
  int dimCount;
  bool hasType;
  bool hasSide;
};

constexpr KindTraits kKinds[MAX_SEC_STEEL] = {
    {5, true, false},   // rolled H
    {4, false, false},  // built-up H
    {4, true, false},   // rolled box
    {4, false, false},  // built-up box
    {2, false, false},  // pipe
    {5, true, false},   // rolled T
    {6, true, true},    // channel
    {6, true, true},    // angle
    {4, true, true},    // lipped channel
    {2, false, false},  // flat bar
    {1, false, false},  // round bar
    {5, true, true},    // light channel
};

bool IsKind(int kind) { return kind >= 0 && kind < MAX_SEC_STEEL; }

}  // namespace

int SecSteelDimCount(int kind) { return IsKind(kind) ? kKinds[kind].dimCount : 0; }
bool SecSteelHasType(int kind) { return IsKind(kind) && kKinds[kind].hasType; }
bool SecSteelHasSide(int kind) { return IsKind(kind) && kKinds[kind].hasSide; }

bool CKelStbSecAbstract::SetByDims(const wchar_t* szType, const double* pDims, int nSide) {
  const std::size_t count = pDims ? static_cast<std::size_t>(SecSteelDimCount(GetShapeKind())) : 0;
  return SetByDims(szType, std::span<const double>(pDims, count), nSide);
}

const std::wstring& CKelStbSecAbstract::GetDims(std::wstring& sType, double* pDims, int& nSide) const {
  const std::size_t count = pDims ? static_cast<std::size_t>(SecSteelDimCount(GetShapeKind())) : 0;
  return GetDims(sType, std::span<double>(pDims, count), nSide);
}

bool CKelStbSecAbstract::IsSame(const wchar_t* szType, const double* pDims, int nSide) const {
  const std::size_t count = pDims ? static_cast<std::size_t>(SecSteelDimCount(GetShapeKind())) : 0;
  return IsSame(szType, std::span<const double>(pDims, count), nSide);
}

CKelStbSecAbstract::IndexedEdit::IndexedEdit(CKelStbSecAbstract& shape) : m_shape(shape) {
  if (m_shape.m_pLibrary) m_shape.m_pLibrary->LeaveIndex(m_shape);
}

CKelStbSecAbstract::IndexedEdit::~IndexedEdit() {
  if (m_shape.m_pLibrary) m_shape.m_pLibrary->EnterIndex(m_shape);
}

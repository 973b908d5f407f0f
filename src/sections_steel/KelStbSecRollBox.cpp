// CKelStbSecRollBox: a rolled box shape (square tube) StbSecRoll-BOX.
#include "sections_steel/KelStbSecRollBox.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// The corner radius is "R" in 1.x documents and "r" in 2.0; either spelling reads, names being compared
// ignoring case.
// field                          1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollBox> CKelStbSecRollBox::kAttributes[] = {
    {&CKelStbSecRollBox::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollBox::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollBox::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollBox::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollBox::m_dT,    L"t",     L"t",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollBox::m_dR,    L"R",     L"r",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollBox::ElementName = L"StbSecRoll-BOX";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollBox";
// The radius has the single name R here, although the attribute table spells it r for 2.0. The
// order must match kDimFields entry by entry.
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t", L"R"};
}  // namespace

double CKelStbSecRollBox::*const CKelStbSecRollBox::kDimFields[] = {&CKelStbSecRollBox::m_dA,
    &CKelStbSecRollBox::m_dB, &CKelStbSecRollBox::m_dT, &CKelStbSecRollBox::m_dR};

// The pattern starts at the hyphen and holds only the dimensions: the texts 200, 100, 6 and 15
// give -200x100x6x15. Unlike the pipe, this shape also hands over its type field; the last null
// means it has no side.
const kel::steel::ShapeTraits<CKelStbSecRollBox> CKelStbSecRollBox::kTraits = {
    kClassName, L"", L"-%sx%sx%sx%s", &CKelStbSecRollBox::m_sName, &CKelStbSecRollBox::m_sType, kDimFields,
    kDimNames, nullptr};

CKelStbSecRollBox::CKelStbSecRollBox(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

// The four doubles come in the order of kDimFields. The compiler cannot tell them apart, so
// swapped arguments are stored without any error.
bool CKelStbSecRollBox::Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t, double R) {
  // Opens the edit before the name is touched and closes it on return, after the radius is stored.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  // A null pointer must not reach the assignment, because std::wstring cannot be assigned from
  // one; it becomes empty text instead.
  m_sType = szType ? szType : L"";
  m_dA = A;
  m_dB = B;
  m_dT = t;
  m_dR = R;
  return true;
}

// The kind constant must be the one the class header names in its base, otherwise a different
// specialization would be generated here.
template class CKelStbSecShape<CKelStbSecRollBox, SEC_ROLL_BOX>;

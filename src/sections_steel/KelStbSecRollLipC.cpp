// CKelStbSecRollLipC: a lipped channel shape StbSecRoll-LipC.
#include "sections_steel/KelStbSecRollLipC.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// The side is read in every version but written only in 1.x documents.
// field                           1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollLipC> CKelStbSecRollLipC::kAttributes[] = {
    {&CKelStbSecRollLipC::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollLipC::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollLipC::m_dH,    L"H",     L"H",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLipC::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLipC::m_dC,    L"C",     L"C",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLipC::m_dT,    L"t",     L"t",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLipC::m_nSide, L"side",  L"side",  ValueKind::Bool,   WriteRule::WhenSetIn1x},
};

const wchar_t* const CKelStbSecRollLipC::ElementName = L"StbSecRoll-LipC";
// The attribute table serves both element names; only its side row has a write rule that depends
// on the version.
const wchar_t* const CKelStbSecRollLipC::StandardName20 = L"StbSecLipC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollLipC";
// This shape has C where the light channel has B, and no radius. The four names match kDimFields
// one for one.
constexpr const wchar_t* const kDimNames[] = {L"H", L"A", L"C", L"t"};
}  // namespace

double CKelStbSecRollLipC::*const CKelStbSecRollLipC::kDimFields[] = {&CKelStbSecRollLipC::m_dH,
    &CKelStbSecRollLipC::m_dA, &CKelStbSecRollLipC::m_dC, &CKelStbSecRollLipC::m_dT};

// The texts 100, 50, 20 and 2.3 give -100x50x20x2.3, the third being C. The text Lip is a separate
// entry and not part of the pattern. The side is handed over by its own pointer, being an int.
const kel::steel::ShapeTraits<CKelStbSecRollLipC> CKelStbSecRollLipC::kTraits = {
    kClassName, L"Lip", L"-%sx%sx%sx%s", &CKelStbSecRollLipC::m_sName, &CKelStbSecRollLipC::m_sType, kDimFields,
    kDimNames, &CKelStbSecRollLipC::m_nSide};

CKelStbSecRollLipC::CKelStbSecRollLipC(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

// No argument is rejected: the doubles are stored as they come, in the order of kDimFields, and
// the result does not tell whether they make sense.
bool CKelStbSecRollLipC::Set(const wchar_t* szName, const wchar_t* szType, double H, double A, double C, double t,
                             int nSide) {
  // Alive from before the first change until the return, so no field is changed outside it.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_sType = szType ? szType : L"";
  m_dH = H;
  m_dA = A;
  m_dC = C;
  m_dT = t;
  // The one conditional store: INT_MIN keeps whatever side the object already has, while zero is a
  // given value and is stored as false.
  SetIfGiven(m_nSide, nSide);
  return true;
}

// Needs KelStbSecShapeImpl.h above for the member bodies; other code can then use the shape
// through its header alone.
template class CKelStbSecShape<CKelStbSecRollLipC, SEC_ROLL_LIP_C>;

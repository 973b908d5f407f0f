// CKelStbSecRollBar: a round bar shape StbSecRoll-Bar.
#include "sections_steel/KelStbSecRollBar.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// field                          1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollBar> CKelStbSecRollBar::kAttributes[] = {
    {&CKelStbSecRollBar::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollBar::m_dR,    L"R",     L"R",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollBar::ElementName = L"StbSecRoll-Bar";
const wchar_t* const CKelStbSecRollBar::StandardName20 = L"StbSecRoundBar";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollBar";
// One name for the one entry of kDimFields; the two arrays must keep the same length and order.
constexpr const wchar_t* const kDimNames[] = {L"R"};
}  // namespace

double CKelStbSecRollBar::*const CKelStbSecRollBar::kDimFields[] = {&CKelStbSecRollBar::m_dR};

// The radius is the only dimension, so the pattern has a single %s: the text 25 gives Bar-25. The
// three nulls mark that a bar has no type text and no side.
const kel::steel::ShapeTraits<CKelStbSecRollBar> CKelStbSecRollBar::kTraits = {
    kClassName, nullptr, L"Bar-%s", &CKelStbSecRollBar::m_sName, nullptr, kDimFields, kDimNames, nullptr};

CKelStbSecRollBar::CKelStbSecRollBar(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

bool CKelStbSecRollBar::Set(const wchar_t* szName, double R) {
  // Declared before the name changes and destroyed on return, so the whole edit happens within its
  // lifetime.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  // Stored unchecked. Passing DBL_MIN puts the field back to the value it has in a newly
  // constructed bar.
  m_dR = R;
  return true;
}

// Generates the base's members for this shape, with their bodies from KelStbSecShapeImpl.h, so
// that code including only the class header can link to them.
template class CKelStbSecShape<CKelStbSecRollBar, SEC_ROLL_BAR>;

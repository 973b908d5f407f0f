// CKelStbSecBarArrangementRect: one bar layer of a rectangular footing.
#include "sections_concrete/KelStbSecBarArrangementRect.h"

#include "core/KelStbDumpRows.h"
#include "core/KelStbVersionSplit.h"
#include "sections_concrete/KelStbSecBarSetRows.h"

// "D" is written between strength and the count (see Save).
//   field                                       1.x name     2.0 name     type             write
const KelStbAttribute<CKelStbSecBarArrangementRect> CKelStbSecBarArrangementRect::kAttributes[] = {
    {&CKelStbSecBarArrangementRect::m_sPos,      L"pos",      L"pos",      ValueKind::Text, WriteRule::Always},
    {&CKelStbSecBarArrangementRect::m_sStrength, L"strength", L"strength", ValueKind::Text, WriteRule::WhenSet},
    {&CKelStbSecBarArrangementRect::m_nCount,    L"count",    L"N",        ValueKind::Int,  WriteRule::Always},
};

const wchar_t* const CKelStbSecBarArrangementRect::ElementName13 = L"StbSecRect";
const wchar_t* const CKelStbSecBarArrangementRect::ElementName20 = L"StbSecBarFoundation_RC_Rect";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBarArrangementRect";

// kRowsBeforeDiameter is 2: Save writes the rows below it (pos, strength), then "D", then the
// count. The diameter itself has no row, as it is written as "D" and a number and not as a plain
// double.
enum Row { kRowPos, kRowStrength, kRowCount, kRowsBeforeDiameter = kRowCount };
}  // namespace

const wchar_t* CKelStbSecBarArrangementRect::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecBarArrangementRect::Load(kel::XmlReader& reader) {
  // The diameter goes in by reference beside the table, since no row points to it.
  return kel::sections::LoadWithDiameter<CKelStbSecBarArrangementRect>(*this, kAttributes, reader, kClassName,
                                                                       m_dDiameter);
}

bool CKelStbSecBarArrangementRect::Save(kel::XmlWriter& writer) {
  return kel::sections::SaveWithDiameter<CKelStbSecBarArrangementRect>(writer, *this, kAttributes,
                                                                       kRowsBeforeDiameter, m_dDiameter, kClassName);
}

int CKelStbSecBarArrangementRect::GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int&) const {
  dDiameter = m_dDiameter;
  nCount = m_nCount;
  // This set has no pitch. The output is still assigned, so that a value left in the caller's
  // variable from another bar set is not taken for this one's.
  dPitch = DBL_MIN;
  return 0;
}

bool CKelStbSecBarArrangementRect::Set(const wchar_t* szPos, double dDiameter, int nCount, const wchar_t* szStrength) {
  m_sPos = szPos ? szPos : L"";
  m_dDiameter = dDiameter;
  // Stored without a test, so INT_MIN makes an earlier count unset again. The strength below
  // behaves otherwise: null keeps the old text.
  m_nCount = nCount;
  SetIfGiven(m_sStrength, szStrength);
  return true;
}

void CKelStbSecBarArrangementRect::Dump(std::FILE* file) const {
  const auto header = [this](Row row) { return AttributeName(kAttributes[row], m_pManager); };
  // GetElementName is virtual, so a set derived from this one is dumped under its own name. The 5
  // counts the cells after it and must match in both calls: name or empty cell, pos, strength, D
  // and count.
  WriteCsvLine(file, 5, GetElementName(), header(kRowPos), header(kRowStrength), L"D", header(kRowCount));
  // One string per formatted cell, because all three are in use until the line is written.
  std::wstring strength;
  std::wstring diameter;
  std::wstring count;
  WriteCsvLine(file, 5, L"", m_sPos, FormatUnsetString(strength, m_sStrength),
               FormatUnsetDouble(diameter, m_dDiameter), FormatUnsetInt(count, m_nCount));
}

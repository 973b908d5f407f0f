// CKelStbSecBarArrangementContinuous: one bar layer of a strip footing.
#include "sections_concrete/KelStbSecBarArrangementContinuous.h"

#include <cmath>

#include "core/KelStbDumpRows.h"
#include "core/KelStbVersionSplit.h"
#include "sections_concrete/KelStbSecBarSetRows.h"

// "D" is written between strength and the count (see Save).
//   field                                             1.x name     2.0 name     type             write
const KelStbAttribute<CKelStbSecBarArrangementContinuous> CKelStbSecBarArrangementContinuous::kAttributes[] = {
    {&CKelStbSecBarArrangementContinuous::m_sPos,      L"pos",      L"pos",      ValueKind::Text, WriteRule::Always},
    {&CKelStbSecBarArrangementContinuous::m_sStrength, L"strength", L"strength", ValueKind::Text, WriteRule::WhenSet},
    {&CKelStbSecBarArrangementContinuous::m_nCount,    L"count",    L"N",        ValueKind::Int,  WriteRule::WhenSet},
    {&CKelStbSecBarArrangementContinuous::m_nPitch,    L"pitch",    L"pitch",    ValueKind::Int,  WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecBarArrangementContinuous::ElementName13 = L"StbSecContinuous";
const wchar_t* const CKelStbSecBarArrangementContinuous::ElementName20 = L"StbSecBarFoundation_RC_Continuous";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBarArrangementContinuous";

// The diameter has no row, as its text form ("D" and a number) differs from the stored double.
// kRowsBeforeDiameter is 2, so Save puts pos and strength first, then "D", then the count and the
// pitch. A row inserted before the count moves "D" along with it.
enum Row { kRowPos, kRowStrength, kRowCount, kRowPitch, kRowsBeforeDiameter = kRowCount };
}  // namespace

const wchar_t* CKelStbSecBarArrangementContinuous::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecBarArrangementContinuous::Load(kel::XmlReader& reader) {
  // m_dDiameter is passed beside the table because no row of kAttributes leads to it.
  return kel::sections::LoadWithDiameter<CKelStbSecBarArrangementContinuous>(*this, kAttributes, reader,
                                                                             kClassName, m_dDiameter);
}

bool CKelStbSecBarArrangementContinuous::Save(kel::XmlWriter& writer) {
  return kel::sections::SaveWithDiameter<CKelStbSecBarArrangementContinuous>(
      writer, *this, kAttributes, kRowsBeforeDiameter, m_dDiameter, kClassName);
}

int CKelStbSecBarArrangementContinuous::GetBarInfo(double& dDiameter, int& nCount, double& dPitch,
                                                   const int&) const {
  // Unset values are handed on as they are: DBL_MIN for the diameter, INT_MIN for the count.
  dDiameter = m_dDiameter;
  nCount = m_nCount;
  dPitch = static_cast<double>(m_nPitch);
  return 0;
}

bool CKelStbSecBarArrangementContinuous::Set(const wchar_t* szPos, const double* pDiameter,
                                             const wchar_t* szStrength, const int* pCount, const double* pPitch) {
  m_sPos = szPos ? szPos : L"";
  m_dDiameter = pDiameter ? *pDiameter : DBL_MIN;
  // From here on a value not given leaves the field alone, so a second call with a null pCount
  // keeps the count of the first. Position and diameter above are replaced each time.
  SetIfGiven(m_sStrength, szStrength);
  if (pCount) SetIfGiven(m_nCount, *pCount);
  // Both tests must come before the conversion. DBL_MIN is a tiny positive number that would be
  // cut to a pitch of 0, and NaN compares false with both limits below, so it would reach the
  // cast.
  if (pPitch && *pPitch != DBL_MIN && !std::isnan(*pPitch)) {
    // Converting a double beyond the int range is undefined: such a pitch takes the nearest end instead.
    const double pitch = std::trunc(*pPitch);
    // Both int limits are exact as doubles, so the comparisons lose nothing. For example, 150.7 is
    // cut to 150 and stored, while 3e9 gives INT_MAX.
    if (pitch >= static_cast<double>(INT_MAX))
      m_nPitch = INT_MAX;
    else if (pitch <= static_cast<double>(INT_MIN))
      m_nPitch = INT_MIN;
    else
      m_nPitch = static_cast<int>(pitch);
  }
  return true;
}

void CKelStbSecBarArrangementContinuous::Dump(std::FILE* file) const {
  // The titles come from the table in the document's version, so the count column is headed
  // "count" in 1.x and "N" in 2.0.
  const auto header = [this](Row row) { return AttributeName(kAttributes[row], m_pManager); };
  // The 6 is the number of cells that follow, here and in the value row: the element name or an
  // empty cell, then five columns. A new column changes both calls.
  WriteCsvLine(file, 6, GetElementName(), header(kRowPos), header(kRowStrength), L"D", header(kRowCount),
               header(kRowPitch));
  // Each formatted cell has its own string, since the four are made within one call and must all
  // last until the line is written.
  std::wstring strength;
  std::wstring diameter;
  std::wstring count;
  std::wstring pitch;
  WriteCsvLine(file, 6, L"", m_sPos, FormatUnsetString(strength, m_sStrength),
               FormatUnsetDouble(diameter, m_dDiameter), FormatUnsetInt(count, m_nCount),
               FormatUnsetInt(pitch, m_nPitch));
}

// CKelStbSecFigureTaper: the tapered beam outline.
#include "sections_concrete/KelStbSecFigureTaper.h"

#include "sections_concrete/KelStbSecFigureBeamPosition.h"

// The 1.x attributes; a 2.0 document writes one element per position instead.
// field                                         1.x name          2.0 name  type               write
const KelStbAttribute<CKelStbSecFigureTaper> CKelStbSecFigureTaper::kAttributes[] = {
    {&CKelStbSecFigureTaper::m_dWidthStart,      L"width_start",   nullptr,  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureTaper::m_dDepthStart,      L"depth_start",   nullptr,  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureTaper::m_dWidthEnd,        L"width_end",     nullptr,  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureTaper::m_dDepthEnd,        L"depth_end",     nullptr,  ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecFigureTaper::ElementName13 = L"StbSecTaper";
const wchar_t* const CKelStbSecFigureTaper::ElementName20 = L"StbSecBeam_RC_Taper";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureTaper";
}  // namespace

CKelStbSecFigureTaper::CKelStbSecFigureTaper(CKelStbManager* pManager) : CKelStbSecFigureAbstract(pManager) {}

const wchar_t* CKelStbSecFigureTaper::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecFigureTaper::Load(kel::XmlReader& reader) {
  // The table can serve 1.x only, since its 2.0 names are null. In 2.0 the taper is spread over
  // several elements, so this method runs once for each of them on the same object.
  if (!kel::members::IsVersion20(m_pManager))
    return kel::members::LoadVersionSplit<CKelStbSecFigureTaper>(*this, kAttributes, reader, kClassName);
  return kel::sections::LoadBeamPosition(
      m_pManager, reader, kClassName, m_sPos, [this](const std::wstring& position) {
        // The position picks the pair of fields to fill. An element at "start" with width 400 and
        // depth 800 sets only the start pair; a following "END" with 400 and 600 sets the end pair
        // and leaves 400 and 800 in place. Because the end pair is the fallback, an unexpected
        // position overwrites the end values.
        if (IsSameName(position, kel::sections::kPositionStart))
          return kel::sections::BeamPositionFields{&m_dWidthStart, &m_dDepthStart};
        return kel::sections::BeamPositionFields{&m_dWidthEnd, &m_dDepthEnd};
      });
}

bool CKelStbSecFigureTaper::Save(kel::XmlWriter& writer) {
  if (!kel::members::IsVersion20(m_pManager))
    return kel::members::SaveVersionSplit<CKelStbSecFigureTaper>(writer, *this, kAttributes, kClassName);
  // The order of this array is the order of the elements in the document. Both positions are
  // listed even when their values are still DBL_MIN.
  const kel::sections::BeamPositionValues positions[] = {
      {kel::sections::kPositionStart, m_dWidthStart, m_dDepthStart},
      {kel::sections::kPositionEnd, m_dWidthEnd, m_dDepthEnd},
  };
  // m_sPos is handed over to be updated while writing, so Save changes what GetPos returns: after
  // a complete 2.0 save it names the end position.
  return kel::sections::SaveBeamPositions(writer, *this, kClassName, m_sPos, positions);
}

bool CKelStbSecFigureTaper::Set(double widthStart, double depthStart, double widthEnd, double depthEnd) {
  m_dWidthStart = widthStart;
  m_dDepthStart = depthStart;
  m_dWidthEnd = widthEnd;
  m_dDepthEnd = depthEnd;
  return true;
}

int CKelStbSecFigureTaper::GetSize(double* sizes) const {
  if (!sizes) return 0;
  // Only the start pair goes out, so a taper from 400 x 800 to 400 x 600 reports 400 and 800. The
  // end pair is available through GetWidthEnd and GetDepthEnd.
  sizes[0] = m_dWidthStart;
  sizes[1] = m_dDepthStart;
  return 2;
}

int CKelStbSecFigureTaper::GetChamfer(double*) const { return -1; }

void CKelStbSecFigureTaper::Dump(std::FILE* file) const {
  // The version is fixed because the table has no 2.0 names to use as column headings; the rows of
  // a 2.0 taper are therefore dumped under the 1.x ones.
  kel::sections::DumpOutline<CKelStbSecFigureTaper>(file, *this, kAttributes, STB_VERSION_13);
}

// CKelStbSecFigureHaunch: the haunched beam outline.
#include "sections_concrete/KelStbSecFigureHaunch.h"

#include "sections_concrete/KelStbSecFigureBeamPosition.h"

// The 1.x attributes; a 2.0 document writes one element per position instead.
// field                                          1.x name           2.0 name  type               write
const KelStbAttribute<CKelStbSecFigureHaunch> CKelStbSecFigureHaunch::kAttributes[] = {
    {&CKelStbSecFigureHaunch::m_dWidthStart,      L"width_start",    nullptr,  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureHaunch::m_dDepthStart,      L"depth_start",    nullptr,  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureHaunch::m_dWidthCenter,     L"width_center",   nullptr,  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureHaunch::m_dDepthCenter,     L"depth_center",   nullptr,  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureHaunch::m_dWidthEnd,        L"width_end",      nullptr,  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureHaunch::m_dDepthEnd,        L"depth_end",      nullptr,  ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecFigureHaunch::ElementName13 = L"StbSecHaunch";
const wchar_t* const CKelStbSecFigureHaunch::ElementName20 = L"StbSecBeam_RC_Haunch";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureHaunch";
// An absolute difference in the unit of the depths, not a ratio, so it does not grow with the size
// of the beam.
constexpr double kTolerance = 0.0001;
}  // namespace

CKelStbSecFigureHaunch::CKelStbSecFigureHaunch(CKelStbManager* pManager) : CKelStbSecFigureAbstract(pManager) {}

const wchar_t* CKelStbSecFigureHaunch::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

// In 2.0 one call reads one position, so a full haunch takes three calls on the same object. The
// position and the values already read stay in the fields between calls.
bool CKelStbSecFigureHaunch::Load(kel::XmlReader& reader) {
  if (!kel::members::IsVersion20(m_pManager))
    return kel::members::LoadVersionSplit<CKelStbSecFigureHaunch>(*this, kAttributes, reader, kClassName);
  // The chooser hands out pointers into this object. They are used before LoadBeamPosition
  // returns, so they do not outlive it.
  return kel::sections::LoadBeamPosition(
      m_pManager, reader, kClassName, m_sPos, [this](const std::wstring& position) {
        if (IsSameName(position, kel::sections::kPositionStart))
          return kel::sections::BeamPositionFields{&m_dWidthStart, &m_dDepthStart};
        if (IsSameName(position, kel::sections::kPositionCenter))
          return kel::sections::BeamPositionFields{&m_dWidthCenter, &m_dDepthCenter};
        // This also catches an empty position: if the first element read has no "pos", m_sPos is
        // still empty and its values go to the end fields.
        return kel::sections::BeamPositionFields{&m_dWidthEnd, &m_dDepthEnd};
      });
}

bool CKelStbSecFigureHaunch::Save(kel::XmlWriter& writer) {
  if (!kel::members::IsVersion20(m_pManager))
    return kel::members::SaveVersionSplit<CKelStbSecFigureHaunch>(writer, *this, kAttributes, kClassName);
  // The order here is the order of the elements in the document. After a complete save m_sPos
  // holds "END", whatever was read before.
  const kel::sections::BeamPositionValues positions[] = {
      {kel::sections::kPositionStart, m_dWidthStart, m_dDepthStart},
      {kel::sections::kPositionCenter, m_dWidthCenter, m_dDepthCenter},
      {kel::sections::kPositionEnd, m_dWidthEnd, m_dDepthEnd},
  };
  return kel::sections::SaveBeamPositions(writer, *this, kClassName, m_sPos, positions);
}

bool CKelStbSecFigureHaunch::Set(double widthStart, double depthStart, double widthCenter, double depthCenter,
                                 double widthEnd, double depthEnd) {
  m_dWidthStart = widthStart;
  m_dDepthStart = depthStart;
  m_dWidthCenter = widthCenter;
  m_dDepthCenter = depthCenter;
  m_dWidthEnd = widthEnd;
  m_dDepthEnd = depthEnd;
  return true;
}

// The start is the first candidate, then the centre and the end are compared with the best so far.
// For 400 x 800, 300 x 600 and 500 x 800.00005 the centre is shallower and is passed over, the end
// ties, and the result is 500 x 800.
int CKelStbSecFigureHaunch::GetSize(double* sizes) const {
  if (!sizes) return 0;
  double width = m_dWidthStart;
  double depth = m_dDepthStart;
  for (const auto& [w, d] : {std::pair{m_dWidthCenter, m_dDepthCenter}, std::pair{m_dWidthEnd, m_dDepthEnd}}) {
    // Only a depth greater by more than the tolerance replaces both values, so the width and depth
    // then come from one position.
    if (d > depth + kTolerance) {
      width = w;
      depth = d;
    } else if (d >= depth - kTolerance) {
      // The later width is taken even when it is narrower. The depth is left alone so that small
      // steps cannot add up: after 800 and 800.00008, a depth of 800.00016 is still compared with
      // 800 and counts as deeper.
      width = w;
    }
  }
  sizes[0] = width;
  sizes[1] = depth;
  return 2;
}

int CKelStbSecFigureHaunch::GetChamfer(double*) const { return -1; }

// The version is fixed because the 2.0 column of kAttributes is null in every row and has no names
// to show.
void CKelStbSecFigureHaunch::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigureHaunch>(file, *this, kAttributes, STB_VERSION_13);
}

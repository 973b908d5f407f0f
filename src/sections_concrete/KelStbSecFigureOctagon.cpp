// CKelStbSecFigureOctagon: the chamfered rectangular footing outline.
#include "sections_concrete/KelStbSecFigureOctagon.h"

// field                                         1.x name   2.0 name               type               write
const KelStbAttribute<CKelStbSecFigureOctagon> CKelStbSecFigureOctagon::kAttributes[] = {
    {&CKelStbSecFigureOctagon::m_dWidthX,        L"DX",     L"width_X",            ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dWidthY,        L"DY",     L"width_Y",            ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dChamfer1X,     L"CX1",    L"width_chamfer1_X",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dChamfer1Y,     L"CY1",    L"width_chamfer1_Y",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dChamfer2X,     L"CX2",    L"width_chamfer2_X",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dChamfer2Y,     L"CY2",    L"width_chamfer2_Y",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dChamfer3X,     L"CX3",    L"width_chamfer3_X",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dChamfer3Y,     L"CY3",    L"width_chamfer3_Y",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dChamfer4X,     L"CX4",    L"width_chamfer4_X",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dChamfer4Y,     L"CY4",    L"width_chamfer4_Y",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureOctagon::m_dDepth,         L"depth",  L"depth",              ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecFigureOctagon::ElementName13 = L"StbSecOctagon";
const wchar_t* const CKelStbSecFigureOctagon::ElementName20 = L"StbSecFoundation_RC_Octagon";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureOctagon";
}  // namespace

CKelStbSecFigureOctagon::CKelStbSecFigureOctagon(CKelStbManager* pManager) : CKelStbSecFigureAbstract(pManager) {}

// The tag and the attribute names both depend on the manager's version, so the same object can be
// written in either form.
const wchar_t* CKelStbSecFigureOctagon::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

// One table row ties the two names of a value to one field: "CX1" in 1.x and "width_chamfer1_X" in
// 2.0 both fill m_dChamfer1X.
bool CKelStbSecFigureOctagon::Load(kel::XmlReader& reader) {
  return kel::members::LoadVersionSplit<CKelStbSecFigureOctagon>(*this, kAttributes, reader, kClassName);
}

// The attributes come from kAttributes, where the depth is the last row, although Set takes it
// third.
bool CKelStbSecFigureOctagon::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<CKelStbSecFigureOctagon>(writer, *this, kAttributes, kClassName);
}

// All eleven parameters are doubles, so the compiler accepts values passed in the wrong order.
// Check calls against this list and not against the order of the fields or the table.
bool CKelStbSecFigureOctagon::Set(double widthX, double widthY, double depth, double chamfer1X, double chamfer1Y,
                                  double chamfer2X, double chamfer2Y, double chamfer3X, double chamfer3Y,
                                  double chamfer4X, double chamfer4Y) {
  m_dWidthX = widthX;
  m_dWidthY = widthY;
  m_dDepth = depth;
  m_dChamfer1X = chamfer1X;
  m_dChamfer1Y = chamfer1Y;
  m_dChamfer2X = chamfer2X;
  m_dChamfer2Y = chamfer2Y;
  m_dChamfer3X = chamfer3X;
  m_dChamfer3Y = chamfer3Y;
  m_dChamfer4X = chamfer4X;
  m_dChamfer4Y = chamfer4Y;
  return true;
}

// Corners count from 1, not 0. The value for an unknown corner is also the initial value of the
// fields, so a caller cannot tell a wrong number from a chamfer that was never set.
double CKelStbSecFigureOctagon::GetChamferX(int corner) const {
  switch (corner) {
    case 1: return m_dChamfer1X;
    case 2: return m_dChamfer2X;
    case 3: return m_dChamfer3X;
    case 4: return m_dChamfer4X;
    default: return DBL_MIN;
  }
}

// Must map the corners as GetChamferX does, since GetChamfer joins the two results into one pair.
double CKelStbSecFigureOctagon::GetChamferY(int corner) const {
  switch (corner) {
    case 1: return m_dChamfer1Y;
    case 2: return m_dChamfer2Y;
    case 3: return m_dChamfer3Y;
    case 4: return m_dChamfer4Y;
    default: return DBL_MIN;
  }
}

// These are the full widths of the rectangle, with no chamfer subtracted. The array needs room for
// three doubles.
int CKelStbSecFigureOctagon::GetSize(double* sizes) const {
  if (!sizes) return 0;
  sizes[0] = m_dWidthX;
  sizes[1] = m_dWidthY;
  sizes[2] = m_dDepth;
  return 3;
}

// The result counts pairs, so the array needs room for eight doubles. A null array gives -1, while
// GetSize gives 0 for one.
int CKelStbSecFigureOctagon::GetChamfer(double* chamfers) const {
  if (!chamfers) return -1;
  int place = 0;
  // The place in the array is not the corner number: corner 4 fills places 0 and 1, corner 3
  // places 2 and 3, corner 1 places 4 and 5, corner 2 places 6 and 7. The X chamfer of corner 1 is
  // thus chamfers[4]. Callers that index the array depend on this order.
  for (int corner : {4, 3, 1, 2}) {
    chamfers[place++] = GetChamferX(corner);
    chamfers[place++] = GetChamferY(corner);
  }
  return 4;
}

void CKelStbSecFigureOctagon::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigureOctagon>(file, *this, kAttributes, kel::sections::VersionOf(m_pManager));
}

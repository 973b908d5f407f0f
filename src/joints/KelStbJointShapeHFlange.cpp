// CKelStbJointShapeHFlange: the flange splice of a joint shape.
#include "joints/KelStbJointShapeHFlange.h"

#include "core/KelStbTableRows.h"
#include "joints/KelStbJointShapeH.h"

// "isZigzag" is written only when true (Positive: a false flag is 0).
// field                                              1.x name               2.0 name               type               write
const KelStbAttribute<CKelStbJointShapeHFlange> CKelStbJointShapeHFlange::kAttributes[] = {
    {&CKelStbJointShapeHFlange::m_bIsZigzag,          L"isZigzag",           L"isZigzag",           ValueKind::Bool,   WriteRule::Positive},
    {&CKelStbJointShapeHFlange::m_nNf,                L"nf",                 L"nf",                 ValueKind::Int,    WriteRule::Always},
    {&CKelStbJointShapeHFlange::m_nMf,                L"mf",                 L"mf",                 ValueKind::Int,    WriteRule::Always},
    {&CKelStbJointShapeHFlange::m_dG1,                L"g1",                 L"g1",                 ValueKind::Double, WriteRule::Always},
    {&CKelStbJointShapeHFlange::m_dG2,                L"g2",                 L"g2",                 ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbJointShapeHFlange::m_dPitch,             L"pitch",              L"pitch",              ValueKind::Double, WriteRule::Always},
    {&CKelStbJointShapeHFlange::m_dE1,                L"e1",                 L"e1",                 ValueKind::Double, WriteRule::Always},
    {&CKelStbJointShapeHFlange::m_dE2,                L"e2",                 L"e2",                 ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbJointShapeHFlange::m_dOutsideThickness,  L"outside_thickness",  L"outside_thickness",  ValueKind::Double, WriteRule::Always},
    {&CKelStbJointShapeHFlange::m_dOutsideWidth,      L"outside_width",      L"outside_width",      ValueKind::Double, WriteRule::Always},
    {&CKelStbJointShapeHFlange::m_dOutsideLength,     L"outside_length",     L"outside_length",     ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbJointShapeHFlange::m_dInsideThickness,   L"inside_thickness",   L"inside_thickness",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbJointShapeHFlange::m_dInsideWidth,       L"inside_width",       L"inside_width",       ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbJointShapeHFlange::m_dInsideLength,      L"inside_length",      L"inside_length",      ValueKind::Double, WriteRule::WhenSet},
};

// The joint shape slots compare a child element's name with this string, ignoring case, to choose
// the slot, and GetElementName returns the same string, so both sides use one name. A named
// subclass hides it with an ElementName of its own.
const wchar_t* const CKelStbJointShapeHFlange::ElementName = L"StbJointShapeHFlange";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointShapeHFlange";

// Both ends belong to the band: 0.0001 counts as near zero, 0.0002 does not. An unset DBL_MIN,
// about 2.2e-308, falls inside too, so one test catches a zero and a value that was never given.
// The web splice source defines a function with the same signature; the unnamed namespace keeps
// the two from clashing at link time.
bool IsNearZero(double value) { return value >= -0.0001 && value <= 0.0001; }
}  // namespace

CKelStbJointShapeHFlange::CKelStbJointShapeHFlange(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbJointShapeHFlange::~CKelStbJointShapeHFlange() = default;

const wchar_t* CKelStbJointShapeHFlange::GetElementName() const { return ElementName; }

bool CKelStbJointShapeHFlange::Load(kel::XmlReader& reader) {
  // Load, Save and Dump all work from kAttributes, so one new row there serves the three of them.
  // SetFromStruct does not use the table and needs its own line for a new field.
  return LoadLeaf<CKelStbJointShapeHFlange>(*this, kAttributes, reader, kClassName);
}

bool CKelStbJointShapeHFlange::Save(kel::XmlWriter& writer) {
  // The result matters to the owner: a joint shape saves its parts in slot order and stops at the
  // first one that returns false.
  return SaveElement<CKelStbJointShapeHFlange>(writer, *this, kAttributes, kClassName);
}

bool CKelStbJointShapeHFlange::SetFromStruct(const stStbJointShapeH& record) {
  m_bIsZigzag = record.isZigzag;
  m_nNf = record.nf;
  m_nMf = record.mf;
  m_dG1 = record.flangeG1;
  m_dG2 = record.flangeG2;
  m_dPitch = record.flangePitch;
  m_dE1 = record.flangeE1;
  // An e2 of 0 or 0.00005 is stored as DBL_MIN, the unset mark its WhenSet rule looks for, while
  // 40 is stored as 40. The g2 and outside length values have the same rule but are copied as they
  // come, so a zero there stays a zero.
  m_dE2 = IsNearZero(record.flangeE2) ? DBL_MIN : record.flangeE2;
  m_dOutsideThickness = record.outsideThickness;
  m_dOutsideWidth = record.outsideWidth;
  m_dOutsideLength = record.outsideLength;
  // A splice without inside plates gives an inside length of zero; the inside values then stay as they were.
  if (!IsNearZero(record.insideLength)) {
    // The length alone decides for all three values: a record with inside thickness 9 and inside
    // length 0 passes on neither, one with inside length 300 passes on thickness, width and length
    // together.
    m_dInsideThickness = record.insideThickness;
    m_dInsideWidth = record.insideWidth;
    m_dInsideLength = record.insideLength;
  }
  return true;
}

void CKelStbJointShapeHFlange::Dump(std::FILE* file) const {
  WriteTableRows<CKelStbJointShapeHFlange>(file, *this, kAttributes);
}

// CKelStbJointShapeHWeb: the web splice of a joint shape.
#include "joints/KelStbJointShapeHWeb.h"

#include "core/KelStbTableRows.h"
#include "joints/KelStbJointShapeH.h"

// field                                          1.x name             2.0 name             type               write
const KelStbAttribute<CKelStbJointShapeHWeb> CKelStbJointShapeHWeb::kAttributes[] = {
    {&CKelStbJointShapeHWeb::m_nMw,               L"mw",               L"mw",               ValueKind::Int,    WriteRule::Always},
    {&CKelStbJointShapeHWeb::m_nNw,               L"nw",               L"nw",               ValueKind::Int,    WriteRule::Always},
    {&CKelStbJointShapeHWeb::m_dPitchDepth,       L"pitch_depth",      L"pitch_depth",      ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbJointShapeHWeb::m_dPitch,            L"pitch",            L"pitch",            ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbJointShapeHWeb::m_dE1,               L"e1",               L"e1",               ValueKind::Double, WriteRule::Always},
    {&CKelStbJointShapeHWeb::m_dE2,               L"e2",               L"e2",               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbJointShapeHWeb::m_dPlateThickness,   L"plate_thickness",  L"plate_thickness",  ValueKind::Double, WriteRule::Always},
    {&CKelStbJointShapeHWeb::m_dPlateWidth,       L"plate_width",      L"plate_width",      ValueKind::Double, WriteRule::Always},
    {&CKelStbJointShapeHWeb::m_dPlateLength,      L"plate_length",     L"plate_length",     ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const CKelStbJointShapeHWeb::ElementName = L"StbJointShapeHWeb";

namespace {
// Passed to LoadLeaf and SaveElement for the log texts. It is fixed here and not taken from the
// object, so the web parts of the T joint shape log under it as well.
constexpr const wchar_t* kClassName = L"CKelStbJointShapeHWeb";

// The band includes both limits and also the unset DBL_MIN, which is a tiny positive number and
// not a large negative one.
bool IsNearZero(double value) { return value >= -0.0001 && value <= 0.0001; }
}  // namespace

CKelStbJointShapeHWeb::CKelStbJointShapeHWeb(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbJointShapeHWeb::~CKelStbJointShapeHWeb() = default;

const wchar_t* CKelStbJointShapeHWeb::GetElementName() const { return ElementName; }

bool CKelStbJointShapeHWeb::Load(kel::XmlReader& reader) {
  // The template argument is this class even when the object is a named subclass, because the
  // table's member pointers belong to this class.
  return LoadLeaf<CKelStbJointShapeHWeb>(*this, kAttributes, reader, kClassName);
}

bool CKelStbJointShapeHWeb::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbJointShapeHWeb>(writer, *this, kAttributes, kClassName);
}

bool CKelStbJointShapeHWeb::SetFromStruct(const stStbJointShapeH& record) {
  // The record holds both splices side by side, and the counts share one type, as do the sizes.
  // Taking mf for mw or flangePitch for webPitch would still compile, so check the source field of
  // each line when changing this block.
  m_nMw = record.mw;
  m_nNw = record.nw;
  m_dPitchDepth = record.pitchDepth;
  m_dPitch = record.webPitch;
  m_dE1 = record.webE1;
  // A webE2 of 0 becomes DBL_MIN and counts as unset; 35 stays 35. Without this step a zero would
  // look like a given value to the WhenSet rule.
  m_dE2 = IsNearZero(record.webE2) ? DBL_MIN : record.webE2;
  m_dPlateThickness = record.plateThickness;
  m_dPlateWidth = record.plateWidth;
  // No band test here: a plate length of 0 is stored as 0, and only a record that left it at
  // DBL_MIN leaves it unset.
  m_dPlateLength = record.plateLength;
  return true;
}

void CKelStbJointShapeHWeb::Dump(std::FILE* file) const {
  WriteTableRows<CKelStbJointShapeHWeb>(file, *this, kAttributes);
}

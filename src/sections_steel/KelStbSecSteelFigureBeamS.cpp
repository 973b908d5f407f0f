// CKelStbSecSteelFigureBeamS: the 2.0 steel figure of a steel beam section.
#include "sections_steel/KelStbSecSteelFigureBeamS.h"

#include "core/KelStbTableRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

// field                                               1.x name            2.0 name            type             write
const KelStbAttribute<CKelStbSecSteelFigureBeamS> CKelStbSecSteelFigureBeamS::kAttributes[] = {
    {&CKelStbSecSteelFigureBeamS::m_nJointIdStart,   L"joint_id_start",  L"joint_id_start",  ValueKind::Int,  WriteRule::WhenSet},
    {&CKelStbSecSteelFigureBeamS::m_nJointIdEnd,     L"joint_id_end",    L"joint_id_end",    ValueKind::Int,  WriteRule::WhenSet},
};

// Public and static, so the tag can be compared or written without building a figure.
const wchar_t* const CKelStbSecSteelFigureBeamS::ElementName = L"StbSecSteelFigureBeam_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureBeamS";
}  // namespace

// The class name handed to the base is what lets Set log the records it drops past the fifth; the
// SRC beam figure passes null there and drops them silently.
CKelStbSecSteelFigureBeamS::CKelStbSecSteelFigureBeamS(CKelStbManager* pManager)
    : CKelStbSecSteelFigureBeamBase(pManager, kClassName) {}

CKelStbSecSteelFigureBeamS::~CKelStbSecSteelFigureBeamS() = default;

const wchar_t* CKelStbSecSteelFigureBeamS::GetElementName() const { return ElementName; }

// Neither this method nor LoadFigure empties the part lists first, so a second Load on the same
// object adds its parts behind those already held.
bool CKelStbSecSteelFigureBeamS::Load(kel::XmlReader& reader) {
  return kel::steel::LoadFigure<CKelStbSecSteelFigureBeamS>(*this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) { return LoadPart(name, r); });
}

bool CKelStbSecSteelFigureBeamS::Save(kel::XmlWriter& writer) {
  // The parts are written from a callback because XML attributes must be out before the first
  // child. Parts are grouped by variant, so a file with Taper before Straight is saved with
  // Straight first.
  return SaveElement<CKelStbSecSteelFigureBeamS>(writer, *this, kAttributes, kClassName,
      [this](kel::XmlWriter& w) { return SaveParts(w); });
}

void CKelStbSecSteelFigureBeamS::Dump(std::FILE* file) const {
  DumpParts(file);
  WriteTableRows<CKelStbSecSteelFigureBeamS>(file, *this, kAttributes);
}

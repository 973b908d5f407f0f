// CKelStbSecBeamSRC: one steel-reinforced-concrete beam section.
#include "sections_concrete/KelStbSecBeamSRC.h"

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecLoadSave.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelFigureBeamSRC.h"

// One vocabulary for every version; the guid is read always and written in 2.0 only. The out-in flag is
// "isOutin" here, with a lower-case i, where the RC and S beams write "isOutIn".
// field                                      1.x name          2.0 name          type              write
const KelStbAttribute<CKelStbSecBeamSRC> CKelStbSecBeamSRC::kAttributes[] = {
    {&CKelStbSecBeamSRC::m_id,                L"id",            L"id",            ValueKind::Int,   WriteRule::Always},
    {&CKelStbSecBeamSRC::m_sGuid,             L"guid",          L"guid",          ValueKind::Text,  WriteRule::WhenSetIn20},
    {&CKelStbSecBeamSRC::m_sName,             L"name",          L"name",          ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecBeamSRC::m_sFloor,            L"floor",         L"floor",         ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecBeamSRC::m_sKindBeam,         L"kind_beam",     L"kind_beam",     ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecBeamSRC::m_nIsFoundation,     L"isFoundation",  L"isFoundation",  ValueKind::Bool,  WriteRule::WhenSet},
    {&CKelStbSecBeamSRC::m_nIsCanti,          L"isCanti",       L"isCanti",       ValueKind::Bool,  WriteRule::WhenSet},
    {&CKelStbSecBeamSRC::m_nIsOutin,          L"isOutin",       L"isOutin",       ValueKind::Bool,  WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecBeamSRC::ElementName = L"StbSecBeam_SRC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBeamSRC";
// The dump leaves the foundation flag out.
constexpr int kRowIsFoundation = 5;
// The 5 is the zero-based place of isFoundation in kAttributes: id 0, guid 1, name 2, floor 3,
// kind_beam 4, isFoundation 5. A row inserted above it or moved past it shifts that place, and the
// dump would then leave out a different field, so change the number together with the table.
constexpr int kDumpSkipped[] = {kRowIsFoundation};
}  // namespace

CKelStbSecBeamSRC::CKelStbSecBeamSRC(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

// Defined here and not in the header, because there the steel figure is only forward-declared and
// unique_ptr needs the complete type to delete it.
CKelStbSecBeamSRC::~CKelStbSecBeamSRC() = default;

const wchar_t* CKelStbSecBeamSRC::GetElementName() const { return ElementName; }

bool CKelStbSecBeamSRC::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbSecBeamSRC>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& child) {
        if (!IsSameName(name, CKelStbSecSteelFigureBeamSRC::ElementName)) return ChildResult::Unknown;
        // The figure is stored in the section before it is read, so it stays there even when its
        // Load fails. A second figure element is read into the same object, not into a new one.
        return GetSecSteelFigure(true)->Load(child) ? ChildResult::Loaded : ChildResult::Failed;
      });
}

bool CKelStbSecBeamSRC::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecBeamSRC>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& out) {
    // Having no figure counts as success. The document's version is not tested here, unlike in the
    // CFT column, so an existing figure is asked to save itself in 1.x as well.
    return !m_pSteelFigure || m_pSteelFigure->Save(out);
  });
}

bool CKelStbSecBeamSRC::Set(int id, const wchar_t* name, const std::vector<stStbSecSteelBeam>& records,
                            const wchar_t* floor, const wchar_t* kindBeam, int isCanti, int isOutin,
                            int isFoundation, int figureKind, int jointIdStart, int jointIdEnd) {
  // Id and name must be in place before the manager is told, since it is handed only the section
  // itself. They also stay changed when the steel figure then refuses the records.
  m_id = id;
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  if (!GetSecSteelFigure(true)->Set(&records, figureKind, jointIdStart, jointIdEnd)) return false;
  // An argument that is not given keeps the earlier value, so repeated calls can fill the section
  // step by step, but Set cannot return a field to unset. For example, isCanti 0 stores an
  // explicit no, while INT_MIN leaves a previous 1 standing.
  SetIfGiven(m_sFloor, floor);
  SetIfGiven(m_sKindBeam, kindBeam);
  SetIfGiven(m_nIsCanti, isCanti);
  SetIfGiven(m_nIsOutin, isOutin);
  SetIfGiven(m_nIsFoundation, isFoundation);
  return true;
}

// Pass false merely to look: a figure created here is from then on part of what Save and Dump put
// out, even if nothing was filled in.
CKelStbSecSteelFigureBeamSRC* CKelStbSecBeamSRC::GetSecSteelFigure(bool create) {
  if (!m_pSteelFigure && create) m_pSteelFigure = std::make_unique<CKelStbSecSteelFigureBeamSRC>(m_pManager);
  return m_pSteelFigure.get();
}

void CKelStbSecBeamSRC::Dump(std::FILE* file) const {
  kel::sections::DumpAttributes<CKelStbSecBeamSRC>(file, *this, kAttributes,
                                                   kel::sections::DumpTextKind::MarkUnset, kDumpSkipped);
  if (m_pSteelFigure) m_pSteelFigure->Dump(file);
}

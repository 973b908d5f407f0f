// CKelStbSecSteelFigureBeamSRC: the 2.0 steel figure of an SRC beam section, and its part variants' names.
#include "sections_steel/KelStbSecSteelFigureBeamSRC.h"

#include "core/KelStbTableRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

using SrcBeamFigure = CKelStbSecSteelFigureBeamSRC;

// field                                 1.x name           2.0 name           type               write
const KelStbAttribute<SrcBeamFigure> SrcBeamFigure::kAttributes[] = {
    {&SrcBeamFigure::m_dOffset,          L"offset",         L"offset",         ValueKind::Double, WriteRule::OutsideBand},
    {&SrcBeamFigure::m_dLevel,           L"level",          L"level",          ValueKind::Double, WriteRule::OutsideBand},
    {&SrcBeamFigure::m_nJointIdStart,    L"joint_id_start", L"joint_id_start", ValueKind::Int,    WriteRule::WhenSet},
    {&SrcBeamFigure::m_nJointIdEnd,      L"joint_id_end",   L"joint_id_end",   ValueKind::Int,    WriteRule::WhenSet},
};

const wchar_t* const SrcBeamFigure::ElementName = L"StbSecSteelFigureBeam_SRC";
const wchar_t* const CKelStbSecSteelBeamSRCStraight::ElementName = L"StbSecSteelBeam_SRC_Straight";
const wchar_t* const CKelStbSecSteelBeamSRCTaper::ElementName = L"StbSecSteelBeam_SRC_Taper";
const wchar_t* const CKelStbSecSteelBeamSRCJoint::ElementName = L"StbSecSteelBeam_SRC_Joint";
const wchar_t* const CKelStbSecSteelBeamSRCHaunch::ElementName = L"StbSecSteelBeam_SRC_Haunch";
const wchar_t* const CKelStbSecSteelBeamSRCFiveTypes::ElementName = L"StbSecSteelBeam_SRC_FiveTypes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureBeamSRC";

// The figure kinds of Set.
constexpr int kKindStraight = 0;
constexpr int kKindTaper = 1;
constexpr int kKindHaunch = 3;
constexpr int kKindFiveTypes = 4;
// A figure holds at most five parts of one arrangement.
constexpr size_t kMaxParts = 5;

template <class C>
bool AddPart(std::vector<std::unique_ptr<C>>& list, CKelStbManager* manager, const stStbSecSteelBeam& record) {
  auto part = std::make_unique<C>(manager);
  if (!part->Set(record)) return false;
  list.push_back(std::move(part));
  return true;
}

template <class C>
CKelStbSecSteelBeamSAbstract* FindInList(const std::vector<std::unique_ptr<C>>& list, const wchar_t* szPos) {
  for (const std::unique_ptr<C>& part : list)
    if (part->GetPos() == szPos) return part.get();
  return nullptr;
}

template <class C>
void DumpList(std::FILE* file, const std::vector<std::unique_ptr<C>>& list) {
  for (const std::unique_ptr<C>& part : list) part->Dump(file);
}
}  // namespace

SrcBeamFigure::CKelStbSecSteelFigureBeamSRC(CKelStbManager* pManager) : CKelStbElement(pManager) {}

SrcBeamFigure::~CKelStbSecSteelFigureBeamSRC() = default;

const wchar_t* SrcBeamFigure::GetElementName() const { return ElementName; }

bool SrcBeamFigure::Load(kel::XmlReader& reader) {
  return kel::steel::LoadFigure<SrcBeamFigure>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbSecSteelBeamSRCStraight::ElementName))
          return LoadListChild(m_straights, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelBeamSRCTaper::ElementName)) return LoadListChild(m_tapers, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelBeamSRCJoint::ElementName)) return LoadListChild(m_joints, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelBeamSRCHaunch::ElementName))
          return LoadListChild(m_haunches, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelBeamSRCFiveTypes::ElementName))
          return LoadListChild(m_fiveTypes, m_pManager, r);
        return ChildResult::Unknown;
      });
}

bool SrcBeamFigure::Save(kel::XmlWriter& writer) {
  return SaveElement<SrcBeamFigure>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return SaveList(w, m_straights) && SaveList(w, m_tapers) && SaveList(w, m_joints) && SaveList(w, m_haunches) &&
           SaveList(w, m_fiveTypes);
  });
}

bool SrcBeamFigure::Set(const std::vector<stStbSecSteelBeam>* pRecords, int nKind, int nJointIdStart,
                        int nJointIdEnd) {
  m_nJointIdStart = nJointIdStart;
  m_nJointIdEnd = nJointIdEnd;
  if (!pRecords || pRecords->empty()) return true;
  const std::vector<stStbSecSteelBeam>& records = *pRecords;
  // A straight beam has one shape over its whole length: the other records do not apply to it.
  if (records.size() == 1 || nKind == kKindStraight) return AddStraight(records.front());
  const bool fiveTypes = records.size() > 4 || nKind == kKindFiveTypes;
  bool added = true;
  for (size_t index = 0; index < records.size() && index < kMaxParts && added; ++index) {
    const stStbSecSteelBeam& record = records[index];
    if (fiveTypes)
      added = AddFiveTypes(record);
    else if (nKind == kKindTaper)
      added = AddTaper(record);
    else if (nKind == kKindHaunch)
      added = AddHaunch(record);
    else
      added = AddJoint(record);
  }
  return added;
}

bool SrcBeamFigure::AddStraight(const stStbSecSteelBeam& record) { return AddPart(m_straights, m_pManager, record); }
bool SrcBeamFigure::AddTaper(const stStbSecSteelBeam& record) { return AddPart(m_tapers, m_pManager, record); }
bool SrcBeamFigure::AddJoint(const stStbSecSteelBeam& record) { return AddPart(m_joints, m_pManager, record); }
bool SrcBeamFigure::AddHaunch(const stStbSecSteelBeam& record) { return AddPart(m_haunches, m_pManager, record); }
bool SrcBeamFigure::AddFiveTypes(const stStbSecSteelBeam& record) {
  return AddPart(m_fiveTypes, m_pManager, record);
}

CKelStbSecSteelBeamSAbstract* SrcBeamFigure::FindByPos(const wchar_t* szPos) const {
  if (!m_straights.empty()) return m_straights.front().get();
  if (!szPos) return nullptr;
  if (!m_joints.empty()) return FindInList(m_joints, szPos);
  if (!m_haunches.empty()) return FindInList(m_haunches, szPos);
  if (!m_fiveTypes.empty()) return FindInList(m_fiveTypes, szPos);
  return FindInList(m_tapers, szPos);
}

void SrcBeamFigure::Dump(std::FILE* file) const {
  DumpList(file, m_straights);
  DumpList(file, m_tapers);
  DumpList(file, m_joints);
  DumpList(file, m_haunches);
  DumpList(file, m_fiveTypes);
  WriteTableRows<SrcBeamFigure>(file, *this, kAttributes);
}

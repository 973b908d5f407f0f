// CKelStbSecSteelFigureBeamS: the 2.0 steel figure of a steel beam section.
#include "sections_steel/KelStbSecSteelFigureBeamS.h"

#include "core/KelStbManager.h"
#include "core/KelStbTableRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

// field                                               1.x name            2.0 name            type             write
const KelStbAttribute<CKelStbSecSteelFigureBeamS> CKelStbSecSteelFigureBeamS::kAttributes[] = {
    {&CKelStbSecSteelFigureBeamS::m_nJointIdStart,   L"joint_id_start",  L"joint_id_start",  ValueKind::Int,  WriteRule::WhenSet},
    {&CKelStbSecSteelFigureBeamS::m_nJointIdEnd,     L"joint_id_end",    L"joint_id_end",    ValueKind::Int,  WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecSteelFigureBeamS::ElementName = L"StbSecSteelFigureBeam_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureBeamS";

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

CKelStbSecSteelFigureBeamS::CKelStbSecSteelFigureBeamS(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbSecSteelFigureBeamS::~CKelStbSecSteelFigureBeamS() = default;

const wchar_t* CKelStbSecSteelFigureBeamS::GetElementName() const { return ElementName; }

bool CKelStbSecSteelFigureBeamS::Load(kel::XmlReader& reader) {
  return kel::steel::LoadFigure<CKelStbSecSteelFigureBeamS>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbSecSteelBeamSStraight::ElementName))
          return LoadListChild(m_straights, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelBeamSTaper::ElementName)) return LoadListChild(m_tapers, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelBeamSJoint::ElementName)) return LoadListChild(m_joints, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelBeamSHaunch::ElementName))
          return LoadListChild(m_haunches, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelBeamSFiveTypes::ElementName))
          return LoadListChild(m_fiveTypes, m_pManager, r);
        return ChildResult::Unknown;
      });
}

bool CKelStbSecSteelFigureBeamS::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecSteelFigureBeamS>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return SaveList(w, m_straights) && SaveList(w, m_tapers) && SaveList(w, m_joints) && SaveList(w, m_haunches) &&
           SaveList(w, m_fiveTypes);
  });
}

bool CKelStbSecSteelFigureBeamS::Set(const std::vector<stStbSecSteelBeam>* pRecords, int nKind, int nJointIdStart,
                                     int nJointIdEnd) {
  m_nJointIdStart = nJointIdStart;
  m_nJointIdEnd = nJointIdEnd;
  if (!pRecords || pRecords->empty()) return true;
  const std::vector<stStbSecSteelBeam>& records = *pRecords;
  // A straight beam has one shape over its whole length: the other records do not apply to it.
  if (records.size() == 1 || nKind == kKindStraight) return AddStraight(records.front());
  const bool fiveTypes = records.size() > 4 || nKind == kKindFiveTypes;
  for (size_t index = 0; index < records.size(); ++index) {
    const stStbSecSteelBeam& record = records[index];
    // The figure has no place for a sixth part; say which records are not kept rather than lose them silently.
    if (index >= kMaxParts) {
      if (m_pManager)
        m_pManager->LogPrintf(L"%s::Set 5件を超える鋼材を無視[%s][%s]\n", kClassName, record.pos.c_str(),
                              record.shape.c_str());
      continue;
    }
    bool added = false;
    if (fiveTypes)
      added = AddFiveTypes(record);
    else if (nKind == kKindTaper)
      added = AddTaper(record);
    else if (nKind == kKindHaunch)
      added = AddHaunch(record);
    else
      added = AddJoint(record);
    if (!added) return false;
  }
  return true;
}

bool CKelStbSecSteelFigureBeamS::AddStraight(const stStbSecSteelBeam& record) {
  return AddPart(m_straights, m_pManager, record);
}

bool CKelStbSecSteelFigureBeamS::AddTaper(const stStbSecSteelBeam& record) {
  return AddPart(m_tapers, m_pManager, record);
}

bool CKelStbSecSteelFigureBeamS::AddJoint(const stStbSecSteelBeam& record) {
  return AddPart(m_joints, m_pManager, record);
}

bool CKelStbSecSteelFigureBeamS::AddHaunch(const stStbSecSteelBeam& record) {
  return AddPart(m_haunches, m_pManager, record);
}

bool CKelStbSecSteelFigureBeamS::AddFiveTypes(const stStbSecSteelBeam& record) {
  return AddPart(m_fiveTypes, m_pManager, record);
}

CKelStbSecSteelBeamSAbstract* CKelStbSecSteelFigureBeamS::FindByPos(const wchar_t* szPos) const {
  if (!m_straights.empty()) return m_straights.front().get();
  if (!szPos) return nullptr;
  if (!m_joints.empty()) return FindInList(m_joints, szPos);
  if (!m_haunches.empty()) return FindInList(m_haunches, szPos);
  if (!m_fiveTypes.empty()) return FindInList(m_fiveTypes, szPos);
  return FindInList(m_tapers, szPos);
}

void CKelStbSecSteelFigureBeamS::Dump(std::FILE* file) const {
  DumpList(file, m_straights);
  DumpList(file, m_tapers);
  DumpList(file, m_joints);
  DumpList(file, m_haunches);
  DumpList(file, m_fiveTypes);
  WriteTableRows<CKelStbSecSteelFigureBeamS>(file, *this, kAttributes);
}

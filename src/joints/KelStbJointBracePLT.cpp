// CKelStbJointBracePLT: the plate brace joint.
#include "joints/KelStbJointBracePLT.h"

using PLT = CKelStbJointBracePLT;
using GC = CKelStbJointGussetCT;

// Written right after the common attributes, before those of the gusset CT joint.
// field                            1.x name               2.0 name               type                write
const KelStbAttribute<PLT> CKelStbJointBracePLT::kAttributes[] = {
    {&PLT::m_nPltType,              L"plt_type",           L"plt_type",           ValueKind::Int,     WriteRule::Always},
    {&PLT::m_nIdPlate,              L"id_plate",           L"id_plate",           ValueKind::Int,     WriteRule::Always},
};

const wchar_t* const CKelStbJointBracePLT::ElementName = L"KelStbJointBracePLT";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointBracePLT";
constexpr const wchar_t* kKind = L"BRACE_PLT";
}  // namespace

CKelStbJointBracePLT::CKelStbJointBracePLT(CKelStbManager* pManager) : CKelStbJointGussetCT(pManager) {}

CKelStbJointBracePLT::~CKelStbJointBracePLT() = default;

const wchar_t* CKelStbJointBracePLT::GetElementName() const { return ElementName; }

bool CKelStbJointBracePLT::Load(kel::XmlReader& reader) {
  // A name of its own is tried first, then the gusset CT joint's names, then the common ones.
  const KelStbAttributeHook base = [this](const std::wstring& name, const std::wstring& value) {
    LoadAttributeValue(name, value);
    return true;
  };
  m_bSetFillers = false;
  return LoadLeaf<PLT>(*this, kAttributes, reader, kClassName, L"Load", base);
}

bool CKelStbJointBracePLT::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!CKelStbJoint::Save(writer)) return false;
  if (!SaveAttributes<PLT>(writer, *this, kAttributes, kClassName)) return false;
  // The bt edge sizes wait for the end; the edge weight and grade are written always, whatever the kind holds.
  const auto isEdgeSize = [](const KelStbAttribute<GC>& row) {
    return IsRowOf(row, &PLT::m_dBtEdgeA) || IsRowOf(row, &PLT::m_dBtEdgeB) || IsRowOf(row, &PLT::m_dBtEdgeT);
  };
  const bool hasSplice = m_nIdPlateSpl >= 0;
  for (const KelStbAttribute<GC>& row : GC::kAttributes) {
    if (isEdgeSize(row)) continue;
    if (!hasSplice && (IsRowOf(row, &PLT::m_nIdPlateSpl) || IsRowOf(row, &PLT::m_dGusClear))) continue;
    if (!SaveAttributes<GC>(writer, *this, {&row, 1}, kClassName)) return false;
  }
  // The bt edge sizes it reads go back last, when set, so that a plate brace read from a file keeps them; the
  // fillers of Set are not written.
  if (m_bSetFillers) return SaveEnd(writer, *this, kClassName);
  for (const KelStbAttribute<GC>& row : GC::kAttributes)
    if (isEdgeSize(row) && !SaveAttributeAs<GC>(writer, *this, row, WriteRule::WhenSet, kClassName)) return false;
  return SaveEnd(writer, *this, kClassName);
}

bool CKelStbJointBracePLT::Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                               int idCoord, int idCoordNum, double weight, const wchar_t* szStrength, int idBolt,
                               int idBoltNum, double boltOffset, const double* pPos, double btCoverA,
                               double btCoverB, double btCoverT, double btWeight, double btEdgeWeight,
                               const wchar_t* szBtStrength, const wchar_t* szBtEdgeStrength, int pltType,
                               int idPlate, int idPlateSpl, double gusClear) {
  if (!CKelStbJointGussetCT::Set(id, szName, kKind, szAttachFace, thick, idCoord, idCoordNum, weight, szStrength,
                                 idBolt, idBoltNum, boltOffset, pPos, btCoverA, btCoverB, btCoverT, 0.0, 0.0, 0.0,
                                 btWeight, btEdgeWeight, szBtStrength, szBtEdgeStrength, idPlateSpl, gusClear))
    return false;
  m_nPltType = pltType;
  m_nIdPlate = idPlate;
  m_bSetFillers = true;
  return true;
}

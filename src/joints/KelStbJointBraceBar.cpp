// CKelStbJointBraceBar: the bar brace joint.
#include "joints/KelStbJointBraceBar.h"

#include "joints/KelStbPlateWeight.h"

using BB = CKelStbJointBraceBar;
using SS = CKelStbJointBraceSecSteel;

// The hg plate; the bar brace writes these after the section-steel attributes it keeps.
// field                            1.x name               2.0 name               type                write
const KelStbAttribute<BB> CKelStbJointBraceBar::kAttributes[] = {
    {&BB::m_dHgThick,               L"hg_thick",           L"hg_thick",           ValueKind::Double,  WriteRule::Always},
    {&BB::m_dHgLength,              L"hg_length",          L"hg_length",          ValueKind::Double,  WriteRule::Always},
    {&BB::m_dHgWidth,               L"hg_width",           L"hg_width",           ValueKind::Double,  WriteRule::Always},
    {&BB::m_dHgWeldLength,          L"hg_weld_length",     L"hg_weld_length",     ValueKind::Double,  WriteRule::Always},
    {&BB::m_dHgGusLength,           L"hg_gus_length",      L"hg_gus_length",      ValueKind::Double,  WriteRule::Always},
    {&BB::m_sHgStrength,            L"hg_strength",        L"hg_strength",        ValueKind::Text,    WriteRule::Always},
};

const wchar_t* const CKelStbJointBraceBar::ElementName = L"KelStbJointBraceBar";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointBraceBar";
constexpr const wchar_t* kKind = L"BRACE_BAR";
}  // namespace

CKelStbJointBraceBar::CKelStbJointBraceBar(CKelStbManager* pManager) : CKelStbJointBraceSecSteel(pManager) {}

CKelStbJointBraceBar::~CKelStbJointBraceBar() = default;

const wchar_t* CKelStbJointBraceBar::GetElementName() const { return ElementName; }

bool CKelStbJointBraceBar::Load(kel::XmlReader& reader) {
  // A name the hg plate does not know goes to the section-steel brace, which hands on to the common names.
  const KelStbAttributeHook base = [this](const std::wstring& name, const std::wstring& value) {
    LoadAttributeValue(name, value);
    return true;
  };
  m_bSetFillers = false;
  return LoadLeaf<BB>(*this, kAttributes, reader, kClassName, L"Load", base);
}

bool CKelStbJointBraceBar::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!CKelStbJoint::Save(writer)) return false;
  // Of the section-steel attributes a bar brace keeps only the plate, its grade and its bolt run.
  const auto isKept = [](const KelStbAttribute<SS>& row) {
    return IsRowOf(row, &BB::m_dThick) || IsRowOf(row, &BB::m_sStrength) || IsRowOf(row, &BB::m_nIdBolt) ||
           IsRowOf(row, &BB::m_nIdBoltNum) || IsRowOf(row, &BB::m_dBoltOffset);
  };
  for (const KelStbAttribute<SS>& row : CKelStbJointBraceSecSteel::kAttributes)
    if (isKept(row) && !SaveAttributes<SS>(writer, *this, {&row, 1}, kClassName)) return false;
  if (!SaveAttributes<BB>(writer, *this, kAttributes, kClassName)) return false;
  // The other section-steel attributes it reads go back last, so that a bar brace read from a file keeps them:
  // the angles and lengths when set, the splice plate and gus clear under the section-steel rule (a splice
  // plate id below 0 means none). A bar brace made by Set holds only fillers there and writes none of them.
  if (m_bSetFillers) return SaveEnd(writer, *this, kClassName);
  const bool hasSplice = m_nIdPlateSpl >= 0;
  for (const KelStbAttribute<SS>& row : CKelStbJointBraceSecSteel::kAttributes) {
    if (isKept(row)) continue;
    const bool isSplice = IsRowOf(row, &BB::m_nIdPlateSpl) || IsRowOf(row, &BB::m_dGusClear);
    if (isSplice && !hasSplice) continue;
    const bool written = isSplice ? SaveAttributes<SS>(writer, *this, {&row, 1}, kClassName)
                                  : SaveAttributeAs<SS>(writer, *this, row, WriteRule::WhenSet, kClassName);
    if (!written) return false;
  }
  return SaveEnd(writer, *this, kClassName);
}

bool CKelStbJointBraceBar::Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                               const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset, int idCoord,
                               int idCoordNum, double weight, double hgThick, double hgLength, double hgWidth,
                               double hgWeldLength, double hgGusLength, const wchar_t* szHgStrength) {
  if (!CKelStbJointBraceSecSteel::Set(id, szName, kKind, szAttachFace, thick, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                      szStrength, idBolt, idBoltNum, boltOffset, idCoord, idCoordNum, weight, -1,
                                      0.0))
    return false;
  m_dHgThick = hgThick;
  m_dHgLength = hgLength;
  m_dHgWidth = hgWidth;
  m_dHgWeldLength = hgWeldLength;
  m_dHgGusLength = hgGusLength;
  m_sHgStrength = szHgStrength ? szHgStrength : L"";
  m_bSetFillers = true;
  return true;
}

double CKelStbJointBraceBar::GetHgWeight() const { return GetWeightPL(m_dHgThick, m_dHgLength, m_dHgWidth); }

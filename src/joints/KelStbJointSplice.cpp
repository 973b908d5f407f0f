// CKelStbJointSplice: the splice joint.
#include "joints/KelStbJointSplice.h"

#include "joints/KelStbPlateWeight.h"

using S = CKelStbJointSplice;

// field                             1.x name                      2.0 name                      type                write
const KelStbAttribute<S> CKelStbJointSplice::kAttributes[] = {
    {&S::m_sFlangePlKind,            L"flange_pl_kind",            L"flange_pl_kind",            ValueKind::Text,    WriteRule::Always},
    {&S::m_dFlangePlT1,              L"flange_pl_t1",              L"flange_pl_t1",              ValueKind::Double,  WriteRule::Always},
    {&S::m_dFlangePlT2,              L"flange_pl_t2",              L"flange_pl_t2",              ValueKind::Double,  WriteRule::Always},
    {&S::m_dFlangePlW1,              L"flange_pl_w1",              L"flange_pl_w1",              ValueKind::Double,  WriteRule::Always},
    {&S::m_dFlangePlW2,              L"flange_pl_w2",              L"flange_pl_w2",              ValueKind::Double,  WriteRule::Always},
    {&S::m_dFlangePlL,               L"flange_pl_L",               L"flange_pl_L",               ValueKind::Double,  WriteRule::Always},
    {&S::m_nIdTopFlangeBolt,         L"id_top_flange_bolt",        L"id_top_flange_bolt",        ValueKind::Int,     WriteRule::Always},
    {&S::m_nIdTopFlangeBoltNum,      L"id_top_flange_bolt_num",    L"id_top_flange_bolt_num",    ValueKind::Int,     WriteRule::Always},
    {&S::m_nIdBottomFlangeBolt,      L"id_bottom_flange_bolt",     L"id_bottom_flange_bolt",     ValueKind::Int,     WriteRule::Always},
    {&S::m_nIdBottomFlangeBoltNum,   L"id_bottom_flange_bolt_num", L"id_bottom_flange_bolt_num", ValueKind::Int,     WriteRule::Always},
    {&S::m_dWebPlT,                  L"web_pl_t",                  L"web_pl_t",                  ValueKind::Double,  WriteRule::Always},
    {&S::m_dWebPlW,                  L"web_pl_w",                  L"web_pl_w",                  ValueKind::Double,  WriteRule::Always},
    {&S::m_dWebPlL,                  L"web_pl_L",                  L"web_pl_L",                  ValueKind::Double,  WriteRule::Always},
    {&S::m_nIdWebBolt,               L"id_web_bolt",               L"id_web_bolt",               ValueKind::Int,     WriteRule::Always},
    {&S::m_nIdWebBoltNum,            L"id_web_bolt_num",           L"id_web_bolt_num",           ValueKind::Int,     WriteRule::Always},
    {&S::m_sStrengthFlange,          L"strength_flange",           L"strength_flange",           ValueKind::Text,    WriteRule::Always},
    {&S::m_sStrengthWeb,             L"strength_web",              L"strength_web",              ValueKind::Text,    WriteRule::Always},
    {&S::m_dClearance,               L"clearance",                 L"clearance",                 ValueKind::Double,  WriteRule::Always},
};

// The element name is not the joint's kind: Set hands the kind "CG_SPL" to SetCommon separately,
// so changing one does not change the other.
const wchar_t* const CKelStbJointSplice::ElementName = L"KelStbJointSplice";

namespace {
// Used by Save only; LoadJoint is called without a class name.
constexpr const wchar_t* kClassName = L"CKelStbJointSplice";
}  // namespace

CKelStbJointSplice::CKelStbJointSplice(CKelStbManager* pManager) : CKelStbJoint(pManager) {}

CKelStbJointSplice::~CKelStbJointSplice() = default;

const wchar_t* CKelStbJointSplice::GetElementName() const { return ElementName; }

// The table lists the splice's own fields only. Id, name, kind and the other common values belong
// to the joint base, which is why the joint helpers are used here and not the plain element ones.
bool CKelStbJointSplice::Load(kel::XmlReader& reader) { return LoadJoint<S>(*this, kAttributes, reader); }

bool CKelStbJointSplice::Save(kel::XmlWriter& writer) {
  // Each row of the table has the rule Always, so no splice field is left out for being unset.
  // Fill the splice by Set or Load before saving it.
  return SaveJoint<S>(writer, *this, kAttributes, kClassName);
}

// The parameters after the attach face follow the order of kAttributes. Long runs of them share a
// type, so two swapped arguments, such as a width and a length, compile without complaint. Every
// splice field is overwritten, so a second call keeps nothing from the first.
bool CKelStbJointSplice::Set(int id, const wchar_t* szName, const wchar_t* szAttachFace,
                             const wchar_t* szFlangePlKind, double flangePlT1, double flangePlT2,
                             double flangePlW1, double flangePlW2, double flangePlL, int idTopFlangeBolt,
                             int idTopFlangeBoltNum, int idBottomFlangeBolt, int idBottomFlangeBoltNum,
                             double webPlT, double webPlW, double webPlL, int idWebBolt, int idWebBoltNum,
                             const wchar_t* szStrengthFlange, const wchar_t* szStrengthWeb, double clearance) {
  // A splice has no coordinate run and no stored weight of its own: those three are fixed.
  SetCommon(id, szName, L"CG_SPL", szAttachFace, -1, 0, 0.0);
  // Assigning a null pointer to a std::wstring is undefined behaviour, so a null text is replaced
  // by an empty one before the assignment. The two strengths below are guarded in the same way.
  m_sFlangePlKind = szFlangePlKind ? szFlangePlKind : L"";
  m_dFlangePlT1 = flangePlT1;
  m_dFlangePlT2 = flangePlT2;
  m_dFlangePlW1 = flangePlW1;
  m_dFlangePlW2 = flangePlW2;
  m_dFlangePlL = flangePlL;
  // The bolt ids and their numbers are stored as given, with no lookup, so an id that refers to
  // nothing is not noticed here. Top and bottom flange are independent of each other.
  m_nIdTopFlangeBolt = idTopFlangeBolt;
  m_nIdTopFlangeBoltNum = idTopFlangeBoltNum;
  m_nIdBottomFlangeBolt = idBottomFlangeBolt;
  m_nIdBottomFlangeBoltNum = idBottomFlangeBoltNum;
  m_dWebPlT = webPlT;
  m_dWebPlW = webPlW;
  m_dWebPlL = webPlL;
  m_nIdWebBolt = idWebBolt;
  m_nIdWebBoltNum = idWebBoltNum;
  m_sStrengthFlange = szStrengthFlange ? szStrengthFlange : L"";
  m_sStrengthWeb = szStrengthWeb ? szStrengthWeb : L"";
  m_dClearance = clearance;
  // Nothing above checks a value or can report a failure, so a true result says nothing about
  // whether the sizes make sense.
  return true;
}

double CKelStbJointSplice::GetFlangePl1Weight() const {
  // The length goes before the width here, although the fields and the parameters of Set have the
  // width first. With t1 12, w1 200 and L 410 the call is GetWeightPL(12, 410, 200). The value is
  // worked out anew on each call, so it follows the latest Set or Load.
  return GetWeightPL(m_dFlangePlT1, m_dFlangePlL, m_dFlangePlW1);
}

double CKelStbJointSplice::GetFlangePl2Weight() const {
  // The second flange plate has its own thickness and width but shares the one flange plate length
  // with the first, so a change of that length alters both weights.
  return GetWeightPL(m_dFlangePlT2, m_dFlangePlL, m_dFlangePlW2);
}

// As with the flange plates, no number of plates enters the call; a caller that needs a total must
// multiply and add for itself. The weight given to SetCommon stays 0.0 and does not include this
// value.
double CKelStbJointSplice::GetWebPlWeight() const { return GetWeightPL(m_dWebPlT, m_dWebPlL, m_dWebPlW); }

// CKelStbBeams: the beams list.
#include "members/KelStbBeams.h"

const KelStbMemberListNames CKelStbBeams::Names = {
    .className = L"CKelStbBeams",
    .list1x = L"StbBeams",
    .list20 = L"StbBeams",
    .child1x = CKelStbBeam::ElementName,
    .child20 = CKelStbBeam::ElementName,
    .writeEmptyIn20 = false,
};

CKelStbBeams::CKelStbBeams(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbBeams::~CKelStbBeams() = default;

int CKelStbBeams::AddBeam(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double dRotate,
                          int nIdSection, const wchar_t* szKindStructure, bool bIsFoundation,
                          double dOffset, double dLevel, double dOffsetStartX, double dOffsetStartY,
                          double dOffsetStartZ, double dOffsetEndX, double dOffsetEndY,
                          double dOffsetEndZ, double dThicknessExTop, double dThicknessExBottom,
                          double dThicknessExRight, double dThicknessExLeft,
                          const wchar_t* szConditionStart, const wchar_t* szConditionEnd,
                          double dHaunchStart, double dHaunchEnd, double dJointStart, double dJointEnd,
                          const wchar_t* szKindHaunchStart, const wchar_t* szKindHaunchEnd,
                          const wchar_t* szTypeHaunchH, const wchar_t* szTypeHaunchV,
                          const wchar_t* szKindJointStart, const wchar_t* szKindJointEnd,
                          const wchar_t* szSectionIOStart, const wchar_t* szSectionIOEnd,
                          int nJointIdStart, int nJointIdEnd, int nUserKey) {
  return AddItem(szName, nIdNodeStart, nIdNodeEnd, dRotate, nIdSection, szKindStructure, bIsFoundation,
                 dOffset, dLevel, dOffsetStartX, dOffsetStartY, dOffsetStartZ, dOffsetEndX, dOffsetEndY,
                 dOffsetEndZ, dThicknessExTop, dThicknessExBottom, dThicknessExRight, dThicknessExLeft,
                 szConditionStart, szConditionEnd, dHaunchStart, dHaunchEnd, dJointStart, dJointEnd,
                 szKindHaunchStart, szKindHaunchEnd, szTypeHaunchH, szTypeHaunchV, szKindJointStart,
                 szKindJointEnd, szSectionIOStart, szSectionIOEnd, nJointIdStart, nJointIdEnd, nUserKey);
}

CKelStbBeam* CKelStbBeams::FindBeamByUserKey(int nKey) const { return FindItemByUserKey(nKey); }

CKelStbBeam* CKelStbBeams::FindBeamAtPoint(const CKelGePoint3d& point) const {
  for (const std::unique_ptr<CKelStbBeam>& beam : m_items)
    if (beam->IsPointOnMember(point)) return beam.get();
  return nullptr;
}

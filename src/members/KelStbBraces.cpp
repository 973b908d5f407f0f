// CKelStbBraces: the braces list.
#include "members/KelStbBraces.h"

const KelStbMemberListNames CKelStbBraces::Names = {
    .className = L"CKelStbBraces",
    .list1x = L"StbBraces",
    .list20 = L"StbBraces",
    .child1x = CKelStbBrace::ElementName,
    .child20 = CKelStbBrace::ElementName,
    .writeEmptyIn20 = false,
};

CKelStbBraces::CKelStbBraces(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbBraces::~CKelStbBraces() = default;

int CKelStbBraces::AddBrace(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double dRotate,
                            int nIdSection, const wchar_t* szKindStructure, const wchar_t* szConditionStart,
                            const wchar_t* szConditionEnd, const wchar_t* szFutureBrace, double dJointStart,
                            double dJointEnd, const wchar_t* szKindJointStart, const wchar_t* szKindJointEnd,
                            double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ, double dOffsetEndX,
                            double dOffsetEndY, double dOffsetEndZ) {
  return AddItem(szName, nIdNodeStart, nIdNodeEnd, dRotate, nIdSection, szKindStructure, szConditionStart,
                 szConditionEnd, szFutureBrace, dJointStart, dJointEnd, szKindJointStart, szKindJointEnd,
                 dOffsetStartX, dOffsetStartY, dOffsetStartZ, dOffsetEndX, dOffsetEndY, dOffsetEndZ);
}

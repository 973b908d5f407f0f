// CKelStbPosts: the posts list.
#include "members/KelStbPosts.h"

const KelStbMemberListNames CKelStbPosts::Names = {
    .className = L"CKelStbPosts",
    .list1x = L"StbPosts",
    .list20 = L"StbPosts",
    .child1x = CKelStbPost::ElementName,
    .child20 = CKelStbPost::ElementName,
    .writeEmptyIn20 = false,
};

CKelStbPosts::CKelStbPosts(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbPosts::~CKelStbPosts() = default;

int CKelStbPosts::AddPost(const wchar_t* szName, int nIdNodeBottom, int nIdNodeTop, double dRotate,
                          int nIdSection, const wchar_t* szKindStructure, double dOffsetX, double dOffsetY,
                          double dOffsetBottomX, double dOffsetBottomY, double dOffsetBottomZ,
                          double dOffsetTopX, double dOffsetTopY, double dOffsetTopZ,
                          double dThicknessExStartX, double dThicknessExEndX, double dThicknessExStartY,
                          double dThicknessExEndY, const wchar_t* szConditionBottom,
                          const wchar_t* szConditionTop, double dJointTop, double dJointBottom,
                          const wchar_t* szKindJointTop, const wchar_t* szKindJointBottom, int nUserKey) {
  return AddItem(szName, nIdNodeBottom, nIdNodeTop, dRotate, nIdSection, szKindStructure, dOffsetX, dOffsetY,
                 dOffsetBottomX, dOffsetBottomY, dOffsetBottomZ, dOffsetTopX, dOffsetTopY, dOffsetTopZ,
                 dThicknessExStartX, dThicknessExEndX, dThicknessExStartY, dThicknessExEndY,
                 szConditionBottom, szConditionTop, dJointTop, dJointBottom, szKindJointTop,
                 szKindJointBottom, nUserKey);
}

CKelStbPost* CKelStbPosts::FindPostByUserKey(int nKey) const { return FindItemByUserKey(nKey); }

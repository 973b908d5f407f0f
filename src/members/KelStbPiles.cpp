// CKelStbPiles: the piles list.
#include "members/KelStbPiles.h"

// Sets up the shared member list for piles, with one set of element names for both versions, and
// adds piles from plain values.
const KelStbMemberListNames CKelStbPiles::Names = {
    .className = L"CKelStbPiles",
    .list1x = L"StbPiles",
    .list20 = L"StbPiles",
    .child1x = CKelStbPile::ElementName,
    .child20 = CKelStbPile::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbPiles::CKelStbPiles(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbPiles::~CKelStbPiles() = default;

int CKelStbPiles::AddPile(const wchar_t* szName, int nIdNode, int nIdSection, const wchar_t* szKindStructure,
                          double dOffsetX, double dOffsetY, double dLevelTop, double dLengthAll,
                          double dLengthHead, double dLengthFoot) {
  // The new id is not passed on: an AddItem result of 25 becomes 0, and only -1 comes back
  // unchanged.
  return AddItem(szName, nIdNode, nIdSection, szKindStructure, dOffsetX, dOffsetY, dLevelTop, dLengthAll,
                 dLengthHead, dLengthFoot) == -1 ? -1 : 0;
}

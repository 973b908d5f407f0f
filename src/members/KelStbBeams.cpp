// CKelStbBeams: the beams list.
#include "members/KelStbBeams.h"

// Both formats use the same names. ElementName is a constant pointer to a literal, set before any
// dynamic initialization, so it can be read here although another source file defines it.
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

CKelStbBeam* CKelStbBeams::FindBeamByUserKey(int nKey) const { return FindItemByUserKey(nKey); }

CKelStbBeam* CKelStbBeams::FindBeamAtPoint(const CKelGePoint3d& point) const {
  // Where beams overlap, the earlier one in the list wins.
  for (const std::unique_ptr<CKelStbBeam>& beam : m_items)
    if (beam->IsPointOnMember(point)) return beam.get();
  return nullptr;
}

// CKelStbMembers: the members StbMembers of the model: one owned list per kind of member and of connection
// detail, each created on first use, read in any order and written in a fixed one.
#pragma once

#include <cstdio>
#include <memory>
#include <set>

#include "core/KelStbElement.h"

class CKelStbColumns;
class CKelStbPosts;
class CKelStbGirders;
class CKelStbBeams;
class CKelStbBraces;
class CKelStbSlabs;
class CKelStbFootings;
class CKelStbStripFootings;
class CKelStbFoundationColumns;
class CKelStbPiles;
class CKelStbBases;
class CKelStbBolts;
class CKelStbJoints;
class CKelStbPanelzs;
class CKelStbPlatePoses;
class CKelStbPlates;
class CKelStbCoords;

class CKelStbMembers : public CKelStbElement {
public:
  explicit CKelStbMembers(CKelStbManager* pManager);
  // The lists are deleted in the order of the getters below.
  ~CKelStbMembers() override;

  // Each list element goes to its list (created when absent; the strip footings only in the version's
  // spelling); others are logged as "CKelStbMembers::Load 未対応の子要素[%s]\n" and skipped. A self-closing
  // element logs "CKelStbMembers::Load 空要素のため終了\n" and creates no list. False when a list fails to load.
  bool Load(kel::XmlReader& reader) override;
  // "StbMembers" with every existing list in the order of the getters (each list by its own rule for an
  // empty list).
  bool Save(kel::XmlWriter& writer) override;
  // "StbMembers" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The lists, each created empty on first use; never null, owned by the members.
  CKelStbColumns* GetColumns();
  CKelStbPosts* GetPosts();
  CKelStbGirders* GetGirders();
  CKelStbBeams* GetBeams();
  CKelStbBraces* GetBraces();
  CKelStbSlabs* GetSlabs();
  CKelStbFootings* GetFootings();
  CKelStbStripFootings* GetStripFootings();
  CKelStbFoundationColumns* GetFoundationColumns();
  CKelStbPiles* GetPiles();
  CKelStbBases* GetBases();
  CKelStbBolts* GetBolts();
  CKelStbJoints* GetJoints();
  CKelStbPanelzs* GetPanelzs();
  CKelStbPlatePoses* GetPlatePoses();
  CKelStbPlates* GetPlates();
  CKelStbCoords* GetCoords();

  // The node ids that every member of every list refers to.
  void CollectNodeIds(std::set<int>& ids) const override;
  // The rows of every existing list in the order of the getters; slabs have none.
  void Dump(std::FILE* file) const;

private:
  std::unique_ptr<CKelStbColumns> m_pColumns;
  std::unique_ptr<CKelStbPosts> m_pPosts;
  std::unique_ptr<CKelStbGirders> m_pGirders;
  std::unique_ptr<CKelStbBeams> m_pBeams;
  std::unique_ptr<CKelStbBraces> m_pBraces;
  std::unique_ptr<CKelStbSlabs> m_pSlabs;
  std::unique_ptr<CKelStbFootings> m_pFootings;
  std::unique_ptr<CKelStbStripFootings> m_pStripFootings;
  std::unique_ptr<CKelStbFoundationColumns> m_pFoundationColumns;
  std::unique_ptr<CKelStbPiles> m_pPiles;
  std::unique_ptr<CKelStbBases> m_pBases;
  std::unique_ptr<CKelStbBolts> m_pBolts;
  std::unique_ptr<CKelStbJoints> m_pJoints;
  std::unique_ptr<CKelStbPanelzs> m_pPanelzs;
  std::unique_ptr<CKelStbPlatePoses> m_pPlatePoses;
  std::unique_ptr<CKelStbPlates> m_pPlates;
  std::unique_ptr<CKelStbCoords> m_pCoords;
};

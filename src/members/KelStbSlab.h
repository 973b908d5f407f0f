// CKelStbSlab: one slab StbSlab: section, kind and load direction, its outline as a node id list, and its
// openings. Slabs come only from documents: they have no add, set, find or dump.
#pragma once

#include <cfloat>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbNodeidList.h"
#include "members/KelStbOpen.h"

class CKelStbSlab : public CKelStbIdElement {
public:
  explicit CKelStbSlab(CKelStbManager* pManager);
  ~CKelStbSlab() override;

  // The attributes, then the outline (the node id list in the version's spelling only, in 2.0 also the ids of
  // "StbNodeIdOrder", into the same list) and the openings. A word of StbNodeIdOrder that is no id (letters,
  // signs, beyond an int) is left out and logged "CKelStbSlab::Load StbNodeIdOrder 不正な節点ID[%s]を無視\n";
  // one without any word logs "CKelStbSlab::Load StbNodeIdOrder 節点IDがありません\n". A self-closing slab
  // logs "CKelStbSlab::Load 空要素のため終了\n" and loads. False without any attribute or when the outline or
  // an opening fails to load.
  bool Load(kel::XmlReader& reader) override;
  // The outline in the form it was read; a 2.0 slab that read no StbNodeIdList writes StbNodeIdOrder (nothing
  // for an outline without ids).
  bool Save(kel::XmlWriter& writer) override;
  // "StbSlab" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  const std::wstring& GetName() const { return m_sName; }
  int GetIdSection() const { return m_nIdSection; }
  const std::wstring& GetKindStructure() const { return m_sKindStructure; }
  const std::wstring& GetKindSlab() const { return m_sKindSlab; }
  double GetLevel() const { return m_dLevel; }
  double GetThicknessExUpper() const { return m_dThicknessExUpper; }
  double GetThicknessExBottom() const { return m_dThicknessExBottom; }
  const std::wstring& GetDirLoad() const { return m_sDirLoad; }
  double GetAngleLoad() const { return m_dAngleLoad; }
  // INT_MIN (not given), 0 (false) or 1 (true).
  int GetIsFoundation() const { return m_nIsFoundation; }
  // The outline; null until a document gives one. Owned by the slab.
  const CKelStbNodeidList* GetNodeidList() const { return m_pNodeidList.get(); }
  // The openings in document order; owned by the slab.
  const std::vector<std::unique_ptr<CKelStbOpen>>& GetOpens() const { return m_opens; }

  // The nodes of the outline.
  void CollectNodeIds(std::set<int>& ids) const override;

  static const KelStbAttribute<CKelStbSlab> kAttributes[];

private:
  void LoadNodeIdOrder(kel::XmlReader& reader);
  bool SaveNodeIdOrder(kel::XmlWriter& writer) const;

  std::wstring m_sName;
  int m_nIdSection = INT_MIN;
  std::wstring m_sKindStructure;
  std::wstring m_sKindSlab;
  double m_dLevel = DBL_MIN;
  double m_dThicknessExUpper = DBL_MIN;
  double m_dThicknessExBottom = DBL_MIN;
  std::wstring m_sDirLoad;
  double m_dAngleLoad = DBL_MIN;
  int m_nIsFoundation = INT_MIN;
  std::unique_ptr<CKelStbNodeidList> m_pNodeidList;
  bool m_bOutlineAsList = false;  // the outline was read as a node id list element, and is written back so
  std::vector<std::unique_ptr<CKelStbOpen>> m_opens;
};

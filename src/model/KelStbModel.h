// CKelStbModel: the element "StbModel", owner of the nodes, axes, stories, members, sections and joints.
#pragma once

#include <cstdio>
#include <memory>
#include <set>

#include "core/KelStbElement.h"

class CKelStbNodes;
class CKelStbAxes;
class CKelStbStories;
class CKelStbMembers;
class CKelStbJointsOrg;
class CKelStbSections;

class CKelStbModel : public CKelStbElement {
public:
  explicit CKelStbModel(CKelStbManager* pManager);
  ~CKelStbModel() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Children, each created by its getter on first use and owned by the model (added with their classes).
  CKelStbNodes* GetNodes();
  CKelStbAxes* GetAxes();
  CKelStbStories* GetStories();
  CKelStbMembers* GetMembers();
  CKelStbSections* GetSections();
  // The ST-Bridge 2.0 joint list: created only when the version code is 3; null otherwise (nothing created).
  CKelStbJointsOrg* GetJointsOrg();
  // Null until a getter or a Load created them.
  CKelStbNodes* FindNodes() const { return m_pNodes.get(); }
  CKelStbAxes* FindAxes() const { return m_pAxes.get(); }
  CKelStbStories* FindStories() const { return m_pStories.get(); }
  CKelStbMembers* FindMembers() const { return m_pMembers.get(); }
  CKelStbSections* FindSections() const { return m_pSections.get(); }
  CKelStbJointsOrg* FindJointsOrg() const { return m_pJointsOrg.get(); }

  // The node ids that the model's elements refer to (members and connection elements; not axes and stories).
  void CollectNodeIds(std::set<int>& ids) const override;
  // The rows of the nodes, axes and stories (then members and sections) that exist, in that order.
  void Dump(std::FILE* file) const;

private:
  std::unique_ptr<CKelStbNodes> m_pNodes;
  std::unique_ptr<CKelStbAxes> m_pAxes;
  std::unique_ptr<CKelStbStories> m_pStories;
  std::unique_ptr<CKelStbMembers> m_pMembers;
  std::unique_ptr<CKelStbSections> m_pSections;
  std::unique_ptr<CKelStbJointsOrg> m_pJointsOrg;
};

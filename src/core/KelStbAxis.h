// CKelStbAxis: the grid axis shared by the X, Y and parallel axes: id, name, distance, guid and its nodes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbManager.h"
#include "core/KelStbNodeidList.h"

class CKelStbAxis : public CKelStbIdElement {
public:
  explicit CKelStbAxis(CKelStbManager* pManager);
  ~CKelStbAxis() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  virtual double GetDistance() const { return m_dDistance; }

  // Id and distance as given; the ids appended to the node id list (created when absent); the name only when
  // not null. Always true.
  bool Set(int id, double distance, const std::vector<int>& ids, const wchar_t* name);
  // Appends a new axis of class A (an X, Y or parallel axis) with the manager's next id, set with the values;
  // returns the id, or -1 when the manager has no id left.
  template <class A>
  static int AddTo(std::vector<std::unique_ptr<A>>& list, CKelStbManager* pManager, double distance,
                   const std::vector<int>& ids, const wchar_t* name) {
    const int id = pManager->NextId();
    if (id < 0) return -1;
    auto axis = std::make_unique<A>(pManager);
    axis->Set(id, distance, ids, name);
    list.push_back(std::move(axis));
    return id;
  }
  // Removes every occurrence of the ids from the node id list, when the axis has one.
  void RemoveNode(const std::vector<int>& ids);

  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetGuid() const { return m_sGuid; }
  // Null when the axis has no node id list; owned by the axis.
  CKelStbNodeidList* GetNodeidList() const { return m_pNodeidList.get(); }

  // The axis's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbAxis> kAttributes[];

private:
  std::wstring m_sName;
  double m_dDistance = DBL_MIN;
  std::wstring m_sGuid;
  std::unique_ptr<CKelStbNodeidList> m_pNodeidList;
};

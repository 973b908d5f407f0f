// CKelStbPolarAxis: what the axes of the 2.0 arc and radial groups share: id, guid, name and the nodes on the
// axis, read, written and dumped through the axis class's table (which adds its radius or angle).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbNodeidList.h"
#include "core/KelStbTableRows.h"

// Axis is the axis class (it holds the table and the element name).
template <class Axis>
class CKelStbPolarAxis : public CKelStbIdElement {
public:
  explicit CKelStbPolarAxis(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

  const wchar_t* GetElementName() const override { return Axis::ElementName; }

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  // Null when the axis has no node id list; owned by the axis.
  CKelStbNodeidList* GetNodeidList() const { return m_pNodeidList.get(); }

protected:
  // An axis without any attribute fails; its only child is the node id list of the version (created when
  // absent, loaded into), anything else is logged and skipped, other nodes are logged "type =%d value =%s\n".
  bool LoadAxis(kel::XmlReader& reader, KelStbAttributeTable<Axis> table, const wchar_t* className) {
    return LoadContainerWithAttributes<Axis>(
        Self(), table, reader, className,
        [this](const std::wstring& name, kel::XmlReader& r) {
          if (!IsSameName(name, CKelStbNodeidList::ElementNameFor(m_pManager))) return ChildResult::Unknown;
          return LoadOwnedChild(m_pNodeidList, m_pManager, r);
        },
        L"Load", nullptr, kNodeMessageSpaced);
  }
  // The attributes, then the node id list when there is one.
  bool SaveAxis(kel::XmlWriter& writer, KelStbAttributeTable<Axis> table, const wchar_t* className) const {
    return SaveElement<Axis>(writer, Self(), table, className, [this](kel::XmlWriter& w) {
      return !m_pNodeidList || m_pNodeidList->Save(w);
    });
  }
  // The header row and value row of the attributes, with the node ids ("節点IDリスト") last.
  void DumpAxis(std::FILE* file, KelStbAttributeTable<Axis> table) const {
    WriteTableRows<Axis>(file, Self(), table, L"節点IDリスト",
                         m_pNodeidList ? m_pNodeidList->ToString() : std::wstring());
  }

  std::wstring m_sGuid;
  std::wstring m_sName;
  std::unique_ptr<CKelStbNodeidList> m_pNodeidList;

private:
  Axis& Self() { return static_cast<Axis&>(*this); }
  const Axis& Self() const { return static_cast<const Axis&>(*this); }
};

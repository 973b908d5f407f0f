// CKelStbAxisGroup: what the three 2.0 axis groups (parallel, arc, radial) share: a group name and an origin,
// attributes read and written through the group's table, its axes of one class as children, and its dump rows.
#pragma once

#include <cfloat>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbTableRows.h"

// Group is the group class (it holds the table and the element name), Axis the class of its axes.
template <class Group, class Axis>
class CKelStbAxisGroup : public CKelStbElement {
public:
  explicit CKelStbAxisGroup(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  const wchar_t* GetElementName() const override { return Group::ElementName; }

  const std::wstring& GetGroupName() const { return m_sGroupName; }
  double GetX() const { return m_X; }
  double GetY() const { return m_Y; }
  // The axes in order; owned by the group.
  const std::vector<std::unique_ptr<Axis>>& GetAxes() const { return m_axes; }

protected:
  // A group without any attribute fails; its axis elements are read and appended (a failing one fails the
  // group), any other element is logged and skipped, other nodes are logged "type =%d value =%s\n".
  bool LoadGroup(kel::XmlReader& reader, KelStbAttributeTable<Group> table, const wchar_t* className) {
    return LoadContainerWithAttributes<Group>(
        Self(), table, reader, className,
        [this](const std::wstring& name, kel::XmlReader& r) {
          if (IsSameName(name, Axis::ElementName)) return LoadListChild(m_axes, m_pManager, r);
          return ChildResult::Unknown;
        },
        L"Load", nullptr, kNodeMessageSpaced);
  }
  // The group's attributes, then every axis.
  bool SaveGroup(kel::XmlWriter& writer, KelStbAttributeTable<Group> table, const wchar_t* className) const {
    return SaveElement<Group>(writer, Self(), table, className,
                              [this](kel::XmlWriter& w) { return SaveList(w, m_axes); });
  }
  // The rows of every axis, then the group's header row and value row.
  void DumpGroup(std::FILE* file, KelStbAttributeTable<Group> table) const {
    for (const std::unique_ptr<Axis>& axis : m_axes) axis->Dump(file);
    WriteTableRows<Group>(file, Self(), table);
  }

  std::wstring m_sGroupName;
  double m_X = DBL_MIN;
  double m_Y = DBL_MIN;
  std::vector<std::unique_ptr<Axis>> m_axes;

private:
  Group& Self() { return static_cast<Group&>(*this); }
  const Group& Self() const { return static_cast<const Group&>(*this); }
};

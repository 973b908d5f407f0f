// CKelStbJoint: the base of every joint kind: the seven common attributes and the one way kinds read and write.
#pragma once

#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbXml.h"

class CKelStbJoint : public CKelStbIdElement {
public:
  explicit CKelStbJoint(CKelStbManager* pManager);
  ~CKelStbJoint() override;

  // Reads the one attribute the reader stands on into the common fields; a name they do not know is logged
  // as "CKelStbJoint::Load 未対応の属性[%s]\n" and ignored. False only when the name or value cannot be read.
  // Kinds override it with the reading of the whole element.
  bool Load(kel::XmlReader& reader) override;
  // Writes the common attributes, every one always (no start or end tag). False at the first failing write,
  // logged as "CKelStbJoint::Save 属性[%s]の書き込みに失敗\n". Kinds override it and call this one.
  bool Save(kel::XmlWriter& writer) override;
  // The hook of the joint list's text dump; every kind writes nothing.
  virtual void Dump(std::FILE* file) const = 0;

  // Stores all seven (a null text gives an empty one). True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, int idCoord,
           int idCoordNum, double weight);

  const std::wstring& GetName() const { return m_sName; }
  // The kind code as set or read ("CG_SPL", "CG_GUS1P", ...); never checked against the class.
  const std::wstring& GetKind() const { return m_sKind; }
  const std::wstring& GetAttachFace() const { return m_sAttachFace; }
  // The run of coordinates: first id and count. INT_MIN until given.
  int GetIdCoord() const { return m_nIdCoord; }
  int GetIdCoordNum() const { return m_nIdCoordNum; }
  // A stored weight, never computed; DBL_MIN until given.
  double GetWeight() const { return m_dWeight; }

  static const KelStbAttribute<CKelStbJoint> kCommonAttributes[];

protected:
  // Stores the common fields as a kind's Set does (a null text gives an empty one).
  void SetCommon(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, int idCoord,
                 int idCoordNum, double weight);

  // The common attributes for a name a kind does not know; a name unknown here too is logged and ignored.
  void LoadCommonAttribute(const std::wstring& name, const std::wstring& value);

  // Stores the value into the field of the first row of the kind's table whose name matches, ignoring case.
  // False when the table does not know the name.
  template <class T>
  static bool StoreAttribute(T& joint, KelStbAttributeTable<T> table, const std::wstring& name,
                             const std::wstring& value);

  // The whole joint element the reader stands on: each attribute by the kind's table first, then by the
  // common names; then the rest of the element is skipped. False without attributes or when one cannot be read.
  template <class T>
  static bool LoadJoint(T& joint, KelStbAttributeTable<T> table, kel::XmlReader& reader);

  // Start tag, the common attributes, the kind's rows in table order (only those `writes` accepts, when
  // given), end tag. The kind's messages name className; a failing common write logs only its own message.
  template <class T>
  static bool SaveJoint(kel::XmlWriter& writer, T& joint, KelStbAttributeTable<T> table, const wchar_t* className,
                        const std::function<bool(const KelStbAttribute<T>&)>& writes = nullptr);

  // Writes the row's attribute under another rule than its own (band: the half width for OutsideBand): for data
  // a kind reads but its own rules never write, so that a joint read from a file keeps it on saving.
  template <class T>
  static bool SaveAttributeAs(kel::XmlWriter& writer, T& joint, KelStbAttribute<T> row, WriteRule rule,
                              const wchar_t* className, double band = 0.0) {
    row.write = rule;
    row.band = band;
    return SaveAttributes<T>(writer, joint, {&row, 1}, className);
  }

  // Whether the row reads and writes that member (for kinds whose Save writes some rows only under a rule).
  template <class T, class M>
  static bool IsRowOf(const KelStbAttribute<T>& row, M T::*member) {
    return row.field.m_field == KelStbField<T>(member).m_field;
  }

  std::wstring m_sName;
  std::wstring m_sKind;
  std::wstring m_sAttachFace;
  int m_nIdCoord = INT_MIN;
  int m_nIdCoordNum = INT_MIN;
  double m_dWeight = DBL_MIN;
};

template <class T>
bool CKelStbJoint::StoreAttribute(T& joint, KelStbAttributeTable<T> table, const std::wstring& name,
                                  const std::wstring& value) {
  const int version = kel::engine::VersionOf(joint.GetManager());
  for (const KelStbAttribute<T>& row : table) {
    const wchar_t* rowName = kel::engine::NameFor(row.name1x, row.name20, version);
    if (!rowName || !IsSameName(name, rowName)) continue;
    kel::engine::StoreValue(kel::engine::SlotOf(joint, row.field), row.kind, value, version);
    return true;
  }
  return false;
}

template <class T>
bool CKelStbJoint::LoadJoint(T& joint, KelStbAttributeTable<T> table, kel::XmlReader& reader) {
  // Every name the kind does not know goes to the common attributes, which log what they do not know either.
  const KelStbAttributeHook common = [&joint](const std::wstring& name, const std::wstring& value) {
    joint.LoadCommonAttribute(name, value);
    return true;
  };
  return LoadLeaf<T>(joint, table, reader, L"CKelStbJoint", L"Load", common);
}

template <class T>
bool CKelStbJoint::SaveJoint(kel::XmlWriter& writer, T& joint, KelStbAttributeTable<T> table,
                             const wchar_t* className,
                             const std::function<bool(const KelStbAttribute<T>&)>& writes) {
  if (!SaveStart(writer, joint, className)) return false;
  if (!joint.CKelStbJoint::Save(writer)) return false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (writes && !writes(table[i])) continue;
    if (!SaveAttributes<T>(writer, joint, table.subspan(i, 1), className)) return false;
  }
  return SaveEnd(writer, joint, className);
}

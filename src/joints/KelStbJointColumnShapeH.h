// CKelStbJointColumnShapeH: the H joint shape StbJointColumnShapeH of a column: a named splice design with its
// common part, flange splice and web splice.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "joints/KelStbJointShapeH.h"
#include "joints/KelStbJointShapeHFlange.h"
#include "joints/KelStbJointShapeHWeb.h"

class CKelStbJointColumnShapeH : public CKelStbIdElement {
public:
  explicit CKelStbJointColumnShapeH(CKelStbManager* pManager);
  // Deletes the parts in slot order.
  ~CKelStbJointColumnShapeH() override;

  bool Load(kel::XmlReader& reader) override;
  // "id" always (an unset id gives -2147483648), "joint_name" and "joint_mark" always
  // (also empty), then the parts that exist in slot order.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The id, the record's joint name and mark, and the parts (see kel::joints::SetShapeHParts). True.
  bool Set(int id, const stStbJointShapeH& record);

  // The part of the slot, created when absent and bCreate is set; null otherwise. Owned by the joint shape.
  CKelStbJointShapeH* GetShapeH(bool bCreate);
  CKelStbJointShapeHFlange* GetShapeHFlange(bool bCreate);
  CKelStbJointShapeHWeb* GetShapeHWeb(bool bCreate);

  const std::wstring& GetJointName() const { return m_sJointName; }
  const std::wstring& GetJointMark() const { return m_sJointMark; }

  // The parts' rows in slot order, then the joint shape's own header and value rows.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbJointColumnShapeH> kAttributes[];

private:
  template <class Self>
  static auto Slots(Self& self) {
    return std::tie(self.m_pShapeH, self.m_pShapeHFlange, self.m_pShapeHWeb);
  }

  std::wstring m_sJointName;
  std::wstring m_sJointMark;
  std::unique_ptr<CKelStbJointShapeH> m_pShapeH;
  std::unique_ptr<CKelStbJointShapeHFlange> m_pShapeHFlange;
  std::unique_ptr<CKelStbJointShapeHWeb> m_pShapeHWeb;
};

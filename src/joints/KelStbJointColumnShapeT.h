// CKelStbJointColumnShapeT: the T joint shape StbJointColumnShapeT of a column: a named splice design with
// its common part and the flange and web splices of the H and the T member.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "joints/KelStbJointShapeT.h"
#include "joints/KelStbJointShapeTFlangeH.h"
#include "joints/KelStbJointShapeTWebHLong.h"
#include "joints/KelStbJointShapeTWebHShort.h"
#include "joints/KelStbJointShapeTFlangeT.h"
#include "joints/KelStbJointShapeTWebT.h"

class CKelStbJointColumnShapeT : public CKelStbIdElement {
public:
  explicit CKelStbJointColumnShapeT(CKelStbManager* pManager);
  // Deletes the parts in slot order.
  ~CKelStbJointColumnShapeT() override;

  bool Load(kel::XmlReader& reader) override;
  // "id" always (an unset id gives -2147483648), "joint_name" and "joint_mark" always
  // (also empty), then the parts that exist in slot order.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The part of the slot, created when absent and bCreate is set; null otherwise. Owned by the joint shape.
  CKelStbJointShapeT* GetShapeT(bool bCreate);
  CKelStbJointShapeTFlangeH* GetShapeTFlangeH(bool bCreate);
  CKelStbJointShapeTWebHLong* GetShapeTWebHLong(bool bCreate);
  CKelStbJointShapeTWebHShort* GetShapeTWebHShort(bool bCreate);
  CKelStbJointShapeTFlangeT* GetShapeTFlangeT(bool bCreate);
  CKelStbJointShapeTWebT* GetShapeTWebT(bool bCreate);

  const std::wstring& GetJointName() const { return m_sJointName; }
  const std::wstring& GetJointMark() const { return m_sJointMark; }

  // The parts' rows in slot order, then the joint shape's own header and value rows.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbJointColumnShapeT> kAttributes[];

private:
  template <class Self>
  static auto Slots(Self& self) {
    return std::tie(self.m_pShapeT, self.m_pShapeTFlangeH, self.m_pShapeTWebHLong, self.m_pShapeTWebHShort,
                    self.m_pShapeTFlangeT, self.m_pShapeTWebT);
  }

  std::wstring m_sJointName;
  std::wstring m_sJointMark;
  std::unique_ptr<CKelStbJointShapeT> m_pShapeT;
  std::unique_ptr<CKelStbJointShapeTFlangeH> m_pShapeTFlangeH;
  std::unique_ptr<CKelStbJointShapeTWebHLong> m_pShapeTWebHLong;
  std::unique_ptr<CKelStbJointShapeTWebHShort> m_pShapeTWebHShort;
  std::unique_ptr<CKelStbJointShapeTFlangeT> m_pShapeTFlangeT;
  std::unique_ptr<CKelStbJointShapeTWebT> m_pShapeTWebT;
};

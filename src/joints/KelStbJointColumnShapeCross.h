// CKelStbJointColumnShapeCross: the cross joint shape StbJointColumnShapeCross of a column: a named splice
// design with its common part and the flange and web splices of the X and the Y direction.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "joints/KelStbJointShapeCross.h"
#include "joints/KelStbJointShapeCrossXFlange.h"
#include "joints/KelStbJointShapeCrossXWebLong.h"
#include "joints/KelStbJointShapeCrossXWebShort.h"
#include "joints/KelStbJointShapeCrossYFlange.h"
#include "joints/KelStbJointShapeCrossYWebLong.h"
#include "joints/KelStbJointShapeCrossYWebShort.h"

class CKelStbJointColumnShapeCross : public CKelStbIdElement {
public:
  explicit CKelStbJointColumnShapeCross(CKelStbManager* pManager);
  // Deletes the parts in slot order.
  ~CKelStbJointColumnShapeCross() override;

  bool Load(kel::XmlReader& reader) override;
  // "id" always (an unset id gives -2147483648), "joint_name" and "joint_mark" always
  // (also empty), then the parts that exist in slot order.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The part of the slot, created when absent and bCreate is set; null otherwise. Owned by the joint shape.
  CKelStbJointShapeCross* GetShapeCross(bool bCreate);
  CKelStbJointShapeCrossXFlange* GetShapeCrossXFlange(bool bCreate);
  CKelStbJointShapeCrossXWebLong* GetShapeCrossXWebLong(bool bCreate);
  CKelStbJointShapeCrossXWebShort* GetShapeCrossXWebShort(bool bCreate);
  CKelStbJointShapeCrossYFlange* GetShapeCrossYFlange(bool bCreate);
  CKelStbJointShapeCrossYWebLong* GetShapeCrossYWebLong(bool bCreate);
  CKelStbJointShapeCrossYWebShort* GetShapeCrossYWebShort(bool bCreate);

  const std::wstring& GetJointName() const { return m_sJointName; }
  const std::wstring& GetJointMark() const { return m_sJointMark; }

  // The parts' rows in slot order, then the joint shape's own header and value rows.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbJointColumnShapeCross> kAttributes[];

private:
  template <class Self>
  static auto Slots(Self& self) {
    return std::tie(self.m_pShapeCross, self.m_pShapeCrossXFlange, self.m_pShapeCrossXWebLong,
                    self.m_pShapeCrossXWebShort, self.m_pShapeCrossYFlange, self.m_pShapeCrossYWebLong,
                    self.m_pShapeCrossYWebShort);
  }

  std::wstring m_sJointName;
  std::wstring m_sJointMark;
  std::unique_ptr<CKelStbJointShapeCross> m_pShapeCross;
  std::unique_ptr<CKelStbJointShapeCrossXFlange> m_pShapeCrossXFlange;
  std::unique_ptr<CKelStbJointShapeCrossXWebLong> m_pShapeCrossXWebLong;
  std::unique_ptr<CKelStbJointShapeCrossXWebShort> m_pShapeCrossXWebShort;
  std::unique_ptr<CKelStbJointShapeCrossYFlange> m_pShapeCrossYFlange;
  std::unique_ptr<CKelStbJointShapeCrossYWebLong> m_pShapeCrossYWebLong;
  std::unique_ptr<CKelStbJointShapeCrossYWebShort> m_pShapeCrossYWebShort;
};

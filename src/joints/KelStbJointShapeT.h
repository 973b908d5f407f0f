// CKelStbJointShapeT: the common part StbJointShapeT of a T joint shape: the common part with one offset.
#pragma once

#include <cstdio>

#include "joints/KelStbJointShapeH.h"

class CKelStbJointShapeT : public CKelStbJointShapeH {
public:
  explicit CKelStbJointShapeT(CKelStbManager* pManager);
  ~CKelStbJointShapeT() override;

  bool Load(kel::XmlReader& reader) override;
  // The offset only when it lies outside -0.0001..0.0001.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // 0.0 until read.
  double GetOffsetT() const { return m_dOffsetT; }

  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbJointShapeT> kAttributes[];

private:
  double m_dOffsetT = 0.0;
};

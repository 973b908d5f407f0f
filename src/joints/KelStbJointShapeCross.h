// CKelStbJointShapeCross: the common part StbJointShapeCross of a cross joint shape: the common part with two
// offsets.
#pragma once

#include <cstdio>

#include "joints/KelStbJointShapeH.h"

class CKelStbJointShapeCross : public CKelStbJointShapeH {
public:
  explicit CKelStbJointShapeCross(CKelStbManager* pManager);
  ~CKelStbJointShapeCross() override;

  bool Load(kel::XmlReader& reader) override;
  // The offsets only when they lie outside -0.0001..0.0001.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // 0.0 until read.
  double GetOffsetHY() const { return m_dOffsetHY; }
  double GetOffsetHX() const { return m_dOffsetHX; }

  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbJointShapeCross> kAttributes[];

private:
  double m_dOffsetHY = 0.0;
  double m_dOffsetHX = 0.0;
};

// CKelStbJointShapeH: the common part StbJointShapeH of a joint shape (strengths, bolt name, clearance), and
// the record stStbJointShapeH from which an H joint shape and its parts are filled.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

// The values of one H joint shape: the joint shape's names, its common part, flange splice and web splice.
struct stStbJointShapeH {
  std::wstring jointName;
  std::wstring jointMark;
  std::wstring strengthPlate;
  std::wstring strengthBolt;
  int boltDiameter = INT_MIN;   // gives the bolt name "M" followed by the diameter ("M-2147483648" when unset)
  double clearance = DBL_MIN;
  bool hasFlange = false;       // whether the joint shape gets a flange splice
  bool isZigzag = false;
  int nf = INT_MIN;
  int mf = INT_MIN;
  double flangeG1 = DBL_MIN;
  double flangeG2 = DBL_MIN;
  double flangePitch = DBL_MIN;
  double flangeE1 = DBL_MIN;
  double flangeE2 = DBL_MIN;
  double outsideThickness = DBL_MIN;
  double outsideWidth = DBL_MIN;
  double outsideLength = DBL_MIN;
  int nw = INT_MIN;
  int mw = INT_MIN;
  double pitchDepth = DBL_MIN;
  double webPitch = DBL_MIN;
  double webE1 = DBL_MIN;
  double webE2 = DBL_MIN;
  double plateThickness = DBL_MIN;
  double plateWidth = DBL_MIN;
  double plateLength = DBL_MIN;
  double insideThickness = DBL_MIN;
  double insideWidth = DBL_MIN;
  double insideLength = DBL_MIN;   // near zero: the flange splice gets no inside plates
};

class CKelStbJointShapeH : public CKelStbElement {
public:
  explicit CKelStbJointShapeH(CKelStbManager* pManager);
  ~CKelStbJointShapeH() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The strengths, the bolt name "M<diameter>" and the clearance (unset too) from the record; the offsets
  // of the cross and T parts are not touched. True.
  bool SetFromStruct(const stStbJointShapeH& record);

  const std::wstring& GetStrengthPlate() const { return m_sStrengthPlate; }
  const std::wstring& GetStrengthBolt() const { return m_sStrengthBolt; }
  const std::wstring& GetNameBolt() const { return m_sNameBolt; }
  // 10.0 until read or set.
  double GetClearance() const { return m_dClearance; }

  // The part's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbJointShapeH> kAttributes[];

protected:
  std::wstring m_sStrengthPlate;
  std::wstring m_sStrengthBolt;
  std::wstring m_sNameBolt;
  double m_dClearance = 10.0;
};

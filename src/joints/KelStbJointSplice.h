// CKelStbJointSplice: the splice joint KelStbJointSplice (kind "CG_SPL"): flange and web plates bolted on.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "joints/KelStbJoint.h"

// Holds the plate sizes, bolt references and strengths of a bolted splice and works out plate
// weights from them. The fields are filled either by Load, through the attribute table, or by Set,
// which also fixes the common joint values; Save writes them back through the same table. The
// getters and weight methods only read the current fields, so one of the two must have run before
// their results mean anything. References to bolts are plain numbers, not pointers, and the splice
// owns nothing but its texts.
class CKelStbJointSplice : public CKelStbJoint {
public:
  explicit CKelStbJointSplice(CKelStbManager* pManager);
  ~CKelStbJointSplice() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointSplice" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }

  // Stores id, name and attach_face and every splice field (a null text gives an empty one); the kind becomes
  // "CG_SPL", id_coord -1, id_coord_num 0 and weight 0.0. True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, const wchar_t* szFlangePlKind,
           double flangePlT1, double flangePlT2, double flangePlW1, double flangePlW2, double flangePlL,
           int idTopFlangeBolt, int idTopFlangeBoltNum, int idBottomFlangeBolt, int idBottomFlangeBoltNum,
           double webPlT, double webPlW, double webPlL, int idWebBolt, int idWebBoltNum,
           const wchar_t* szStrengthFlange, const wchar_t* szStrengthWeb, double clearance);

  // INT_MIN or DBL_MIN until given.
  const std::wstring& GetFlangePlKind() const { return m_sFlangePlKind; }
  double GetFlangePlT1() const { return m_dFlangePlT1; }
  double GetFlangePlT2() const { return m_dFlangePlT2; }
  double GetFlangePlW1() const { return m_dFlangePlW1; }
  double GetFlangePlW2() const { return m_dFlangePlW2; }
  double GetFlangePlL() const { return m_dFlangePlL; }
  int GetIdTopFlangeBolt() const { return m_nIdTopFlangeBolt; }
  int GetIdTopFlangeBoltNum() const { return m_nIdTopFlangeBoltNum; }
  int GetIdBottomFlangeBolt() const { return m_nIdBottomFlangeBolt; }
  int GetIdBottomFlangeBoltNum() const { return m_nIdBottomFlangeBoltNum; }
  double GetWebPlT() const { return m_dWebPlT; }
  double GetWebPlW() const { return m_dWebPlW; }
  double GetWebPlL() const { return m_dWebPlL; }
  int GetIdWebBolt() const { return m_nIdWebBolt; }
  int GetIdWebBoltNum() const { return m_nIdWebBoltNum; }
  // The getter's name ends in Pl, but the field and the attribute "strength_flange" do not. The
  // reference is to the member itself, so it shows later changes and must not outlive the splice.
  const std::wstring& GetStrengthFlangePl() const { return m_sStrengthFlange; }
  const std::wstring& GetStrengthWebPl() const { return m_sStrengthWeb; }
  double GetClearance() const { return m_dClearance; }

  // Plate weights by GetWeightPL (thickness, length, width).
  double GetFlangePl1Weight() const;
  double GetFlangePl2Weight() const;
  double GetWebPlWeight() const;

  // Its rows point to private members, which works because the table is itself a member of the
  // class.
  static const KelStbAttribute<CKelStbJointSplice> kAttributes[];

private:
  std::wstring m_sFlangePlKind;
  // DBL_MIN is the smallest positive normal double, so a test for a negative value does not find
  // an unset size; compare with DBL_MIN itself.
  double m_dFlangePlT1 = DBL_MIN;
  double m_dFlangePlT2 = DBL_MIN;
  double m_dFlangePlW1 = DBL_MIN;
  double m_dFlangePlW2 = DBL_MIN;
  // One length for both flange plates; there is no second field to go with t2 and w2.
  double m_dFlangePlL = DBL_MIN;
  // Unset is INT_MIN, not 0 or -1, so those two values count as given.
  int m_nIdTopFlangeBolt = INT_MIN;
  int m_nIdTopFlangeBoltNum = INT_MIN;
  int m_nIdBottomFlangeBolt = INT_MIN;
  int m_nIdBottomFlangeBoltNum = INT_MIN;
  double m_dWebPlT = DBL_MIN;
  double m_dWebPlW = DBL_MIN;
  double m_dWebPlL = DBL_MIN;
  int m_nIdWebBolt = INT_MIN;
  int m_nIdWebBoltNum = INT_MIN;
  std::wstring m_sStrengthFlange;
  std::wstring m_sStrengthWeb;
  // Starts unset, unlike the clearance of the H and T common parts, which starts at 10.0.
  double m_dClearance = DBL_MIN;
};

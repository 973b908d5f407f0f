// CKelStbJointBracePLT: the brace joint KelStbJointBracePLT (kind "BRACE_PLT"): a gusset CT joint with a
// plate type and a plate reference.
#pragma once

#include <climits>
#include <cstdio>

#include "joints/KelStbJointGussetCT.h"

class CKelStbJointBracePLT : public CKelStbJointGussetCT {
public:
  explicit CKelStbJointBracePLT(CKelStbManager* pManager);
  ~CKelStbJointBracePLT() override;

  // plt_type and id_plate first, then every attribute of the gusset CT joint, then the common ones.
  bool Load(kel::XmlReader& reader) override;
  // The common attributes, plt_type, id_plate, then the gusset CT attributes but bt_edge_A, bt_edge_B and
  // bt_edge_t (bt_edge_weight and bt_edge_strength whatever the kind); id_plate_spl and gus_clear only when
  // id_plate_spl is 0 or more.
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointBracePLT" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }

  // INT_MIN until given.
  int GetType() const { return m_nPltType; }
  // The plate; -1 after construction.
  int GetIdPlate() const { return m_nIdPlate; }

  // The gusset CT form with kind "BRACE_PLT" and 0.0 in bt_edge_A, bt_edge_B and bt_edge_t, then plt_type and
  // id_plate. pPos: three doubles X, Y, Z (null keeps the position). True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick, int idCoord, int idCoordNum,
           double weight, const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset,
           const double* pPos, double btCoverA, double btCoverB, double btCoverT, double btWeight,
           double btEdgeWeight, const wchar_t* szBtStrength, const wchar_t* szBtEdgeStrength, int pltType,
           int idPlate, int idPlateSpl, double gusClear);

  static const KelStbAttribute<CKelStbJointBracePLT> kAttributes[];

private:
  int m_nPltType = INT_MIN;
  int m_nIdPlate = -1;
  // True while the bt edge sizes hold the fillers of Set rather than values read: those are not written.
  bool m_bSetFillers = false;
};

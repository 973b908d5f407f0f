// CKelStbJoints: the joint list KelStbJoints of the members: joints of every kind, mixed, in document order,
// then in the order of addition.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "core/KelStbElement.h"

class CKelStbJoint;

class CKelStbJoints : public CKelStbElement {
public:
  explicit CKelStbJoints(CKelStbManager* pManager);
  // The joints are deleted in list order.
  ~CKelStbJoints() override;

  // Appends the joints read to those the list holds; each child element creates the joint class of its name
  // (ignoring case). A self-closing element logs "CKelStbJoints::Load 空要素のため終了\n"; an unknown child is
  // logged and skipped with its subtree. False when a joint fails to load (it is not kept; those before stay).
  bool Load(kel::XmlReader& reader) override;
  // "KelStbJoints" with every joint in list order (an empty list writes the element without children).
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJoints" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The joints in order; they stay owned by the list.
  const std::vector<std::unique_ptr<CKelStbJoint>>& GetJoints() const { return m_joints; }
  // The first joint in list order with that id, or null; it stays owned by the list.
  CKelStbJoint* FindJoint(int id) const;
  // Every joint's Dump in list order (the joints write no rows).
  void Dump(std::FILE* file) const;

  // Each add creates a joint of its class with the manager's next id (taken before Set, so it is consumed
  // also when Set fails) and the arguments of the class's Set after the id. Returns the id, or -1 (nothing
  // kept) when Set fails or no id is left.
  int AddJointSplice(const wchar_t* szName, const wchar_t* szAttachFace, const wchar_t* szFlangePlKind,
                     double flangePlT1, double flangePlT2, double flangePlW1, double flangePlW2, double flangePlL,
                     int idTopFlangeBolt, int idTopFlangeBoltNum, int idBottomFlangeBolt,
                     int idBottomFlangeBoltNum, double webPlT, double webPlW, double webPlL, int idWebBolt,
                     int idWebBoltNum, const wchar_t* szStrengthFlange, const wchar_t* szStrengthWeb,
                     double clearance);
  int AddJointGusset1(const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, double thick,
                      double width, double height, double junctionPos, double junctionPos2, double junctionWidth,
                      double junctionHeight, double slopeAngle, double edgeAngle, const wchar_t* szKatabaType,
                      int idBolt, int idBoltNum, double boltOffset, const wchar_t* szStrength, int idCoord,
                      int idCoordNum, double weight);
  int AddJointGusset2(const wchar_t* szName, const wchar_t* szAttachFace, double thick, double width,
                      double height, double splThick, double splWidth, double splHeight, double splPosX,
                      double splPosY, double slopeAngle, int idBolt, int idBoltNum, const wchar_t* szStrength,
                      const wchar_t* szStrengthSpl, int idCoord, int idCoordNum, int splIdCoord,
                      int splIdCoordNum, double weight, double splWeight);
  int AddJointBraceSecSteel(const wchar_t* szName, const wchar_t* szAttachFace, double thick, double weldAngle,
                            double steelAngle, double cutAngle, double weldLength, double steelLength,
                            double weldSteelLength, double cutLength, const wchar_t* szStrength, int idBolt,
                            int idBoltNum, double boltOffset, int idCoord, int idCoordNum, double weight,
                            int idPlateSpl, double gusClear);
  int AddJointBraceBar(const wchar_t* szName, const wchar_t* szAttachFace, double thick, const wchar_t* szStrength,
                       int idBolt, int idBoltNum, double boltOffset, int idCoord, int idCoordNum, double weight,
                       double hgThick, double hgLength, double hgWidth, double hgWeldLength, double hgGusLength,
                       const wchar_t* szHgStrength);
  // pPos: three doubles X, Y, Z.
  int AddJointGussetCT(const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, double thick,
                       int idCoord, int idCoordNum, double weight, const wchar_t* szStrength, int idBolt,
                       int idBoltNum, double boltOffset, const double* pPos, double btCoverA, double btCoverB,
                       double btCoverT, double btEdgeA, double btEdgeB, double btEdgeT, double btWeight,
                       double btEdgeWeight, const wchar_t* szBtStrength, const wchar_t* szBtEdgeStrength,
                       int idPlateSpl, double gusClear);
  int AddJointGussetDouble(const wchar_t* szName, const wchar_t* szAttachFace, double thick, int idCoord,
                           int idCoordNum, double weight, const wchar_t* szStrength, double plDist, int idCoord2,
                           int idCoordNum2, double weight2, int idBolt, int idBoltNum, double boltOffset);
  int AddJointBraceKame(const wchar_t* szName, const wchar_t* szAttachFace, double thick, int idCoord,
                        int idCoordNum, double weight, const wchar_t* szStrength, int idBolt, int idBoltNum,
                        double boltOffset);
  // pPos: three doubles X, Y, Z.
  int AddJointBraceCrossSection(const wchar_t* szName, const wchar_t* szAttachFace, const wchar_t* szGoodsName,
                                double coverThick, double coverWidth, double coverHeight,
                                const wchar_t* szCoverStrength, int idPlateHagoEnd, int idPlateHagoWing,
                                int idPlateHagoNumWing, int idPlateGusEnd, int idPlateGusWing,
                                int idPlateGusNumWing, int idPlateSplEnd, int idPlateSplWing, int idBoltEnd,
                                int idBoltNumEnd, int idBoltWing, int idBoltNumWing, const double* pPos,
                                double hagoWidthEnd, double hagoWidthWing, double gusClear);
  // pPos: three doubles X, Y, Z.
  int AddJointBracePLT(const wchar_t* szName, const wchar_t* szAttachFace, double thick, int idCoord,
                       int idCoordNum, double weight, const wchar_t* szStrength, int idBolt, int idBoltNum,
                       double boltOffset, const double* pPos, double btCoverA, double btCoverB, double btCoverT,
                       double btWeight, double btEdgeWeight, const wchar_t* szBtStrength,
                       const wchar_t* szBtEdgeStrength, int pltType, int idPlate, int idPlateSpl, double gusClear);

private:
  template <class J, class... Args>
  int AddJoint(Args&&... args);

  std::vector<std::unique_ptr<CKelStbJoint>> m_joints;
};

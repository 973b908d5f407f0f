// CKelStbJointsOrg: the joint list StbJoints of an ST-Bridge 2.0 model: the beam H, column H, column T and
// column cross joint shapes that the document defines.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "core/KelStbElement.h"
#include "joints/KelStbJointBeamShapeH.h"
#include "joints/KelStbJointColumnShapeCross.h"
#include "joints/KelStbJointColumnShapeH.h"
#include "joints/KelStbJointColumnShapeT.h"

class CKelStbJointsOrg : public CKelStbElement {
public:
  explicit CKelStbJointsOrg(CKelStbManager* pManager);
  // Deletes the joint shapes list by list (beam H, column H, column T, column cross), each front to back.
  ~CKelStbJointsOrg() override;

  // Appends the joint shapes read to those held, each to the list of its kind. Attributes of the element are
  // not looked at. False when a joint shape fails to load; the ones loaded before it stay.
  bool Load(kel::XmlReader& reader) override;
  // The beam H, column H, column T and column cross joint shapes, list by list (an empty list writes an
  // empty element).
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // A new column H (isColumn) or beam H joint shape with the manager's next id, filled from the record
  // (CKelStbJointBeamShapeH::Set). Returns the id, or -1 when the id counter is exhausted (nothing is kept).
  int AddJointShapeH(const stStbJointShapeH& record, bool isColumn);

  // The joint shapes of each kind, in load and add order; owned by the list.
  const std::vector<std::unique_ptr<CKelStbJointBeamShapeH>>& GetBeamShapeHs() const { return m_beamShapeHs; }
  const std::vector<std::unique_ptr<CKelStbJointColumnShapeH>>& GetColumnShapeHs() const { return m_columnShapeHs; }
  const std::vector<std::unique_ptr<CKelStbJointColumnShapeT>>& GetColumnShapeTs() const { return m_columnShapeTs; }
  const std::vector<std::unique_ptr<CKelStbJointColumnShapeCross>>& GetColumnShapeCrosses() const {
    return m_columnShapeCrosses;
  }

  // The dump rows of every joint shape, list by list in the order of Save.
  void Dump(std::FILE* file) const;

private:
  std::vector<std::unique_ptr<CKelStbJointBeamShapeH>> m_beamShapeHs;
  std::vector<std::unique_ptr<CKelStbJointColumnShapeH>> m_columnShapeHs;
  std::vector<std::unique_ptr<CKelStbJointColumnShapeT>> m_columnShapeTs;
  std::vector<std::unique_ptr<CKelStbJointColumnShapeCross>> m_columnShapeCrosses;
};

// CKelStbAxes: the grid StbAxes of the model: the 1.x X, Y and drawing axes and the 2.0 axis groups and
// drawing axes, side by side; the document's version decides which of them are read, written and dumped.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbArcAxes.h"
#include "core/KelStbDrawingAxes.h"
#include "core/KelStbDrawingAxis.h"
#include "core/KelStbElement.h"
#include "core/KelStbParallelAxes.h"
#include "core/KelStbRadialAxes.h"
#include "core/KelStbXAxis.h"
#include "core/KelStbYAxis.h"

// One axis given to AddParallelAxes; id receives the new axis's id.
struct stStbParallelAxis {
  std::wstring name;
  double distance = DBL_MIN;
  std::vector<int> nodeIds;
  int id = INT_MIN;
};

class CKelStbAxes : public CKelStbElement {
public:
  explicit CKelStbAxes(CKelStbManager* pManager);
  ~CKelStbAxes() override;

  // Adds the axes read to those held: in 1.x the X, Y and drawing axes, in 2.0 the axis groups and the
  // drawing-axes element; the other generation's elements are logged and skipped.
  bool Load(kel::XmlReader& reader) override;
  // 1.x: every X axis, then every Y axis, then every drawing axis. 2.0: the parallel, arc and radial groups,
  // then the drawing-axes element when there is one.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Copies of the lists; the axes stay owned by the container.
  std::vector<CKelStbXAxis*> GetXAxes() const;
  std::vector<CKelStbYAxis*> GetYAxes() const;
  std::vector<CKelStbDrawingAxis*> GetDrawingAxis() const;
  const std::vector<std::unique_ptr<CKelStbParallelAxes>>& GetParallelAxes() const { return m_parallelAxes; }
  const std::vector<std::unique_ptr<CKelStbArcAxes>>& GetArcAxes() const { return m_arcAxes; }
  const std::vector<std::unique_ptr<CKelStbRadialAxes>>& GetRadialAxes() const { return m_radialAxes; }
  // The 2.0 drawing-axes element, created when absent and create is true; else null when absent.
  CKelStbDrawingAxes* GetDrawingAxes(bool create);

  // A new X (Y) axis with the manager's next id, set with the values (name may be null). Returns the id.
  int AddXAxis(double distance, const std::vector<int>& ids, const wchar_t* name);
  int AddYAxis(double distance, const std::vector<int>& ids, const wchar_t* name);
  // A new 1.x drawing axis with an empty node id list that is not written. Always true.
  bool AddDrawingAxis(const wchar_t* name, double startX, double startY, double endX, double endY);
  // A new oblique 1.x drawing axis with the node ids. Always true.
  bool AddNanameAxis(const wchar_t* name, double startX, double startY, double endX, double endY,
                     const std::vector<int>& ids);
  // A new parallel axis group with one new axis per record, in order; each record's id receives its axis's id
  // (the group takes none). Always true.
  bool AddParallelAxes(const wchar_t* groupName, double x, double y, double angle,
                       std::vector<stStbParallelAxis>& axes);

  // Removes the node ids from every X axis, then every Y axis.
  void RemoveNode(const std::vector<int>& ids);

  // The rows of the families of the document's version (the container writes none of its own).
  void Dump(std::FILE* file) const;

private:
  bool IsVersion20() const;
  // A new 1.x drawing axis set with the values, appended. Always true.
  bool AppendDrawingAxis(const wchar_t* name, double startX, double startY, double endX, double endY,
                         const std::vector<int>& ids, bool naname);

  std::vector<std::unique_ptr<CKelStbXAxis>> m_xAxes;
  std::vector<std::unique_ptr<CKelStbYAxis>> m_yAxes;
  std::vector<std::unique_ptr<CKelStbDrawingAxis>> m_drawingAxis;
  std::vector<std::unique_ptr<CKelStbParallelAxes>> m_parallelAxes;
  std::vector<std::unique_ptr<CKelStbArcAxes>> m_arcAxes;
  std::vector<std::unique_ptr<CKelStbRadialAxes>> m_radialAxes;
  std::unique_ptr<CKelStbDrawingAxes> m_pDrawingAxes;
};

// CKelStbDrawingAxis: a 1.x drawing axis StbDrawingAxis: a named line that may list its nodes (an oblique axis).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbNodeidList.h"

class CKelStbDrawingAxis : public CKelStbElement {
public:
  explicit CKelStbDrawingAxis(CKelStbManager* pManager);
  ~CKelStbDrawingAxis() override;

  // An axis read with a node id list element (even an empty one) is oblique.
  bool Load(kel::XmlReader& reader) override;
  // The node id list is written only for an oblique axis.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Stores name (null gives an empty one) and coordinates, appends the ids to the node id list (created
  // when absent) and stores the oblique flag. Always true.
  bool Set(const wchar_t* name, double startX, double startY, double endX, double endY, const std::vector<int>& ids,
           bool naname);

  const std::wstring& GetName() const { return m_sName; }
  double GetStartX() const { return m_dStartX; }
  double GetStartY() const { return m_dStartY; }
  double GetEndX() const { return m_dEndX; }
  double GetEndY() const { return m_dEndY; }
  // Null when the axis has no node id list; owned by the axis.
  CKelStbNodeidList* GetNodeidList() const { return m_pNodeidList.get(); }
  // True for an oblique axis.
  bool GetNaname() const { return m_bNaname; }

  // The axis's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbDrawingAxis> kAttributes[];

private:
  std::wstring m_sName;
  double m_dStartX = DBL_MIN;
  double m_dStartY = DBL_MIN;
  double m_dEndX = DBL_MIN;
  double m_dEndY = DBL_MIN;
  std::unique_ptr<CKelStbNodeidList> m_pNodeidList;
  bool m_bNaname = false;
};

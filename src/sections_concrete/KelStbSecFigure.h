// CKelStbSecFigure: the figure of a concrete or steel pile section, which holds the section's one outline
// (or, for a steel pile, its segments) and answers the size, chamfer and kind questions for it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "sections_concrete/KelStbSecFigPileS.h"
#include "sections_concrete/KelStbSecFigureAbstract.h"
#include "sections_concrete/KelStbSecFigureRect.h"

class CKelStbSecFigure : public CKelStbElement {
public:
  // The kind of the owning section: it chooses the 2.0 element name and which outline elements are read. Held
  // in 32 bits, so that a value outside the kinds is representable (and refused where it matters).
  enum enSecFigType : int {
    SFT_FOUNDATION_RC = 0,  // "StbSecFoundation_RC"
    SFT_COLUMN_RC = 1,      // "StbSecColumn_RC"
    SFT_BEAM_RC = 2,        // "StbSecBeam_RC"
    SFT_PILE_RC = 3,        // "StbSecPile_RC"
    SFT_PILE_S = 4,         // "StbSecPile_S"
  };

  // The parent tag is the owning section's element name (null: empty); it tells a 1.x straight RC pile from a
  // straight beam. Neither it nor the parent kind changes later. No outline until Load or a set operation.
  CKelStbSecFigure(CKelStbManager* pManager, const wchar_t* parentTag, enSecFigType parentKind);
  ~CKelStbSecFigure() override;

  // Reads the outline elements of the version and the parent kind; each one read replaces the outline held,
  // except that 2.0 taper and haunch elements of one beam go into one outline and steel pile segments are
  // kept in order. A child whose load fails is skipped whole and leaves the outline as it was; unknown
  // children are logged and skipped. False only when a child's name cannot be read, or for any child read in
  // 2.0 under a parent kind outside 0 to 4.
  bool Load(kel::XmlReader& reader) override;
  // The figure element with the outline (every steel pile segment read, in order); without an outline the
  // element is written empty. False at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  // 1.x: "StbSecFigure"; 2.0: the name of the parent kind, "要素名出力に失敗" for a kind outside 0 to 4.
  const wchar_t* GetElementName() const override;

  // Each replaces the outline held by a new one with the values given (a null pointer or text gives the
  // unset value) and returns true.
  virtual bool SetRect(const double* widthX, const double* widthY, const double* depth,
                       CKelStbSecFigureRect::enSecFigRectType type);
  virtual bool SetStraight(const double* width, const double* depth);
  virtual bool SetOctagon(const double* widthX, const double* widthY, const double* depth, const double* chamfer1X,
                          const double* chamfer1Y, const double* chamfer2X, const double* chamfer2Y,
                          const double* chamfer3X, const double* chamfer3Y, const double* chamfer4X,
                          const double* chamfer4Y);
  virtual bool SetContinuous(const double* width, const double* depthBase, const double* depthTip,
                             const wchar_t* type);
  virtual bool SetPileRCStraight(const double* d);
  // One straight steel pile segment; its D2 stays unset.
  virtual bool SetPileS(int idOrder, double lengthPile, double d, double t, const wchar_t* strength);

  // The outline's main dimensions written to the front of the array of four, and their count; 0 without an
  // outline or an array. Steel pile segments answer as one segment folded from the sequence: a straight
  // segment after another segment adds its length to it, a rotational or taper segment starts anew.
  int GetSize(double* sizes) const;
  // Four corner pairs written to the array of eight and 4; -1 with nothing written for an outline without
  // chamfers, without an outline or without an array.
  int GetChamfer(double* chamfers) const;
  // The outline's kind; NONE_SF without an outline.
  SEC_FIGURE_ENUM GetKind() const;
  // The outline's dump rows (every steel pile segment's); nothing without an outline.
  void Dump(std::FILE* file) const;

private:
  bool Load13(const std::wstring& name, kel::XmlReader& reader);
  bool Load20FondRc(const std::wstring& name, kel::XmlReader& reader);
  bool Load20ColRc(const std::wstring& name, kel::XmlReader& reader);
  bool Load20BeamRc(const std::wstring& name, kel::XmlReader& reader);
  bool Load20PileRc(const std::wstring& name, kel::XmlReader& reader);
  bool Load20PileS(const std::wstring& name, kel::XmlReader& reader);

  // Reads the child into the new outline and installs it; on failure the child is skipped whole and the
  // outline held stays.
  bool LoadOutline(std::unique_ptr<CKelStbSecFigureAbstract> outline, kel::XmlReader& reader);
  // A 2.0 taper or haunch element: read into the outline held when it is of class C, else into a new one.
  template <class C>
  bool LoadBeamPositions(kel::XmlReader& reader);
  // Reads one more steel pile segment and appends it.
  bool LoadSegment(CKelStbSecFigPileS::enSegmentType type, kel::XmlReader& reader);
  // Logs the loader's unknown-child text and skips the child.
  bool SkipUnknown(const wchar_t* loader, const std::wstring& name, kel::XmlReader& reader);
  // Replaces the outline (and any segments) by this one.
  void Install(std::unique_ptr<CKelStbSecFigureAbstract> outline);
  // The outline of the queries, folded from the segments.
  void FoldSegments();

  enSecFigType m_nParentKind;
  // The outline the queries see; for a steel pile, the segments folded into one.
  std::unique_ptr<CKelStbSecFigureAbstract> m_pFigure;
  // The steel pile segments as read or set, in order, for Save and Dump; empty for every other outline.
  std::vector<std::unique_ptr<CKelStbSecFigPileS>> m_segments;
  std::wstring m_sParentTag;
};

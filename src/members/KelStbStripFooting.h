// CKelStbStripFooting: one strip footing from a start node to an end node, with its section, level and extensions.
#pragma once

#include <cstdio>
#include <set>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbStripFooting : public CKelStbIdElement {
public:
  explicit CKelStbStripFooting(CKelStbManager* pManager);
  ~CKelStbStripFooting() override = default;

  // Reads the attributes of the document's version (unknown ones are logged under Load13 or Load20). False
  // when the element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // Writes the attributes of the document's version; false (logged under Save13 or Save20) when a write fails.
  bool Save(kel::XmlWriter& writer) override;
  // "StbStripFooting" in a 2.0 document, "StbStrip_Footing" otherwise.
  const wchar_t* GetElementName() const override;
  static const wchar_t* ElementNameFor(const CKelStbManager* pManager);
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // Id, name, node ids, section id and kind_structure are stored as given (a null text as empty); level,
  // offset and the two length extensions only when not DBL_MIN. Always true.
  bool Set(int id, const wchar_t* name, int idNodeStart, int idNodeEnd, int idSection, const wchar_t* kindStructure,
           double level, double offset, double lengthExStart, double lengthExEnd);

  const std::wstring& GetName() const { return m_sName; }
  int GetIdNodeStart() const { return m_nIdNodeStart; }
  int GetIdNodeEnd() const { return m_nIdNodeEnd; }
  int GetIdSection() const { return m_nIdSection; }
  const std::wstring& GetKindStructure() const { return m_sKindStructure; }
  double GetLevel() const { return m_dLevel; }
  double GetOffset() const { return m_dOffset; }
  double GetLengthExStart() const { return m_dLengthExStart; }
  double GetLengthExEnd() const { return m_dLengthExEnd; }

  // The start and end nodes.
  void CollectNodeIds(std::set<int>& ids) const override;
  // The header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbStripFooting> kAttributes[];

private:
  std::wstring m_sName;
  int m_nIdNodeStart = INT_MIN;
  int m_nIdNodeEnd = INT_MIN;
  int m_nIdSection = INT_MIN;
  std::wstring m_sKindStructure;
  double m_dLevel = DBL_MIN;
  double m_dOffset = DBL_MIN;
  double m_dLengthExStart = DBL_MIN;
  double m_dLengthExEnd = DBL_MIN;
};

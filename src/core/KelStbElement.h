// Bases of every element of the document: CKelStbElement and the elements with an id, CKelStbIdElement.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdint>
#include <set>
#include <string>

#include "platform/XmlReader.h"
#include "platform/XmlWriter.h"

class CKelStbManager;
class CKelStbExtProperty;

// An element of the document. It keeps a pointer to its manager (not owned; the manager owns the whole tree
// and outlives it) for the version code, new ids and log messages.
class CKelStbElement {
public:
  explicit CKelStbElement(CKelStbManager* pManager) : m_pManager(pManager) {}
  virtual ~CKelStbElement() = default;

  CKelStbElement(const CKelStbElement&) = delete;
  CKelStbElement& operator=(const CKelStbElement&) = delete;

  // Reads the element the reader stands on (its start tag) up to and including its end. False when the
  // element cannot be read; what was read before stays.
  virtual bool Load(kel::XmlReader& reader) = 0;
  // Writes the element with its attributes and children. False at the first failing write (logged).
  virtual bool Save(kel::XmlWriter& writer) = 0;
  // The element's XML name for the manager's current version; never null.
  virtual const wchar_t* GetElementName() const = 0;

  CKelStbManager* GetManager() const { return m_pManager; }

  // Which attributes of the element are written under the row's own name where the standard spells the name
  // apart: one bit per such row of the class's attribute table (see core/KelStbAttributeTable.h), set by a load
  // unless the standard's name was read; 0, the standard's names, for an element the library or a caller made.
  std::uint32_t& Spellings() { return m_spellings; }

  // Adds the ids of the nodes that this element and its children refer to, so that the node clean-up spares
  // them. Members and connection elements add theirs; the grid's own lists (axes, stories) add none.
  virtual void CollectNodeIds(std::set<int>& ids) const { (void)ids; }

protected:
  CKelStbManager* m_pManager;

private:
  // Beside the manager pointer it fills padding that an id element's id shares, so elements keep their size.
  std::uint32_t m_spellings = 0;
};

// An element that carries an integer "id" (INT_MIN until set).
class CKelStbIdElement : public CKelStbElement {
public:
  explicit CKelStbIdElement(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // The extension property with that key of this element (its current element name and id) in the
  // extension with that identifier (null: the manager's default one). Null when there is none. The
  // property stays owned by the extensions.
  virtual CKelStbExtProperty* GetExtProperty(const wchar_t* szKey, const wchar_t* szIdentifier);

  int GetId() const { return m_id; }

protected:
  int m_id = INT_MIN;
};

// The setter rule of the model's elements: an unset argument (DBL_MIN, INT_MIN, a null text) leaves the field
// as it is; an empty text is stored.
inline void SetIfGiven(double& field, double value) {
  if (value != DBL_MIN) field = value;
}
inline void SetIfGiven(int& field, int value) {
  if (value != INT_MIN) field = value;
}
inline void SetIfGiven(std::wstring& field, const wchar_t* value) {
  if (value) field = value;
}

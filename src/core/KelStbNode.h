// CKelStbNode: one node StbNode of the model: id, coordinates, kind and member, and an in-memory reference count.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbNodes;

class CKelStbNode : public CKelStbIdElement {
public:
  explicit CKelStbNode(CKelStbManager* pManager);
  ~CKelStbNode() override = default;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and coordinates are stored as given (unset values too); the kind when not null (an empty text empties
  // it); the member id unless INT_MIN. True, except for a node of a list given an id that another node of the
  // list holds: then false and nothing changes (the list keeps one node per id).
  bool Set(int id, double x, double y, double z, const wchar_t* kind, int idMember);
  // The kind and member id steps of Set alone. Always true.
  bool SetKindMember(const wchar_t* kind, int idMember);
  // Copies the coordinates (when xyz is not null), kind and member id out; returns the id.
  int Get(double* xyz, std::wstring& kind, int& idMember) const;

  // True when every coordinate lies within its tolerance, bounds included (a NaN never matches), and the kind
  // is one of the given ones ignoring case; a null kind list accepts every kind, an empty one none.
  bool IsMatch(double x, double y, double z, double tolX, double tolY, double tolZ,
               const std::vector<std::wstring>* kinds) const;
  bool IsMatch(double x, double y, double z, double tol) const;

  double GetX() const { return m_X; }
  double GetY() const { return m_Y; }
  double GetZ() const { return m_Z; }
  const std::wstring& GetKind() const { return m_sKind; }
  int GetIdMember() const { return m_nIdMember; }
  // Adds and finds that asked to count a reference; never read from or written to a file.
  std::uint32_t GetRefCount() const { return m_nRefCount; }
  void AddRefCount() { ++m_nRefCount; }

  // One line "m_X,m_Y,m_Z = (x, y, z)" to the debugger output.
  void PrintNode() const;
  // The node's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbNode> kAttributes[];

private:
  friend class CKelStbNodes;

  double m_X = DBL_MIN;
  double m_Y = DBL_MIN;
  double m_Z = DBL_MIN;
  std::wstring m_sKind;
  int m_nIdMember = INT_MIN;
  std::uint32_t m_nRefCount = 0;
  // The list whose spatial index holds the node, told when the coordinates change; null outside a list.
  CKelStbNodes* m_pList = nullptr;
};

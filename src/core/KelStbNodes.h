// CKelStbNodes: the nodes StbNodes of the model, in a map ordered by id, with a spatial index for the searches.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/KelStbElement.h"
#include "core/KelStbNode.h"
#include "core/KelStbNodeCells.h"

class CKelStbNodes : public CKelStbElement {
public:
  using NodeMap = std::map<int, std::unique_ptr<CKelStbNode>>;

  explicit CKelStbNodes(CKelStbManager* pManager);
  ~CKelStbNodes() override;

  // Adds the nodes read to those the list holds; of two nodes with one id the first is kept (the second is
  // dropped without a message).
  bool Load(kel::XmlReader& reader) override;
  // Every node in ascending id.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // A new node with the manager's next id (drawing further ids while a loaded node holds one), set with the
  // values (see CKelStbNode::Set); with bAddRefCount its reference count starts at 1. Returns the id; the
  // array form answers -1 for a null array.
  int AddNode(double dX, double dY, double dZ, bool bAddRefCount, const wchar_t* szKind, int nIdMember);
  int AddNode(const double* xyz, bool bAddRefCount, const wchar_t* szKind, int nIdMember);

  // The node with the smallest id among those within the tolerance of each axis (bounds included) whose kind
  // is one of kinds (ignoring case; null: any kind, empty: none); null when none. With bAddRefCount the node
  // found counts one more reference. The search looks only at nearby cells of the spatial index.
  CKelStbNode* FindNode(double dX, double dY, double dZ, double dAlwX, double dAlwY, double dAlwZ,
                        const std::vector<std::wstring>* kinds, bool bAddRefCount);
  CKelStbNode* FindNode(double dX, double dY, double dZ, bool bAddRefCount, double dAlw);
  // Null for a null array.
  CKelStbNode* FindNode(const double* xyz, bool bAddRefCount, double dAlw);

  // The node with that id, or null.
  CKelStbNode* GetNode(int id) const;
  // All nodes (kind null) or those whose kind equals it ignoring case, in ascending id.
  std::vector<CKelStbNode*> GetNodesOfKind(const wchar_t* kind) const;
  // The map itself, in ascending id; the nodes stay owned by the list.
  const NodeMap& GetNodes() const { return m_nodes; }
  // SetKindMember on the node with that id; false when there is none.
  bool SetNode(int id, const wchar_t* kind, int idMember);

  // Deletes every node of kind "ON_GRID" (exactly, case-sensitively) whose reference count is 0; ids gets
  // their ids in ascending order. Returns their number.
  int RemoveUnReference(std::vector<int>& ids);
  // The same, sparing also the nodes whose ids are in keep (the nodes that elements of the model refer to).
  int RemoveUnReference(std::vector<int>& ids, const std::set<int>& keep);

  // Debugger listing of every node.
  void PrintNodes() const;
  // Every node's rows of the text dump, in ascending id.
  void Dump(std::FILE* file) const;

private:
  friend class CKelStbNode;

  // Takes a node into the map; false (the node is freed) when the map holds one with its id already.
  bool Insert(std::unique_ptr<CKelStbNode> node);
  // Files the node under newId instead of its id; false (nothing changes) when another node holds newId.
  bool RekeyNode(CKelStbNode& node, int newId);
  void IndexNode(CKelStbNode& node);
  void UnindexNode(CKelStbNode& node);
  // The index search; false when the query is better served by walking the map.
  template <class Match>
  bool SearchCells(const double lo[3], const double hi[3], const double tol[3], Match match, CKelStbNode*& found);
  void RebuildCells(double cellX, double cellY, double cellZ);

  NodeMap m_nodes;
  CKelStbNodeCells m_cells;  // built at the first search, with cells of that search's tolerance
};

// The header line and the data line of one member's text dump, built column by column: each attribute
// column takes its header from the member's attribute table in the manager's version.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"

namespace kel::members {

template <class T>
class DumpLines {
public:
  // The header begins with the element name, the data line with an empty column.
  DumpLines(const KelStbAttribute<T>* table, CKelStbManager* manager, const wchar_t* elementName)
      : m_table(table), m_manager(manager), m_header{elementName}, m_values{L""} {}

  void Int(int row, int value) { Add(row, FormatUnsetInt(m_text, value)); }
  void Double(int row, double value) { Add(row, FormatUnsetDouble(m_text, value)); }
  void Text(int row, const std::wstring& value) { Add(row, FormatUnsetString(m_text, value)); }
  // The value as it is, unset or not.
  void Plain(int row, const std::wstring& value) { Add(row, value); }
  // The node id, then the node's X, Y, Z, kind and id_member.
  void Node(int row, int idNode) {
    Int(row, idNode);
    m_header.insert(m_header.end(), {L"X", L"Y", L"Z", L"種類", L"ﾘﾝｸ部材"});
    m_manager->GetNodeColumns(m_values, idNode);
  }

  void Write(std::FILE* file) const {
    WriteCsvLine(file, m_header);
    WriteCsvLine(file, m_values);
  }

private:
  void Add(int row, const std::wstring& value) {
    m_header.emplace_back(AttributeName(m_table[row], m_manager));
    m_values.push_back(value);
  }

  const KelStbAttribute<T>* m_table;
  CKelStbManager* m_manager;
  std::vector<std::wstring> m_header;
  std::vector<std::wstring> m_values;
  std::wstring m_text;
};

}  // namespace kel::members

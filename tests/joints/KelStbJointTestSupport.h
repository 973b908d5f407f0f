// Helpers of the joint tests: one joint element read or written on its own, outside a document.
#pragma once

#include <string>

#include "core/KelStbManager.h"
#include "platform/ByteSink.h"
#include "platform/XmlReader.h"
#include "platform/XmlWriter.h"

// Loads the one element of the text into the joint; the reader stands on its start tag as a list leaves it.
template <class J>
bool LoadJointText(J& joint, const std::string& xml) {
  kel::XmlReader reader;
  reader.OpenMemory(xml.data(), xml.size());
  kel::XmlNodeType type = kel::XmlNodeType::None;
  while (reader.Read(&type) == kel::XmlReadResult::Ok)
    if (type == kel::XmlNodeType::Element) return joint.Load(reader);
  return false;
}

// Saves the joint alone; "<failed>" when Save fails.
template <class J>
std::string SaveJointText(J& joint) {
  kel::MemorySink sink;
  kel::XmlWriter writer(sink);
  if (!joint.Save(writer) || !writer.Flush()) return "<failed>";
  return sink.GetBytes();
}

// Helpers of the joint tests: one joint element read or written on its own, outside a document.
#pragma once

#include <string>

#include "core/KelStbElementTestSupport.h"
#include "core/KelStbManager.h"
#include "platform/ByteSink.h"
#include "platform/XmlReader.h"
#include "platform/XmlWriter.h"

// Loads the one element of the text into the joint; the reader stands on its start tag as a list leaves it.
template <class J>
bool LoadJointText(J& joint, const std::string& xml) {
  return LoadElementText(joint, xml);
}

// Saves the joint alone; "<failed>" when Save fails.
template <class J>
std::string SaveJointText(J& joint) {
  return SaveElementText(joint);
}

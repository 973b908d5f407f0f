// Fuzz target: a whole document loaded from memory and saved; what the library wrote must load again and
// save to as many elements.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/KelStbManager.h"
#include "platform/ByteSink.h"
#include "platform/XmlReader.h"

namespace {

// The number of elements of a document; -1 when it cannot be read to its end.
int CountElements(const std::string& bytes) {
  kel::XmlReader reader;
  reader.OpenMemory(bytes.data(), bytes.size());
  int count = 0;
  kel::XmlNodeType type;
  kel::XmlReadResult result;
  while ((result = reader.Read(&type)) == kel::XmlReadResult::Ok) {
    if (type == kel::XmlNodeType::Element) ++count;
  }
  return result == kel::XmlReadResult::EndOfInput ? count : -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kel::fuzz::Silence();
  CKelStbManager manager;
  if (!manager.LoadMemory(data, size)) return 0;
  kel::MemorySink saved;
  if (!manager.SaveToSink(saved)) return 0;
  const int elements = CountElements(saved.GetBytes());
  kel::fuzz::Check(elements > 0, "a saved document reads to its end");

  CKelStbManager again;
  kel::fuzz::Check(again.LoadMemory(saved.GetBytes().data(), saved.GetBytes().size()),
                   "a saved document loads again");
  kel::MemorySink savedAgain;
  kel::fuzz::Check(again.SaveToSink(savedAgain), "a document loaded from a saved one saves");
  kel::fuzz::Check(CountElements(savedAgain.GetBytes()) == elements, "a saved document keeps its elements");
  return 0;
}

// Fuzz target: a KBR file read, written and read again; what the library wrote must read back to the same
// solids and key plans, and write the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "platform/ByteSink.h"
#include "solids/KelBrepManager.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the bytes as a KBR file; the reader's result code.
int Read(CKelBrepManager& manager, const std::string& bytes) {
  // fmemopen refuses an empty buffer; an empty file reads as the null device does.
  std::unique_ptr<std::FILE, FileCloser> file(
      bytes.empty() ? std::fopen("/dev/null", "rb")
                    : fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"));
  kel::fuzz::Check(file != nullptr, "the input opens as a file");
  return manager.KblRead(file.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kel::fuzz::Silence();
  CKelBrepManager manager;
  if (Read(manager, std::string(reinterpret_cast<const char*>(data), size)) != 0) return 0;
  kel::MemorySink written;
  const int wrote = manager.KblWrite(0, written);
  if (wrote == 9) return 0;  // no solids: nothing is written
  kel::fuzz::Check(wrote == 0, "what was read is written");

  CKelBrepManager again;
  kel::fuzz::Check(Read(again, written.GetBytes()) == 0, "a written file reads back");
  kel::fuzz::Check(again.GetSolidCount() == manager.GetSolidCount(), "a written file keeps its solids");
  kel::fuzz::Check(again.GetKeyPlanCount() == manager.GetKeyPlanCount(), "a written file keeps its key plans");
  kel::MemorySink writtenAgain;
  kel::fuzz::Check(again.KblWrite(0, writtenAgain) == 0, "a file read back is written");
  kel::fuzz::Check(writtenAgain.GetBytes() == written.GetBytes(), "a file read back writes the same bytes");
  return 0;
}

// The exports when memory runs out while they copy their text arguments: each gives its failure value and the
// process goes on (an exception leaving a noexcept export would end it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "KelStbGenerated.h"
#include "managed/KelStbExport.h"

namespace {

// The next allocation throws when armed; every other one is malloc's.
bool g_bFailNext = false;

void* Allocate(std::size_t size) {
  if (g_bFailNext) {
    g_bFailNext = false;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// Longer than any short-text buffer, so that its copy allocates.
const char16_t* const kText = u"a text long enough to need memory of its own";

class BoundaryMemory : public ::testing::Test {
protected:
  void SetUp() override {
    m_manager = CKelStbManagerCLI_New();
    ASSERT_NE(nullptr, m_manager);
  }
  void TearDown() override { CKelStbManagerCLI_Delete(m_manager); }

  // Runs the export with the first allocation failing.
  template <class F>
  auto Starved(F call) {
    g_bFailNext = true;
    auto result = call();
    const bool bAllocated = !g_bFailNext;
    g_bFailNext = false;
    EXPECT_TRUE(bAllocated) << "the call allocated nothing";
    return result;
  }

  void* m_manager = nullptr;
};

TEST_F(BoundaryMemory, TextCopiesOfTableExportsFailInsideTheGuard) {
  EXPECT_EQ(0, Starved([&] { return CKelStbManagerCLI_Load(m_manager, kText); }));
  EXPECT_EQ(-1, Starved([&] { return CKelStbManagerCLI_AddNode(m_manager, 0.0, 0.0, 0.0, 0, kText, 0); }));
  EXPECT_EQ(nullptr, Starved([&] { return CKelStbManagerCLI_GetExtProperty(m_manager, kText, 1, kText, kText); }));

  void* brep = CKelBrepManagerCLI_New();
  ASSERT_NE(nullptr, brep);
  Starved([&] {
    CKelBrepManagerCLI_LogOut(brep, kText, 1, 1, 1);
    return 0;
  });
  CKelBrepManagerCLI_Delete(brep);
}

TEST_F(BoundaryMemory, TextCopiesOfHandWrittenExportsFailInsideTheGuard) {
  const double xyz[3] = {0.0, 0.0, 0.0};
  const int32_t ids[1] = {1};
  const char16_t* const texts[1] = {kText};
  EXPECT_EQ(-1, Starved([&] { return CKelStbManagerCLI_AddNodeArray(m_manager, xyz, 0, kText, 0); }));
  EXPECT_EQ(-1, Starved([&] { return CKelStbManagerCLI_AddXAxis(m_manager, 0.0, ids, 1, kText); }));
  EXPECT_EQ(-1, Starved([&] { return CKelStbManagerCLI_AddYAxis(m_manager, 0.0, ids, 1, kText); }));
  EXPECT_EQ(0, Starved([&] { return CKelStbManagerCLI_AddNanameAxis(m_manager, kText, 0.0, 0.0, 1.0, 1.0, ids, 1); }));
  EXPECT_EQ(-1, Starved([&] { return CKelStbManagerCLI_AddStory(m_manager, 0.0, kText, ids, 1, kText, kText); }));
  EXPECT_EQ(0, Starved([&] {
    return CKelStbManagerCLI_AddExtension(m_manager, kText, kText, 1, texts, texts, texts, 1, kText);
  }));
}

}  // namespace

// The exports when memory runs out: each gives its failure value and the process goes on (an exception leaving a
// noexcept export would end it). Every export of the shared library is run with each of its allocations failing
// in turn: the generated ones from their table rows, the hand-written ones from a table here that must name
// every other export the library has.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "KelStbGenerated.h"
#include "KelStbGeneratedProbes.h"
#include "managed/KelStbExport.h"
#include "managed/KelStbMemberExport.h"
#include "managed/KelStbSectionExport.h"
#include "platform/Notify.h"

namespace {

// When armed, the allocation that brings the countdown to zero throws; every other one is malloc's.
long g_nFailIn = 0;
bool g_bFailed = false;

void* Allocate(std::size_t size) {
  if (g_nFailIn > 0 && --g_nFailIn == 0) {
    g_bFailed = true;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

// Arms the allocator: the nth allocation from now fails.
void FailAllocation(long n) {
  g_nFailIn = n;
  g_bFailed = false;
}

// Disarms it and tells whether the armed allocation was reached.
bool Disarm() {
  g_nFailIn = 0;
  return g_bFailed;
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
    FailAllocation(1);
    auto result = call();
    EXPECT_TRUE(Disarm()) << "the call allocated nothing";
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

// A path in a folder that does not exist, so that no export writes a file; long enough to need memory.
const char16_t* const kPath = u"/nonexistent/kelstb-boundary/a path long enough to need memory.stb";
const char16_t* const kPaths[1] = {kPath};
const int32_t kIds[1] = {1};
const double kZeros[16] = {};

// The native objects that the exports are called on: made before the allocator is armed, deleted after it
// is disarmed, fresh for every call.
class Objects {
public:
  Objects()
      : m_manager(new CKelStbManager(nullptr)),
        m_brep(new CKelBrepManager()),
        m_spareManager(CKelStbManagerCLI_New()),
        m_spareBrep(CKelBrepManagerCLI_New()) {}
  ~Objects() {
    while (!m_owned.empty()) m_owned.pop_back();
    CKelStbManagerCLI_Delete(m_spareManager);
    CKelBrepManagerCLI_Delete(m_spareBrep);
  }
  Objects(const Objects&) = delete;
  Objects& operator=(const Objects&) = delete;

  // A new object of class T, owned here; the facades are the ones of these objects.
  template <class T>
  T* Make() {
    if constexpr (std::is_same_v<T, CKelStbManager>) {
      return m_manager.get();
    } else if constexpr (std::is_same_v<T, CKelBrepManager>) {
      return m_brep.get();
    } else if constexpr (std::is_same_v<T, CKelBrepShell>) {
      return Own(new T(Make<CKelBrepSolid>()));
    } else if constexpr (std::is_same_v<T, CKelBrepFace>) {
      return Own(new T(Make<CKelBrepShell>()));
    } else if constexpr (std::is_same_v<T, CKelBrepLoop>) {
      return Own(new T(Make<CKelBrepFace>()));
    } else if constexpr (std::is_same_v<T, CKelBrepVertex>) {
      return Own(new T());
    } else if constexpr (std::is_same_v<T, CKelStbJoint>) {
      return Make<CKelStbJointSplice>();  // the joint base is abstract
    } else if constexpr (std::is_same_v<T, CKelStbSecFigure>) {
      return Own(new T(m_manager.get(), L"StbSecColumn_RC", CKelStbSecFigure::SFT_COLUMN_RC));
    } else if constexpr (std::is_constructible_v<T, CKelBrepManager*>) {
      return Own(new T(m_brep.get()));
    } else {
      static_assert(std::is_constructible_v<T, CKelStbManager*>, "a view class that Objects cannot make");
      return Own(new T(m_manager.get()));
    }
  }
  // The handle of a new object as the exports take it: a shape's is its CKelStbSecAbstract pointer.
  template <class T, bool bShape>
  void* Handle(kel::managed::generated::ExportHandle<T, bShape>) {
    if constexpr (bShape) return kel::managed::ToHandle(static_cast<CKelStbSecAbstract*>(Make<T>()));
    return kel::managed::ToHandle(Make<T>());
  }

  void* Manager() { return m_manager.get(); }
  void* Brep() { return m_brep.get(); }
  // A manager of each facade for the deletion exports; deleted here when the call did not take it.
  void* TakeSpareManager() { return std::exchange(m_spareManager, nullptr); }
  void* TakeSpareBrep() { return std::exchange(m_spareBrep, nullptr); }

private:
  template <class T>
  T* Own(T* object) {
    m_owned.push_back(std::shared_ptr<void>(object, [](void* p) { delete static_cast<T*>(p); }));
    return object;
  }

  std::unique_ptr<CKelStbManager> m_manager;
  std::unique_ptr<CKelBrepManager> m_brep;
  void* m_spareManager;
  void* m_spareBrep;
  std::vector<std::shared_ptr<void>> m_owned;  // deleted last made first
};

// The export being swept, named by the terminate handler when an exception leaves it.
const char* g_szExport = "";

// Calls an export once per allocation it makes, with that allocation failing (objects is made before
// each call): the process goes on whichever fails. With bTexts, the first allocation is the copy of a text
// argument and must give the export's failure value. call answers whether the result is that value.
void Sweep(const std::string& name, bool bTexts, void* (*make)(Objects&), const std::function<bool(void*)>& call) {
  g_szExport = name.c_str();
  // The warnings of failed saves and reads are not for this test's output.
  const kel::Notifier notifier = kel::SetNotifier([](const std::wstring&, const std::wstring&, unsigned) {});
  const std::terminate_handler previous = std::set_terminate([] {
    std::fprintf(stderr, "an exception left the export %s\n", g_szExport);
    std::abort();
  });
  for (long n = 1;; ++n) {
    Objects objects;
    void* self = make(objects);
    FailAllocation(n);
    const bool bFallback = call(self);
    const bool bFailed = Disarm();
    if (n == 1 && bTexts) {
      EXPECT_TRUE(bFailed) << name << ": no allocation for its text arguments";
      EXPECT_TRUE(bFallback) << name << ": a failed text copy does not give the failure value";
    }
    if (!bFailed) break;
  }
  std::set_terminate(previous);
  kel::SetNotifier(notifier);
}

// A new object of the export's handle class, as its handle.
template <class Handle>
void* HandleOf(Objects& objects) {
  return objects.Handle(Handle{});
}

TEST(BoundaryMemorySweep, GeneratedExportsSurviveEveryFailedAllocation) {
  kel::managed::generated::VisitGeneratedExports(
      [](const char* name, auto handle, int nTexts, kel::managed::generated::ExportCall call) {
        Sweep(name, nTexts > 0, &HandleOf<decltype(handle)>, [call](void* self) { return call(self, kPath); });
      });
}

// The exports written by hand, each called as its result is checked: true when it gives its failure value
// (or has none). bTexts: it copies a text argument before anything else.
struct HandWritten {
  const char* name;
  bool bTexts;
  void* (*make)(Objects&);  // the handle the export is called on
  std::function<bool(void*)> call;
};

// A text handed out by an export is released; true when there was none.
bool NoText(char16_t* text) {
  KelStb_FreeText(text);
  return text == nullptr;
}

template <class T>
bool Ignored(T) {
  return true;
}

void* Shape(Objects& objects) {
  return kel::managed::ToHandle(static_cast<CKelStbSecAbstract*>(objects.Make<CKelStbSecRollH>()));
}

template <class T>
void* Of(Objects& objects) {
  return kel::managed::ToHandle(objects.Make<T>());
}

void* None(Objects&) { return nullptr; }
void* TheManager(Objects& objects) { return objects.Manager(); }
void* TheBrep(Objects& objects) { return objects.Brep(); }
// A facade that the call deletes.
void* SpareManager(Objects& objects) { return objects.TakeSpareManager(); }
void* SpareBrep(Objects& objects) { return objects.TakeSpareBrep(); }

std::vector<HandWritten> HandWrittenExports() {
  return {
      {"KelStb_FreeText", false, &None, [](void*) { KelStb_FreeText(nullptr); return true; }},
      {"CKelStbManagerCLI_New", false, &None,
       [](void*) {
         void* manager = CKelStbManagerCLI_New();
         CKelStbManagerCLI_Delete(manager);
         return manager == nullptr;
       }},
      {"CKelStbManagerCLI_Delete", false, &SpareManager,
       [](void* self) { CKelStbManagerCLI_Delete(self); return true; }},
      {"CKelStbManagerCLI_GetRoot", false, &TheManager,
       [](void* self) { return Ignored(CKelStbManagerCLI_GetRoot(self)); }},
      {"CKelStbManagerCLI_AddNodeArray", true, &TheManager,
       [](void* self) { return CKelStbManagerCLI_AddNodeArray(self, kZeros, 0, kPath, 0) == -1; }},
      {"CKelStbManagerCLI_FindNodeKinds", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_FindNodeKinds(self, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1, kPaths, 1) == -1;
       }},
      {"CKelStbManagerCLI_AddXAxis", true, &TheManager,
       [](void* self) { return CKelStbManagerCLI_AddXAxis(self, 0.0, kIds, 1, kPath) == -1; }},
      {"CKelStbManagerCLI_AddYAxis", true, &TheManager,
       [](void* self) { return CKelStbManagerCLI_AddYAxis(self, 0.0, kIds, 1, kPath) == -1; }},
      {"CKelStbManagerCLI_AddNanameAxis", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_AddNanameAxis(self, kPath, 0.0, 0.0, 1.0, 1.0, kIds, 1) == 0;
       }},
      {"CKelStbManagerCLI_AddStory", true, &TheManager,
       [](void* self) { return CKelStbManagerCLI_AddStory(self, 0.0, kPath, kIds, 1, kPath, kPath) == -1; }},
      {"CKelStbManagerCLI_AddExtension", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_AddExtension(self, kPath, kPath, 1, kPaths, kPaths, kPaths, 1, kPath) == 0;
       }},
      {"CKelStbRootCLI_GetCommon", false, &Of<CKelStbRoot>,
       [](void* self) { return Ignored(CKelStbRootCLI_GetCommon(self)); }},
      {"CKelStbRootCLI_GetModel", false, &Of<CKelStbRoot>,
       [](void* self) { return Ignored(CKelStbRootCLI_GetModel(self)); }},
      {"CKelStbNodesCLI_GetNodes", false, &Of<CKelStbNodes>,
       [](void* self) { return CKelStbNodesCLI_GetNodes(self, nullptr, nullptr, 0) == 0; }},
      {"CKelBrepManagerCLI_New", false, &None,
       [](void*) {
         void* manager = CKelBrepManagerCLI_New();
         CKelBrepManagerCLI_Delete(manager);
         return manager == nullptr;
       }},
      {"CKelBrepManagerCLI_Delete", false, &SpareBrep,
       [](void* self) { CKelBrepManagerCLI_Delete(self); return true; }},
      {"CKelBrepManagerCLI_GetTouriMinMax", false, &TheBrep,
       [](void* self) {
         double extent[4];
         CKelBrepManagerCLI_GetTouriMinMax(self, extent, 1.0);
         return true;
       }},
      {"CKelBrepVertexCLI_GetPoint", false, &Of<CKelBrepVertex>,
       [](void* self) {
         double xyz[3];
         CKelBrepVertexCLI_GetPoint(self, xyz);
         return true;
       }},
      {"CKelStbSecAbstractCLI_GetName", false, &Shape,
       [](void* self) { return NoText(CKelStbSecAbstractCLI_GetName(self)); }},
      {"CKelStbSecAbstractCLI_SetByDims", true, &Shape,
       [](void* self) { return CKelStbSecAbstractCLI_SetByDims(self, kPath, kZeros, 16, 0) == 0; }},
      {"CKelStbSecAbstractCLI_GetDims", false, &Shape,
       [](void* self) {
         double dims[16];
         int32_t side = 0;
         return NoText(CKelStbSecAbstractCLI_GetDims(self, dims, 16, &side));
       }},
      {"CKelStbSecAbstractCLI_IsSame", true, &Shape,
       [](void* self) { return CKelStbSecAbstractCLI_IsSame(self, kPath, kZeros, 16, 0) == 0; }},
      {"CKelStbSecAbstractCLI_GetShapeKind", false, &Shape,
       [](void* self) { return Ignored(CKelStbSecAbstractCLI_GetShapeKind(self)); }},
      {"CKelStbSecSteelCLI_FindSecSteel", true, &Of<CKelStbSecSteel>,
       [](void* self) {
         int32_t kind = 0;
         return CKelStbSecSteelCLI_FindSecSteel(self, kPath, &kind) == nullptr;
       }},
      {"CKelStbSecFigureCLI_GetKind", false, &Of<CKelStbSecFigure>,
       [](void* self) { return Ignored(CKelStbSecFigureCLI_GetKind(self)); }},
      {"CKelStbSecFigureCLI_GetSize", false, &Of<CKelStbSecFigure>,
       [](void* self) {
         double sizes[4];
         return Ignored(CKelStbSecFigureCLI_GetSize(self, sizes));
       }},
      {"CKelStbManagerCLI_FindSecSteelName", true, &TheManager,
       [](void* self) { return NoText(CKelStbManagerCLI_FindSecSteelName(self, 0, kPath, kZeros, 16, 0)); }},
      {"CKelStbManagerCLI_AddSecColumnRC", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_AddSecColumnRC(self, kPath, kPath, kPath, 40.0, 600.0, 600.0) == -1;
       }},
      {"CKelStbManagerCLI_AddSecColumnS", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_AddSecColumnS(self, kPath, kPaths, kPaths, kPaths, kPaths, 1, kPath, kPath,
                                                0, kPath, 1, kPath, kPath, 1, kZeros, 1, kZeros) == -1;
       }},
      {"CKelStbManagerCLI_AddSecBeamS", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_AddSecBeamS(self, kPath, kPaths, kPaths, kPaths, kPaths, 1, kPath, kPath,
                                              0) == -1;
       }},
      {"CKelStbManagerCLI_AddSecBraceS", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_AddSecBraceS(self, kPath, kPaths, kPaths, kPaths, kPaths, 1, kPath,
                                               kPath) == -1;
       }},
      {"CKelStbManagerCLI_FindSecColumnS", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_FindSecColumnS(self, kPath, kPath, kPath, 0, kPath, 1, kPath, kPath, 0,
                                                 0) == -1;
       }},
      {"CKelStbManagerCLI_AddBase", false, &TheManager,
       [](void* self) { return CKelStbManagerCLI_AddBase(self, 20.0, 500.0, 500.0) == -1; }},
      {"CKelStbManagerCLI_AddBase_2", true, &TheManager,
       [](void* self) {
         return CKelStbManagerCLI_AddBase_2(self, 20.0, 500.0, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                            0.0, 0.0, kPath, 1, 1, 0) == -1;
       }},
      {"CKelStbBoltsCLI_FindBolts", false, &Of<CKelStbBolts>,
       [](void* self) { return CKelStbBoltsCLI_FindBolts(self, 1, 1, nullptr, 0) == 0; }},
      {"CKelStbCoordsCLI_FindCoords", false, &Of<CKelStbCoords>,
       [](void* self) { return CKelStbCoordsCLI_FindCoords(self, 1, 1, nullptr, 0) == 0; }},
      {"CKelStbPlatePosesCLI_FindPlatePoses", false, &Of<CKelStbPlatePoses>,
       [](void* self) {
         return CKelStbPlatePosesCLI_FindPlatePoses(self, 1, 1, nullptr, 0) == 0;
       }},
      {"CKelStbPlatesCLI_FindPlates", false, &Of<CKelStbPlates>,
       [](void* self) { return CKelStbPlatesCLI_FindPlates(self, 1, 1, nullptr, 0) == 0; }},
      {"CKelStbBoltCLI_GetElementName", false, &Of<CKelStbBolt>,
       [](void* self) { return NoText(CKelStbBoltCLI_GetElementName(self)); }},
      {"CKelStbJointsCLI_GetJoints", false, &Of<CKelStbJoints>,
       [](void* self) { return CKelStbJointsCLI_GetJoints(self, nullptr, nullptr, 0) == 0; }},
      {"CKelStbJointsCLI_GetJoint", false, &Of<CKelStbJoints>,
       [](void* self) {
         void* joint = nullptr;
         return Ignored(CKelStbJointsCLI_GetJoint(self, nullptr, &joint));
       }},
      {"CKelStbJointsCLI_FindJoint", false, &Of<CKelStbJoints>,
       [](void* self) {
         void* joint = nullptr;
         return Ignored(CKelStbJointsCLI_FindJoint(self, 1, &joint));
       }},
  };
}

TEST(BoundaryMemorySweep, HandWrittenExportsSurviveEveryFailedAllocation) {
  for (const HandWritten& row : HandWrittenExports())
    Sweep(row.name, row.bTexts, row.make, row.call);
}

// The C functions that the shared library defines: the whole boundary the assembly can call.
std::set<std::string> LibraryExports() {
  std::set<std::string> names;
  FILE* nm = popen("nm -D --defined-only '" KEL_LIBRARY_FILE "'", "r");
  if (!nm) return names;
  char line[4096];
  while (std::fgets(line, sizeof line, nm)) {
    char type = 0;
    char name[4096];
    if (std::sscanf(line, "%*s %c %4095s", &type, name) != 2 || type != 'T') continue;
    // C++ names are mangled (_Z...); the boundary's names never start with an underscore (_init, _fini).
    if (name[0] == '_') continue;
    names.insert(name);
  }
  pclose(nm);
  return names;
}

TEST(BoundaryMemorySweep, EveryExportOfTheLibraryIsSwept) {
  std::set<std::string> swept;
  kel::managed::generated::VisitGeneratedExports(
      [&](const char* name, auto, int, auto) { EXPECT_TRUE(swept.insert(name).second) << name << " twice"; });
  for (const HandWritten& row : HandWrittenExports())
    EXPECT_TRUE(swept.insert(row.name).second) << row.name << " twice";
  const std::set<std::string> exported = LibraryExports();
  ASSERT_FALSE(exported.empty()) << "no exports read from " KEL_LIBRARY_FILE;
  for (const std::string& name : exported)
    EXPECT_TRUE(swept.count(name)) << name << " is exported but not swept: give it a row in HandWrittenExports";
  for (const std::string& name : swept) EXPECT_TRUE(exported.count(name)) << name << " is swept but not exported";
}

}  // namespace

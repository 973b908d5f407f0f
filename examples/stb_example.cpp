// Example host: loads an ST-Bridge file, prints what it holds (and how much it skipped), and saves it again.
//   stb_example [in.stb [out.stb]]   (default input: the bundled examples/sample.stb)
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/KelLogOut.h"
#include "core/KelStbAxes.h"
#include "core/KelStbCommon.h"
#include "core/KelStbManager.h"
#include "model/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "core/KelStbReinforcementStrengthList.h"
#include "model/KelStbRoot.h"
#include "core/KelStbStories.h"
#include "joints/KelStbBases.h"
#include "joints/KelStbBolts.h"
#include "joints/KelStbCoords.h"
#include "joints/KelStbJoints.h"
#include "joints/KelStbJointsOrg.h"
#include "joints/KelStbPanelzs.h"
#include "joints/KelStbPlatePoses.h"
#include "joints/KelStbPlates.h"
#include "members/KelStbBeams.h"
#include "members/KelStbBraces.h"
#include "members/KelStbColumns.h"
#include "members/KelStbFootings.h"
#include "members/KelStbFoundationColumns.h"
#include "members/KelStbGirders.h"
#include "members/KelStbMembers.h"
#include "members/KelStbPiles.h"
#include "members/KelStbPosts.h"
#include "members/KelStbSlabs.h"
#include "members/KelStbStripFootings.h"
#include "platform/Codec.h"
#include "platform/Format.h"

namespace {

// The bundled sample: beside the working folder, or beside the program's source tree when run from a build
// folder (build/<name>/stb_example).
std::filesystem::path DefaultSample() {
  // The relative path resolves against the working folder. It is also what the caller gets when
  // the link below cannot be read, so a failed load then names this path.
  const std::filesystem::path local = "examples/sample.stb";
  if (std::filesystem::exists(local)) return local;
  char self[PATH_MAX] = {};
  // readlink writes no terminator and returns the number of bytes, so the string below is built
  // from that length.
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return local;
  // For /src/build/release/stb_example the parent is /src/build/release, and the two steps up lead
  // to /src/examples/sample.stb. The result is not checked for existence; a missing file shows as
  // a load failure in main.
  return std::filesystem::path(std::string(self, static_cast<std::size_t>(length))).parent_path() / "../../examples/sample.stb";
}

// printf's %s needs narrow text. Calls pass c_str() of the returned temporary, which lives until
// the end of the full expression, so the pointer must not be kept.
std::string Narrow(const std::wstring& text) { return kel::ToUtf8(text); }

// Command-line bytes are read as UTF-8, whatever the locale, because the manager takes wide paths.
std::wstring Widen(const char* text) {
  std::wstring wide;
  kel::FromUtf8(text, wide);
  return wide;
}

// Log records go to standard error, so that the host sees what was skipped; the skips are counted.
class StderrLog : public CKelLogOut {
public:
  // The level is ignored, so each record that can be formatted is printed. Nothing is appended
  // after the text, so a record has to bring its own line end.
  void VPrintf(int, const wchar_t* format, va_list args) override {
    std::wstring text;
    // A record that cannot be formatted is neither printed nor counted.
    if (!kel::FormatV(text, format, args)) return;
    std::fprintf(stderr, "log: %s", Narrow(text).c_str());
    // Skips are recognised by the message wording alone ("unsupported child element" here,
    // "unsupported attribute" below). If the library words these messages differently, the counts
    // stay at 0 without an error.
    if (text.find(L"未対応の子要素") != std::wstring::npos) ++skippedElements;
    if (text.find(L"未対応の属性") != std::wstring::npos) ++skippedAttributes;
  }
  // Forwards to VPrintf so that both entry points share the printing and counting.
  void Printf(int level, const wchar_t* format, ...) override {
    va_list args;
    va_start(args, format);
    VPrintf(level, format, args);
    va_end(args);
  }

  // Both counts run over the log's whole life, so messages from loading and from saving add up in
  // them.
  int skippedElements = 0;
  int skippedAttributes = 0;
};

// One line per kind of member and connection detail the model holds. The members' getters create the lists
// they are asked for, so this runs after any save.
void PrintMembers(CKelStbModel& model) {
  // The null case returns before any of the creating getters below runs.
  CKelStbMembers* members = model.FindMembers();
  if (!members) {
    std::printf("members:         none\n");
    return;
  }
  // The sizes are taken while the array is initialised, so all seventeen getters run, including
  // those whose row is then left out for a count of 0.
  const struct {
    const char* kind;
    std::size_t count;
  } rows[] = {
      {"columns", members->GetColumns()->GetItems().size()},
      {"posts", members->GetPosts()->GetItems().size()},
      {"girders", members->GetGirders()->GetItems().size()},
      {"beams", members->GetBeams()->GetItems().size()},
      {"braces", members->GetBraces()->GetItems().size()},
      {"slabs", members->GetSlabs()->GetItems().size()},
      {"footings", members->GetFootings()->GetItems().size()},
      {"strip footings", members->GetStripFootings()->GetItems().size()},
      {"foundation columns", members->GetFoundationColumns()->GetItems().size()},
      {"piles", members->GetPiles()->GetItems().size()},
      {"base plates", members->GetBases()->GetItems().size()},
      {"bolt groups", members->GetBolts()->GetItems().size()},
      {"joints", members->GetJoints()->GetJoints().size()},
      {"panel zones", members->GetPanelzs()->GetItems().size()},
      {"plate positions", members->GetPlatePoses()->GetItems().size()},
      {"plates", members->GetPlates()->GetItems().size()},
      {"coordinates", members->GetCoords()->GetItems().size()},
  };
  // The heading appears even when no row follows, which tells an empty member list from the "none"
  // case above.
  std::printf("members:\n");
  for (const auto& row : rows)
    if (row.count > 0) std::printf("  %-20s %zu\n", row.kind, row.count);
  // These shapes hang on the model, not on the members, but are reached only when the model has
  // members. The line is printed even if all four counts are 0.
  if (const CKelStbJointsOrg* shapes = model.FindJointsOrg()) {
    std::printf("  %-20s %zu beam H, %zu column H, %zu column T, %zu column cross\n", "joint shapes (2.0)",
                shapes->GetBeamShapeHs().size(), shapes->GetColumnShapeHs().size(),
                shapes->GetColumnShapeTs().size(), shapes->GetColumnShapeCrosses().size());
  }
}

}  // namespace

// Loads, prints the summary, saves when asked, and lists the members last. Returns 1 when loading
// or saving fails and 0 otherwise, even if elements or attributes were skipped.
int main(int argc, char** argv) {
  const std::string input = argc > 1 ? std::string(argv[1]) : DefaultSample().string();

  // Declared before the manager, which gets a pointer to it: destruction runs in reverse order, so
  // the log outlives the manager.
  StderrLog log;
  CKelStbManager manager(&log);
  // The failure text is asked of the manager itself, so it has to be read before the manager goes
  // out of scope.
  if (!manager.Load(Widen(input.c_str()).c_str())) {
    std::fprintf(stderr, "cannot load %s: %s\n", input.c_str(), Narrow(manager.GetLoadFailure()).c_str());
    return 1;
  }

  // The root, its common part and its model are dereferenced unchecked from here on, so these
  // lines must stay behind the load check.
  const CKelStbRoot& root = *manager.GetRoot();
  const CKelStbCommon& common = *root.GetCommon();
  std::printf("file:            %s\n", input.c_str());
  std::printf("version:         \"%s\" (code %d)\n", Narrow(root.GetVersion()).c_str(), manager.GetVersion());
  std::printf("global id:       %s\n", Narrow(common.GetGlobalID()).c_str());
  std::printf("project:         %s\n", Narrow(common.GetProjectName()).c_str());
  std::printf("application:     %s\n", Narrow(common.GetAppName()).c_str());
  std::printf("concrete:        %s\n", Narrow(common.GetConcreteStrength()).c_str());
  const CKelStbReinforcementStrengthList* strengths = common.GetReinforcementStrengthList();
  // An absent list prints as 0. The literal 0 converts to the type of size(), which is what %zu
  // expects; the same holds for the counts below.
  std::printf("bar strengths:   %zu\n", strengths ? strengths->GetStrengths().size() : 0);
  if (strengths)
    for (const auto& strength : strengths->GetStrengths())
      std::printf("  %s %s\n", Narrow(strength->GetD()).c_str(), Narrow(strength->GetSD()).c_str());
  // Held as const, and read through the Find functions with null checks, so that the summary needs
  // no list to be created before the save.
  const CKelStbModel& model = *root.GetModel();
  const CKelStbNodes* nodes = model.FindNodes();
  std::printf("nodes:           %zu\n", nodes ? nodes->GetNodes().size() : 0);
  const CKelStbAxes* axes = model.FindAxes();
  std::printf("axes:            %zu X, %zu Y, %zu parallel groups, %zu arc groups, %zu radial groups\n",
              axes ? axes->GetXAxes().size() : 0, axes ? axes->GetYAxes().size() : 0,
              axes ? axes->GetParallelAxes().size() : 0, axes ? axes->GetArcAxes().size() : 0,
              axes ? axes->GetRadialAxes().size() : 0);
  const CKelStbStories* stories = model.FindStories();
  std::printf("stories:         %zu\n", stories ? stories->GetStories().size() : 0);

  // A failed save ends the program before the members and the skip counts are printed.
  if (argc > 2) {
    if (!manager.Save(Widen(argv[2]).c_str())) {
      std::fprintf(stderr, "cannot save %s\n", argv[2]);
      return 1;
    }
    std::printf("saved:           %s\n", argv[2]);
  }
  // Fetched again from the manager because PrintMembers needs a non-const model. Moving this above
  // the save would let lists created by its getters reach the saved file.
  PrintMembers(*manager.GetRoot()->GetModel());
  std::printf("skipped:         %d elements, %d attributes outside the vocabulary (logged on standard error)\n",
              log.skippedElements, log.skippedAttributes);
  return 0;
}

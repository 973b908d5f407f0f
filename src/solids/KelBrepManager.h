// Manager of one set of solids and key plans, with the KBR file reader and writer and the text dump.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class CKelBrepKeyPlan;
class CKelBrepSolid;
class CKelLogOut;

namespace kel {
class ByteSink;
}

class CKelBrepManager {
public:
  // The 16-byte file header.
  struct stHeader {
    char szMagic[4] = {};
    std::int32_t nVersion = 0;
    std::int32_t nSolidCount = 0;
    std::int32_t nKeyPlanCount = 0;
  };
  static constexpr int kHeaderSize = 16;
  static constexpr std::int32_t kFileVersion = 100;

  // Point tolerance 0.0001, no solids, no key plans.
  CKelBrepManager();
  ~CKelBrepManager();

  CKelBrepManager(const CKelBrepManager&) = delete;
  CKelBrepManager& operator=(const CKelBrepManager&) = delete;

  int GetSolidCount() const { return static_cast<int>(m_vpSolid.size()); }
  // Null outside 0 to count - 1; valid until the next KbrRead or the manager's end.
  CKelBrepSolid* GetSolid(int index) const;
  int GetKeyPlanCount() const { return static_cast<int>(m_vpKeyPlan.size()); }
  // Null outside 0 to count - 1.
  CKelBrepKeyPlan* GetKeyPlan(int index) const;

  // Plan extent of the one-vertex X and Y grid lines, widened by dHanare; without key plans -h, -h, h, h.
  void GetTouriMinMax(double& dMinX, double& dMinY, double& dMaxX, double& dMaxY, const double& dHanare) const;
  // Index of the first key plan of that type and exactly that name (case-sensitive); -1 when none or null.
  int FindKeyPlan(int type, const wchar_t* name) const;

  void SetPointAllowance(double allowance) { m_dPointAllowance = allowance; }
  double GetPointAllowance() const { return m_dPointAllowance; }

  void ClearSolids();
  void ClearKeyPlans();
  // Appends and takes over; null gives -1, otherwise the new count.
  int AddSolid(CKelBrepSolid* solid);
  int AddKeyPlan(CKelBrepKeyPlan* keyPlan);

  // Deletes every solid, then reads the file's solids and appends its key plans. 0 read (also when the data
  // ended early: what was complete stays); 1 no file at the path (null or empty included); 2 the path cannot
  // be opened for reading as a file (a directory, no access); 3 shorter than the header or a foreign magic
  // (no solids then).
  int KbrRead(const wchar_t* path);
  // The reader over an open file: 0 or 3 as above.
  int KblRead(std::FILE* file);

  // Writes every solid and key plan. 0 written; 1 mode 1 and no file at the path; 9 no solids (an existing
  // file is left as it was, a missing one is created empty); 10 + the cause's code of GetFileExceptionText
  // when the file cannot be created; 3 an error while writing (an existing file is left as it was).
  int KbrWrite(int mode, const wchar_t* path);
  // The writer over a sink: 0, 9 (nothing written) or 3. mode is not consulted.
  int KblWrite(int mode, kel::ByteSink& sink);

  // Every vertex of every solid and key plan from the frame (origin, axes row by row) into the global one.
  void Transform(const double origin[3], const double axes[9]);

  // Dumps the manager into a new log file at the path; a null or empty path does nothing.
  void LogOut(const wchar_t* path, const bool& bOuter, const bool& bInside, const bool& bVert) const;
  // The manager's block into an open log.
  void LogOut(CKelLogOut& log, bool bOuter, bool bInside, bool bVert) const;

private:
  double m_dPointAllowance = 0.0001;
  std::vector<std::unique_ptr<CKelBrepSolid>> m_vpSolid;
  std::vector<std::unique_ptr<CKelBrepKeyPlan>> m_vpKeyPlan;
};

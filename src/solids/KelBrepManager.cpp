// Manager of one set of solids and key plans: KBR reading and writing, queries and the text dump.
#include "solids/KelBrepManager.h"

#include <cerrno>
#include <cfloat>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/KelLogOut.h"
#include "core/KelPrintf.h"
#include "platform/ByteSink.h"
#include "platform/Files.h"
#include "solids/KelBrepArchive.h"
#include "solids/KelBrepFileError.h"
#include "solids/KelBrepKeyPlan.h"
#include "solids/KelBrepLists.h"
#include "solids/KelBrepSolid.h"
#include "solids/KelBrepVertex.h"

namespace {

constexpr char kMagic[4] = {'K', 'B', 'R', '\0'};

// Existence test only: a directory or any other kind of file exists too; a dangling link does not.
bool PathExists(const wchar_t* path)
{
  if (!path || !*path)
    return false;
  struct stat info;
  return ::stat(kel::PathToUtf8(path).c_str(), &info) == 0;
}

// Opens a regular file for reading. A directory, a device or a pipe is refused (null) without blocking.
std::FILE* OpenForReading(const wchar_t* path)
{
  const int fd = ::open(kel::PathToUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return nullptr;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file)
    ::close(fd);
  return file;
}

// Why a file cannot be created at the path, for the writer's result code.
KbrFileErrorKind CauseOfFailedCreate(const wchar_t* path, int error)
{
  if (!path || !*path)
    return KbrFileErrorKind::BadPath;
  if (kel::IsDirectory(path))
    return KbrFileErrorKind::AccessDenied;
  std::filesystem::path folder = std::filesystem::path(kel::PathToUtf8(path)).parent_path();
  if (folder.empty())
    folder = ".";
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return KbrFileErrorKind::BadPath;
  if (::access(folder.c_str(), W_OK) != 0)
    return KbrFileErrorKind::AccessDenied;
  KbrFileErrorKind cause = FileErrorFromErrno(error);
  return cause == KbrFileErrorKind::None ? KbrFileErrorKind::Generic : cause;
}

int CreateFailure(KbrFileErrorKind cause)
{
  std::wstring text;
  return 10 + GetFileExceptionText(static_cast<int>(cause), text);
}

// An error while writing: reported on the console, result 3.
int WriteFailure()
{
  KelPrintf(nullptr, -1, L"[CKelBrepManager::KblWrite] !!! 例外発生 !!!\n");
  return 3;
}

// Reads up to count records into list, each from a new object of make(), and stops at the first record that
// yields no bytes. False when the archive failed (the record under way is then discarded).
template <class T, class Make>
bool ReadRecords(CKelBrepArchive& ar, std::int32_t count, std::vector<std::unique_ptr<T>>& list, Make make)
{
  for (std::int32_t i = 0; i < count; ++i) {
    std::unique_ptr<T> record = make();
    const int result = record->Serialize(ar);
    if (ar.IsFailed())
      return false;
    if (result == 0)
      return true;
    list.push_back(std::move(record));
  }
  return true;
}

}  // namespace

CKelBrepManager::CKelBrepManager() = default;

CKelBrepManager::~CKelBrepManager()
{
  ClearSolids();
  ClearKeyPlans();
}

CKelBrepSolid* CKelBrepManager::GetSolid(int index) const { return kel::brep::ItemAt(m_vpSolid, index); }

CKelBrepKeyPlan* CKelBrepManager::GetKeyPlan(int index) const { return kel::brep::ItemAt(m_vpKeyPlan, index); }

void CKelBrepManager::GetTouriMinMax(double& dMinX, double& dMinY, double& dMaxX, double& dMaxY,
                                     const double& dHanare) const
{
  const double h = dHanare;
  if (m_vpKeyPlan.empty()) {
    dMinX = dMinY = -h;
    dMaxX = dMaxY = h;
    return;
  }
  const double tol = m_dPointAllowance;
  dMinX = dMinY = DBL_MAX;
  dMaxX = dMaxY = -DBL_MAX;
  for (const auto& keyPlan : m_vpKeyPlan) {
    if (keyPlan->GetVertexCount() != 1)
      continue;
    const CKelBrepVertex* vertex = keyPlan->GetVetex(0);
    double* minimum = nullptr;
    double* maximum = nullptr;
    double c = 0.0;
    if (keyPlan->m_nType == CKelBrepKeyPlan::TYPE_Y_GRID) {
      minimum = &dMinY;
      maximum = &dMaxY;
      c = vertex->GetPointY();
    } else if (keyPlan->m_nType == CKelBrepKeyPlan::TYPE_X_GRID) {
      minimum = &dMinX;
      maximum = &dMaxX;
      c = vertex->GetPointX();
    } else {
      continue;
    }
    // Strict tests: a value within the tolerance beyond the current extreme does not replace it.
    if (*minimum > c + tol)
      *minimum = c;
    if (c - tol > *maximum)
      *maximum = c;
  }
  dMinX -= h;
  dMinY -= h;
  dMaxX += h;
  dMaxY += h;
}

int CKelBrepManager::FindKeyPlan(int type, const wchar_t* name) const
{
  if (!name)
    return -1;
  for (size_t i = 0; i < m_vpKeyPlan.size(); ++i) {
    if (m_vpKeyPlan[i]->m_nType == type && m_vpKeyPlan[i]->m_sName == name)
      return static_cast<int>(i);
  }
  return -1;
}

void CKelBrepManager::ClearSolids() { m_vpSolid.clear(); }

void CKelBrepManager::ClearKeyPlans() { m_vpKeyPlan.clear(); }

int CKelBrepManager::AddSolid(CKelBrepSolid* solid)
{
  if (!solid)
    return -1;
  m_vpSolid.emplace_back(solid);
  return GetSolidCount();
}

int CKelBrepManager::AddKeyPlan(CKelBrepKeyPlan* keyPlan)
{
  if (!keyPlan)
    return -1;
  m_vpKeyPlan.emplace_back(keyPlan);
  return GetKeyPlanCount();
}

int CKelBrepManager::KbrRead(const wchar_t* path)
{
  ClearSolids();
  if (!PathExists(path))
    return 1;
  std::FILE* file = OpenForReading(path);
  if (!file)
    return 2;
  const int result = KblRead(file);
  std::fclose(file);
  return result;
}

int CKelBrepManager::KblRead(std::FILE* file)
{
  ClearSolids();
  CKelBrepArchive ar(file);
  std::uint8_t bytes[kHeaderSize] = {};
  if (ar.ReadBlock(bytes, sizeof bytes) < sizeof bytes || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) {
    ClearSolids();
    return 3;
  }
  stHeader header;
  std::memcpy(header.szMagic, bytes, sizeof header.szMagic);
  header.nVersion = CKelBrepArchive::DecodeInt32(bytes + 4);
  header.nSolidCount = CKelBrepArchive::DecodeInt32(bytes + 8);
  header.nKeyPlanCount = CKelBrepArchive::DecodeInt32(bytes + 12);
  ar.SetSchema(header.nVersion);

  // An archive failure (the data ending inside a value) ends reading: the record under way is discarded,
  // everything complete before it stays, and the result is still 0.
  auto newSolid = [this] { return std::make_unique<CKelBrepSolid>(this, -1); };
  auto newKeyPlan = [this] { return std::make_unique<CKelBrepKeyPlan>(this); };
  if (!ReadRecords(ar, header.nSolidCount, m_vpSolid, newSolid))
    return 0;
  ReadRecords(ar, header.nKeyPlanCount, m_vpKeyPlan, newKeyPlan);
  return 0;
}

int CKelBrepManager::KbrWrite(int mode, const wchar_t* path)
{
  const bool existed = PathExists(path);
  if (mode == 1 && !existed)
    return 1;
  if (!path || !*path)
    return CreateFailure(KbrFileErrorKind::BadPath);
  // A file that may not be written stays as it is, although a new file could replace it.
  if (existed && !kel::IsDirectory(path) && ::access(kel::PathToUtf8(path).c_str(), W_OK) != 0)
    return CreateFailure(KbrFileErrorKind::AccessDenied);

  // The file is written beside the target and replaces it only when complete, so that a refused or failed
  // write leaves an earlier file whole.
  kel::ReplacingFileSink sink;
  errno = 0;
  if (!sink.Open(path))
    return CreateFailure(CauseOfFailedCreate(path, errno));
  const int result = KblWrite(mode, sink);
  if (result == 9) {
    // Nothing to write: a missing file is created empty, an existing one is kept.
    if (existed)
      sink.Abandon();
    else
      sink.Commit();
    return result;
  }
  if (result != 0) {
    sink.Abandon();
    return result;
  }
  if (!sink.Commit())
    return WriteFailure();
  return 0;
}

int CKelBrepManager::KblWrite(int /*mode*/, kel::ByteSink& sink)
{
  if (m_vpSolid.empty())
    return 9;
  CKelBrepArchive ar(sink);
  ar.SetSchema(kFileVersion);
  std::uint8_t bytes[kHeaderSize] = {};
  std::memcpy(bytes, kMagic, sizeof kMagic);
  CKelBrepArchive::EncodeInt32(bytes + 4, kFileVersion);
  CKelBrepArchive::EncodeInt32(bytes + 8, GetSolidCount());
  CKelBrepArchive::EncodeInt32(bytes + 12, GetKeyPlanCount());
  ar.WriteBlock(bytes, sizeof bytes);
  for (const auto& solid : m_vpSolid)
    solid->Serialize(ar);
  for (const auto& keyPlan : m_vpKeyPlan)
    keyPlan->Serialize(ar);
  if (!ar.Close())
    return WriteFailure();
  return 0;
}

void CKelBrepManager::Transform(const double origin[3], const double axes[9])
{
  for (const auto& solid : m_vpSolid)
    solid->Transform(origin, axes, false);
  for (const auto& keyPlan : m_vpKeyPlan)
    keyPlan->Transform(origin, axes);
}

void CKelBrepManager::LogOut(const wchar_t* path, const bool& bOuter, const bool& bInside,
                             const bool& bVert) const
{
  if (!path || !*path)
    return;
  CKelLogOut log;
  log.Open(path);
  LogOut(log, bOuter, bInside, bVert);
  log.Close();
}

void CKelBrepManager::LogOut(CKelLogOut& log, bool bOuter, bool bInside, bool bVert) const
{
  auto shown = [](bool flag) { return flag ? L"出力" : L"未出力"; };
  log.Printf(LOG_MSG, L">>>> CKelBrepManager");
  log.Printf(LOG_MSG, L"m_dPointAllowance = %f", m_dPointAllowance);
  log.Printf(LOG_MSG, L"ソリッド詳細ログ有無 外殻[%s] 内側[%s] 保持頂点[%s]", shown(bOuter), shown(bInside),
             shown(bVert));
  for (size_t i = 0; i < m_vpKeyPlan.size(); ++i) {
    log.Printf(LOG_MSG, L"---- m_vpKeyPlan[%d] ----", static_cast<int>(i));
    m_vpKeyPlan[i]->LogOut(log);
  }
  for (size_t i = 0; i < m_vpSolid.size(); ++i) {
    log.Printf(LOG_MSG, L"---- m_vpSolid[%d] ----", static_cast<int>(i));
    m_vpSolid[i]->LogOut(log, bOuter, bInside, bVert);
  }
  log.Printf(LOG_MSG, L"<<<< CKelBrepManager");
}

// Tests of the file helpers and sinks: replacing a file only on success, whole-file reads.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/Codec.h"

namespace kel {
namespace {

// Gives each test a fresh temporary folder and removes it afterwards, so the tests can count its
// entries to detect leftover files. Files are written through the sinks or WriteFileReplacing and
// read back with ReadFileBytes. Path builds the wide names that the file helpers take, while the
// fixture itself and the direct system calls work on UTF-8. Replacement is checked for content,
// permissions and links, and failed calls for leaving files and outputs alone.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "kel_files_XXXXXX";
    // mkdtemp overwrites the trailing X characters in place, so the string must be writable, and
    // it holds the real folder name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
  }
  void TearDown() override {
    // rmdir removes only an empty folder, so the entries go first. Entries returns a finished copy
    // of the names, so nothing is deleted while the folder is being read. For a symbolic link,
    // remove deletes the link and not its target.
    for (const std::string& name : Entries()) std::remove((m_dir + "/" + name).c_str());
    rmdir(m_dir.c_str());
  }
  std::wstring Path(const wchar_t* name) const {
    std::wstring dir;
    FromUtf8(m_dir, dir);
    // An empty name gives the folder's own path with a trailing slash, which the tests use as a
    // target that is not a file.
    return dir + L"/" + name;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    if (DIR* dir = opendir(m_dir.c_str())) {
      while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
      }
      closedir(dir);
    }
    return names;
  }
  std::string m_dir;
};

TEST_F(FilesTest, ReplacesTheTargetOnlyOnCommit) {
  const std::wstring target = Path(L"\u67f1.stb");
  ASSERT_TRUE(WriteFileReplacing(target, "old"));
  // 0640 differs from the usual defaults 0600 and 0644, so the check at the end can tell kept
  // permissions from those of a newly created file.
  chmod(PathToUtf8(target).c_str(), 0640);

  {
    ReplacingFileSink sink;
    ASSERT_TRUE(sink.Open(target));
    ASSERT_TRUE(sink.Write("partial", 7));
    // Destroyed without Commit, as a save that failed half way.
  }
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(target, bytes));
  EXPECT_EQ(bytes, "old");
  EXPECT_EQ(Entries().size(), 1u) << "the new file is removed";

  ReplacingFileSink sink;
  ASSERT_TRUE(sink.Open(target));
  ASSERT_TRUE(sink.Write("new", 3));
  ASSERT_TRUE(sink.Commit());
  ASSERT_TRUE(ReadFileBytes(target, bytes));
  EXPECT_EQ(bytes, "new");
  EXPECT_EQ(Entries().size(), 1u);
  struct stat info;
  ASSERT_EQ(stat(PathToUtf8(target).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file's permissions are kept";
}

TEST_F(FilesTest, ReplacesThroughASymbolicLink) {
  const std::wstring file = Path(L"real.stb");
  const std::wstring link = Path(L"link.stb");
  ASSERT_TRUE(WriteFileReplacing(file, "old"));
  ASSERT_EQ(symlink(PathToUtf8(file).c_str(), PathToUtf8(link).c_str()), 0);
  ASSERT_TRUE(WriteFileReplacing(link, "new"));
  struct stat info;
  // lstat describes the link itself, where stat would follow it. This shows that the link was not
  // replaced by a regular file.
  ASSERT_EQ(lstat(PathToUtf8(link).c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(file, bytes));
  EXPECT_EQ(bytes, "new");
}

TEST_F(FilesTest, RefusesTargetsThatCannotBeWritten) {
  ReplacingFileSink sink;
  EXPECT_FALSE(sink.Open(Path(L"")));                    // the folder itself
  EXPECT_FALSE(sink.Open(Path(L"missing/child.stb")));   // no such folder
  // After a failed Open the sink has no file, so Write and Commit must report failure too.
  EXPECT_FALSE(sink.Write("x", 1));
  EXPECT_FALSE(sink.Commit());
  EXPECT_FALSE(WriteFileReplacing(L"", "x"));
  FileSink file;
  EXPECT_FALSE(file.Open(Path(L"")));
  EXPECT_FALSE(file.Write("x", 1));
  EXPECT_TRUE(Entries().empty());
}

TEST_F(FilesTest, ReadsWholeFilesAndAnswersKinds) {
  const std::wstring path = Path(L"data.bin");
  FileSink file;
  ASSERT_TRUE(file.Open(path));
  std::string bytes(200000, '\0');
  // 7 shares no factor with 256, so the bytes run through all 256 values before repeating, zero
  // and line ends included. Any text translation or stop at a zero byte would show.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
  ASSERT_TRUE(file.Close());
  ASSERT_TRUE(file.OpenAppend(path));
  ASSERT_TRUE(file.Write("end", 3));
  ASSERT_TRUE(file.Close());

  std::string read = "unchanged";
  ASSERT_TRUE(ReadFileBytes(path, read));
  EXPECT_EQ(read, bytes + "end");
  EXPECT_TRUE(FileExists(path));
  EXPECT_FALSE(IsDirectory(path));
  EXPECT_TRUE(IsDirectory(Path(L"")));
  EXPECT_FALSE(FileExists(Path(L"")));

  read = "unchanged";
  // Failed reads must leave the caller's string as it was, hence the preset text.
  EXPECT_FALSE(ReadFileBytes(Path(L"missing"), read));
  EXPECT_FALSE(ReadFileBytes(Path(L""), read));
  EXPECT_EQ(read, "unchanged");
  EXPECT_FALSE(FileExists(Path(L"missing")));
}

}  // namespace
}  // namespace kel

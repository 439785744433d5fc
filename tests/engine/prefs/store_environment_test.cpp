// A sound store in a hostile place: a full file system, a read-only one, no
// file descriptors left. The file must come out byte for byte as it went in,
// and the store must say why it cannot keep progress. The file-system cases
// mount a small tmpfs of their own and are skipped where mounting is not
// allowed.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;

// A tmpfs mounted on a fresh folder for one test, unmounted at the end.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const fs::path& where) : path_(where / "mnt") {
    fs::create_directory(path_);
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=256k") == 0) {
      mounted_ = true;
    } else {
      why_ = std::strerror(errno);
    }
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& WhyNot() const { return why_; }
  fs::path Store() const { return path_ / "zookeeper" / "prefs.sqlite"; }

  void FillUp() const {
    std::ofstream filler(path_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  bool MakeReadOnly() const {
    return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  fs::path path_;
  bool mounted_ = false;
  std::string why_;
};

void WriteStore(const fs::path& path) {
  PreferenceStore store(path);
  store.SetInt("Duzivari", 777);
  ASSERT_TRUE(store.Save());
}

void ExpectKeptAndExplained(const fs::path& path, const std::string& before,
                            const std::string& cause) {
  LogCapture log;
  {
    PreferenceStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_NE(store.OpenError().find(path.string()), std::string::npos) << store.OpenError();
    EXPECT_NE(store.OpenError().find(cause), std::string::npos) << store.OpenError();
  }
  EXPECT_TRUE(ReadFile(path) == before) << "the store file changed";
  for (const auto& entry : fs::directory_iterator(path.parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
        << "moved aside: " << entry.path();
}

TEST(StoreEnvironment, AFullFileSystemLeavesTheStoreByteIdentical) {
  TempFolder folder;
  SmallFileSystem disk(folder.Path());
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.WhyNot() << ")";
  WriteStore(disk.Store());
  const std::string before = ReadFile(disk.Store());
  ASSERT_FALSE(before.empty());
  disk.FillUp();
  ExpectKeptAndExplained(disk.Store(), before, "No space left on device");
}

TEST(StoreEnvironment, AReadOnlyFileSystemLeavesTheStoreByteIdentical) {
  TempFolder folder;
  SmallFileSystem disk(folder.Path());
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.WhyNot() << ")";
  WriteStore(disk.Store());
  const std::string before = ReadFile(disk.Store());
  if (!disk.MakeReadOnly()) GTEST_SKIP() << "cannot remount the tmpfs read-only";
  ExpectKeptAndExplained(disk.Store(), before, "left untouched");
}

// Run in a child: running out of descriptors would upset the test runner.
TEST(StoreEnvironment, NoFileDescriptorsLeftLeavesTheStoreByteIdentical) {
  TempFolder folder;
  WriteStore(folder.Store());
  const std::string before = ReadFile(folder.Store());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Room for the store file itself and nothing more (its log needs one).
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    const rlimit few{static_cast<rlim_t>(lowestFree) + 1, static_cast<rlim_t>(lowestFree) + 1};
    ::setrlimit(RLIMIT_NOFILE, &few);
    PreferenceStore store(folder.Store());
    ::_exit(store.IsPersistent() ? 2 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the store opened with almost no descriptors";
  EXPECT_TRUE(ReadFile(folder.Store()) == before) << "the store file changed";
  EXPECT_TRUE(PreferenceStore(folder.Store()).GetInt("Duzivari") == 777);
}

}  // namespace
}  // namespace engine

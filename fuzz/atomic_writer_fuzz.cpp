// The atomic writer on a simulated file system that fails one call of its
// choosing (any of them, with any of the errors a disk gives): whatever
// fails, the old file is whole or the new one is, a failure is reported with
// a reason, no temporary of ours is left (unless removing it was the call
// that failed), and a FIFO, a link or a folder at the path stays what it was.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "io/file_access.h"
#include "io/file_system.h"

namespace {

struct Node {
  enum Type { File, Folder, Link, Fifo } type = File;
  std::string data;  // a file's bytes, a FIFO's reader's, a link's target
  mode_t mode = 0644;
  uid_t uid = 1000;
  gid_t gid = 1000;
  ino_t ino = 0;
};

constexpr pid_t kOwnPid = 4242, kEndedPid = 999;

class SimulatedFileSystem final : public kelmo::FileSystem {
 public:
  SimulatedFileSystem(long failAt, int failError, uid_t user, bool unnamedFiles, kelmo::fuzz::FuzzInput& in)
      : failAt_(failAt), failError_(failError), user_(user), unnamedFiles_(unnamedFiles), in_(in) {
    Make("/d", Node::Folder, 0755, 0);
    Make("/shared", Node::Folder, 01777, 0);
  }

  std::shared_ptr<Node> Make(const std::string& path, Node::Type type, mode_t mode, uid_t uid,
                             const std::string& data = std::string()) {
    auto node = std::make_shared<Node>();
    node->type = type;
    node->mode = mode;
    node->uid = uid;
    node->gid = uid;
    node->data = data;
    node->ino = ++inodes_;
    names_[path] = node;
    return node;
  }
  std::shared_ptr<Node> At(const std::string& path) const {
    const auto it = names_.find(path);
    return it == names_.end() ? nullptr : it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, node] : names_) names.push_back(name);
    return names;
  }
  bool UnlinkFailed() const { return unlinkFailed_; }

  int Lstat(const std::string& path, struct stat& st) override {
    if (Fails()) return -1;
    const auto node = Find(path, false);
    return node ? Fill(*node, st) : -1;
  }
  int Stat(const std::string& path, struct stat& st) override {
    if (Fails()) return -1;
    const auto node = Find(path, true);
    return node ? Fill(*node, st) : -1;
  }
  int Fstat(int fd, struct stat& st) override {
    if (Fails()) return -1;
    const auto it = fds_.find(fd);
    if (it == fds_.end()) return Error(EBADF);
    return Fill(*it->second.node, st);
  }
  int ReadLink(const std::string& path, std::string& target) override {
    if (Fails()) return -1;
    const auto node = Find(path, false);
    if (!node) return -1;
    if (node->type != Node::Link) return Error(EINVAL);
    target = node->data;
    return 0;
  }
  std::string RealPath(const std::string& path) override {
    if (Fails()) return std::string();
    std::string resolved;
    return Find(path, true, &resolved) ? resolved : std::string();
  }
  bool MayWrite(const std::string& path) override {
    if (Fails()) return false;
    const auto node = Find(path, true);
    return node && (user_ == 0 || (node->uid == user_ && (node->mode & S_IWUSR)));
  }
  uid_t EffectiveUser() override { return user_; }

  int Open(const std::string& path, int flags, mode_t mode) override {
    if (Fails()) return -1;
    std::shared_ptr<Node> node = Find(path, (flags & O_NOFOLLOW) == 0);
    if (node && (flags & O_NOFOLLOW) && node->type == Node::Link) return Error(ELOOP);
    if (node && (flags & O_CREAT) && (flags & O_EXCL)) return Error(EEXIST);
    if (!node) {
      if (!(flags & O_CREAT) || errno != ENOENT || !FolderOf(path)) return -1;
      node = Make(Normal(path), Node::File, mode & ~022, user_);
    }
    if ((flags & O_DIRECTORY) && node->type != Node::Folder) return Error(ENOTDIR);
    if (node->type == Node::Folder && (flags & O_ACCMODE) != O_RDONLY) return Error(EISDIR);
    return NewFd(node);
  }
  int OpenUnnamed(const std::string& folder, mode_t mode) override {
    if (Fails()) return -1;
    if (!unnamedFiles_) return Error(EOPNOTSUPP);
    const auto dir = Find(folder, true);
    if (!dir || dir->type != Node::Folder) return Error(ENOENT);
    auto node = std::make_shared<Node>();
    node->mode = mode & ~022;
    node->uid = node->gid = user_;
    node->ino = ++inodes_;
    return NewFd(node);
  }
  int LinkUnnamed(int fd, const std::string& path) override {
    if (Fails()) return -1;
    const auto it = fds_.find(fd);
    if (it == fds_.end()) return Error(EBADF);
    if (Find(path, false)) return Error(EEXIST);
    if (!FolderOf(path)) return -1;
    names_[Normal(path)] = it->second.node;
    return 0;
  }
  ssize_t Write(int fd, const char* data, std::size_t size) override {
    if (Fails()) return -1;
    const auto it = fds_.find(fd);
    if (it == fds_.end()) return Error(EBADF);
    // Short writes, as a pipe or a signal gives them.
    const std::size_t n = size > 1 && (in_.Byte() & 1) ? size / 2 : size;
    it->second.node->data.append(data, n);
    return static_cast<ssize_t>(n);
  }
  int Fsync(int fd) override { return Fails() ? -1 : Known(fd); }
  int Fchmod(int fd, mode_t mode) override {
    if (Fails()) return -1;
    if (Known(fd) != 0) return -1;
    fds_[fd].node->mode = mode & 07777;
    return 0;
  }
  int Fchown(int fd, uid_t owner, gid_t group) override {
    if (Fails()) return -1;
    if (Known(fd) != 0) return -1;
    Node& node = *fds_[fd].node;
    if (user_ != 0 && owner != static_cast<uid_t>(-1) && owner != user_) return Error(EPERM);
    if (owner != static_cast<uid_t>(-1)) node.uid = owner;
    if (group != static_cast<gid_t>(-1)) node.gid = group;
    return 0;
  }
  int Flock(int fd, int) override { return Fails() ? -1 : Known(fd); }
  int SetBlocking(int fd) override { return Fails() ? -1 : Known(fd); }
  int Close(int fd) override {
    const int known = Known(fd);
    fds_.erase(fd);  // gone whatever the close reports, as close(2) has it
    if (Fails()) return -1;
    return known;
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (Fails()) return -1;
    const auto node = Find(from, false);
    if (!node) return -1;
    const auto old = Find(to, false);
    if (old && old->type == Node::Folder) return Error(EISDIR);
    if (!FolderOf(to)) return -1;
    names_.erase(Normal(from));
    names_[Normal(to)] = node;
    return 0;
  }
  int Unlink(const std::string& path) override {
    if (Fails()) {
      unlinkFailed_ = true;
      return -1;
    }
    if (!Find(path, false)) return -1;
    names_.erase(Normal(path));
    return 0;
  }
  std::vector<std::string> List(const std::string& folder) override {
    if (Fails()) return {};
    std::string prefix = Normal(folder);
    if (prefix.back() != '/') prefix += '/';
    std::vector<std::string> names;
    for (const auto& [name, node] : names_)
      if (name.compare(0, prefix.size(), prefix) == 0 && name.find('/', prefix.size()) == std::string::npos)
        names.push_back(name.substr(prefix.size()));
    return names;
  }
  bool ProcessEnded(pid_t pid) override { return pid == kEndedPid; }
  pid_t ProcessId() override { return kOwnPid; }
  // Often the same bits twice: the writer must try another name.
  unsigned RandomBits(int attempt) override { return (in_.Byte() & 1) ? 7u : static_cast<unsigned>(attempt) + 100u; }

 private:
  bool Fails() {
    if (++calls_ != failAt_) return false;
    errno = failError_;
    return true;
  }
  static int Error(int code) {
    errno = code;
    return -1;
  }
  int Known(int fd) { return fds_.count(fd) ? 0 : Error(EBADF); }
  static std::string Normal(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
  }
  bool FolderOf(const std::string& path) {
    const std::string normal = Normal(path);
    const std::size_t slash = normal.rfind('/');
    const auto dir = At(slash == 0 ? "/" : normal.substr(0, slash));
    if (dir && dir->type == Node::Folder) return true;
    errno = ENOENT;
    return false;
  }
  // The node at path, links followed when follow is set; errno when none.
  std::shared_ptr<Node> Find(const std::string& path, bool follow, std::string* resolved = nullptr) {
    std::string name = Normal(path);
    for (int hop = 0; hop < 8; ++hop) {
      const auto node = At(name);
      if (!node) {
        errno = ENOENT;
        return nullptr;
      }
      if (!follow || node->type != Node::Link) {
        if (resolved) *resolved = name;
        return node;
      }
      name = Normal(node->data);
    }
    errno = ELOOP;
    return nullptr;
  }
  int Fill(const Node& node, struct stat& st) const {
    st = {};
    constexpr mode_t kTypes[] = {S_IFREG, S_IFDIR, S_IFLNK, S_IFIFO};
    st.st_mode = kTypes[node.type] | node.mode;
    st.st_uid = node.uid;
    st.st_gid = node.gid;
    st.st_ino = node.ino;
    st.st_dev = 1;
    st.st_size = static_cast<off_t>(node.data.size());
    return 0;
  }
  int NewFd(const std::shared_ptr<Node>& node) {
    fds_[nextFd_] = {node};
    return nextFd_++;
  }

  struct OpenFile {
    std::shared_ptr<Node> node;
  };
  std::map<std::string, std::shared_ptr<Node>> names_;
  std::map<int, OpenFile> fds_;
  int nextFd_ = 3;
  ino_t inodes_ = 0;
  long calls_ = 0;
  const long failAt_;
  const int failError_;
  const uid_t user_;
  const bool unnamedFiles_;
  kelmo::fuzz::FuzzInput& in_;
  bool unlinkFailed_ = false;
};

// What is at the path before the write.
enum class Before { Nothing, File, ReadOnlyFile, Fifo, LinkToFile, Dangling, Folder, ForeignLinkInSticky, LinkToFifo };
constexpr int kBeforeKinds = 9;

// The errors a failing disk or a full quota gives. Not ENOENT or EEXIST:
// those would say the simulated files are not what they are.
constexpr int kErrors[] = {EIO, ENOSPC, EACCES, EDQUOT, EPERM, EFBIG, EROFS, EINTR, EWOULDBLOCK, ENOLCK};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelmo::fuzz::FuzzInput in(data, size);
  const long failAt = in.Byte();  // 0: nothing fails
  const int failError = kErrors[in.Byte() % std::size(kErrors)];
  const Before before = static_cast<Before>(in.Byte() % kBeforeKinds);
  const uint8_t flags = in.Byte();
  const uid_t user = flags & 1 ? 0 : 1000;
  const bool proceed = (flags & 4) == 0;
  std::string contents;
  for (int n = in.Byte(); n > 0; --n) contents += static_cast<char>(in.Byte());

  SimulatedFileSystem fs(failAt, failError, user, (flags & 2) != 0, in);
  const std::string old = "old contents";
  std::string path = "/d/target", file = "/d/target";
  switch (before) {
    case Before::Nothing:
    case Before::Dangling:
      break;
    case Before::File:
      fs.Make(file, Node::File, 0640, 1000, old);
      break;
    case Before::ReadOnlyFile:
      fs.Make(file, Node::File, 0444, 1000, old);
      break;
    case Before::Fifo:
    case Before::LinkToFifo:
      fs.Make(path = file = "/d/fifo", Node::Fifo, 0600, 1000);
      break;
    case Before::LinkToFile:
    case Before::ForeignLinkInSticky:
      fs.Make(file = "/d/real", Node::File, 0600, 1000, old);
      break;
    case Before::Folder:
      fs.Make(file, Node::Folder, 0755, 1000);
      break;
  }
  if (before == Before::LinkToFile || before == Before::LinkToFifo || before == Before::Dangling)
    fs.Make(path = "/d/link", Node::Link, 0777, 1000, before == Before::Dangling ? "/d/nowhere" : file);
  if (before == Before::ForeignLinkInSticky)
    fs.Make(path = "/shared/link", Node::Link, 0777, 77, file);
  if (flags & 8) fs.Make("/d/.kelmo-999-0000abcd", Node::File, 0600, 1000, "stale");
  const std::shared_ptr<Node> original = fs.At(file);

  int error = 0;
  bool asked = false;
  const bool ok = kelmo::WriteFileAtomically(fs, path, contents, &error, [&] {
    asked = true;
    return proceed;
  });

  KELMO_FUZZ_CHECK(ok == (error == 0));
  const std::shared_ptr<Node> now = fs.At(file);
  const bool inPlace = before == Before::Fifo || before == Before::LinkToFifo;
  if (path != file) KELMO_FUZZ_CHECK(fs.At(path) && fs.At(path)->type == Node::Link);
  if (inPlace) {
    KELMO_FUZZ_CHECK(now == original && now->type == Node::Fifo);
    KELMO_FUZZ_CHECK(ok ? now->data == contents : contents.compare(0, now->data.size(), now->data) == 0);
    KELMO_FUZZ_CHECK(!asked);
  } else if (ok) {
    KELMO_FUZZ_CHECK(now && now->type == Node::File && now->data == contents);
    KELMO_FUZZ_CHECK(asked && proceed);
    if (original) KELMO_FUZZ_CHECK(now->mode == original->mode);
    // A chown that failed leaves the file ours, as the writer says it may.
    if (original && failAt == 0) KELMO_FUZZ_CHECK(now->uid == original->uid && now->gid == original->gid);
  } else {
    // The old file, whole, or still nothing; a folder stays a folder.
    KELMO_FUZZ_CHECK(now == original);
    if (original && original->type == Node::File) KELMO_FUZZ_CHECK(original->data == old);
    if (!proceed && failAt == 0 && before != Before::Dangling && before != Before::Folder &&
        before != Before::ReadOnlyFile && before != Before::ForeignLinkInSticky)
      KELMO_FUZZ_CHECK(error == ECANCELED);
  }
  if (before == Before::Dangling || before == Before::Folder || before == Before::ReadOnlyFile ||
      before == Before::ForeignLinkInSticky)
    KELMO_FUZZ_CHECK(!ok);
  if (before == Before::Dangling) KELMO_FUZZ_CHECK(!fs.At("/d/nowhere"));
  if (!fs.UnlinkFailed())
    for (const std::string& name : fs.Names())
      KELMO_FUZZ_CHECK(name.find("/.kelmo-4242-") == std::string::npos);
  return 0;
}

#pragma once

// Ways to make writing fail for real, also for a test that runs as root.

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <string>

namespace curio {

// While it lives, no file grows beyond `room` bytes. A write that tries calls `when_full` and fails.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 8, sighandler_t when_full = SIG_IGN)
      : former_handler_(std::signal(SIGXFSZ, when_full)) {
    getrlimit(RLIMIT_FSIZE, &former_);
    const rlimit limit{room, former_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &former_);
    std::signal(SIGXFSZ, former_handler_);
  }

 private:
  rlimit former_{};
  sighandler_t former_handler_;
};

// While it lives, the folder has only the given rights for its owner, and root's right to ignore them is laid aside.
class RestrictedFolder {
 public:
  RestrictedFolder(std::string path, mode_t mode) : path_(std::move(path)) {
    chmod(path_.c_str(), mode);
    syscall(SYS_capget, &header_, former_.data());
    Rights fewer = former_;
    fewer[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, fewer.data());
  }
  RestrictedFolder(const RestrictedFolder&) = delete;
  ~RestrictedFolder() {
    syscall(SYS_capset, &header_, former_.data());
    chmod(path_.c_str(), S_IRWXU);
  }

 private:
  using Rights = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

  std::string path_;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  Rights former_{};
};

// While it lives, nothing can be made or renamed in the folder.
class ReadOnlyFolder : public RestrictedFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : RestrictedFolder(std::move(path), S_IRUSR | S_IXUSR) {}
};

// Writes to the file until the disk is full. Called again, it takes what has been given back since.
inline void FillUp(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  const std::string block(1 << 16, 'x');
  while (write(file, block.data(), block.size()) > 0) continue;
  close(file);
}

// Mounts a file system of `bytes` over the folder, hiding what it held, in a user and mount namespace of the process's
// own. That takes no privilege, but a process of one thread, such as a child just forked. False where the system
// allows no such namespace.
inline bool MountSmallDisk(const std::string& folder, std::size_t bytes) {
  const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  const auto put = [](const char* file, const std::string& text) {
    return static_cast<bool>(std::ofstream(file) << text << std::flush);
  };
  return put("/proc/self/setgroups", "deny") && put("/proc/self/uid_map", "0 " + uid + " 1") &&
         put("/proc/self/gid_map", "0 " + gid + " 1") &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("small-disk", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
}

}  // namespace curio

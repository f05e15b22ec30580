#pragma once

// Ways to make writing fail for real, also for a test that runs as root.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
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

}  // namespace curio

/*
 * Builds names of the form ".<target>.talvor-<pid>-XXXXXX", recognises them again and deletes
 * those whose process is gone. Making and recognising share prefixFor, so both cut a long target
 * at the same byte. The sweep takes the target out of each name, asks isTarget, and lets
 * temporaryOwner check the rest before it removes anything.
 */
#include "base/temp_file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>

namespace talvor {
namespace {

// With a ten-digit pid the longest name is 1 + 128 + 8 + 10 + 1 + 6 = 154 bytes.
constexpr std::size_t kMaxTargetPart = 128;  // of a name of at most 255 bytes
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kMarker = ".talvor-";

std::string prefixFor(std::string_view targetName) {
  std::string prefix = ".";
  prefix += targetName.substr(0, kMaxTargetPart);
  prefix += kMarker;
  return prefix;
}

// Not for secrecy: only to keep names of one process apart.
std::string randomPart() {
  static std::atomic<unsigned long long> counter{0};
  static constexpr char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // The counter gives two calls within one clock tick different starting values.
  unsigned long long x = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                         (++counter * 0x9E3779B97F4A7C15ULL);
  std::string s;
  for (std::size_t i = 0; i < kRandomLength; ++i) {
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    s.push_back(kChars[x % (sizeof kChars - 1)]);
  }
  return s;
}

// Signal 0 only tests for the process. EPERM means it exists under another user, so ESRCH alone
// counts as gone.
bool processGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

std::string temporaryNameFor(std::string_view targetName) {
  return prefixFor(targetName) + std::to_string(::getpid()) + "-" + randomPart();
}

long temporaryOwner(std::string_view name, std::string_view targetName) {
  const std::string prefix = prefixFor(targetName);
  if (name.substr(0, prefix.size()) != prefix) return 0;
  name.remove_prefix(prefix.size());
  long pid = 0;
  std::size_t i = 0;
  // The bound keeps pid below 1,000,000,000, so it cannot overflow.
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 100000000; ++i) pid = pid * 10 + (name[i] - '0');
  // For "4321-aB3x9Z" i is 4 and 11 - 4 - 1 = 6 characters follow the dash, so 4321 is returned.
  if (i == 0 || i >= name.size() || name[i] != '-' || name.size() - i - 1 != kRandomLength) return 0;
  return pid;
}

void removeStaleTemporaries(const std::string& dir, std::string_view targetName) {
  removeStaleTemporaries(
      dir, [targetName](std::string_view target) { return target == targetName.substr(0, kMaxTargetPart); });
}

void removeStaleTemporaries(const std::string& dir, const std::function<bool(std::string_view)>& isTarget) {
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
  if (!d) return;
  const long self = ::getpid();
  while (const dirent* e = ::readdir(d.get())) {
    // ".<target>.talvor-<pid>-XXXXXX": the target is what lies between.
    const std::string_view name = e->d_name;
    // The last marker counts, so a target that itself contains ".talvor-" stays whole.
    const std::size_t marker = name.rfind(kMarker);
    if (name.size() < 2 || name[0] != '.' || marker == std::string_view::npos || marker < 1) continue;
    const std::string_view target = name.substr(1, marker - 1);
    if (!isTarget(target)) continue;
    const long pid = temporaryOwner(name, target);
    // A pid of 0 or less would make kill address a process group, and this process may still be
    // using its own files.
    if (pid <= 0 || pid == self || !processGone(pid)) continue;
    struct stat st = {};
    if (::fstatat(::dirfd(d.get()), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(::dirfd(d.get()), e->d_name, 0);
  }
}

}  // namespace talvor

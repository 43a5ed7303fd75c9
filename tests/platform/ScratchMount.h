// A small tmpfs of its own for a storage test, which the test may turn read-only and back, or
// fill up, to meet the game's data on a disk it cannot write. Mounting needs the right to (root
// with CAP_SYS_ADMIN, as in CI); where it is missing available() is false and the test skips.
// A single file can be made read-only too (a read-only bind mount of it over itself), which
// holds even for root, who ignores permission bits.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ScratchDir.h"

class ScratchMount {
 public:
  explicit ScratchMount(std::size_t kilobytes = 4096) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, options.c_str()) == 0)
      mounted_ = true;
    else
      why_ = std::strerror(errno);
  }
  ~ScratchMount() {
    for (auto it = boundFiles_.rbegin(); it != boundFiles_.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
    if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool available() const { return mounted_; }
  /// Why it could not be mounted, for the skip message.
  std::string skipReason() const { return "cannot mount a tmpfs here (" + why_ + "); needs root with CAP_SYS_ADMIN"; }

  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return dir_.path() / name; }

  bool SetReadOnly(bool readOnly) const {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount(nullptr, dir_.path().c_str(), nullptr, flags, nullptr) == 0;
  }

  /// `file` read-only while its folder stays writable; undone by ReleaseFile.
  bool ProtectFile(const std::filesystem::path& file) {
    if (::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    boundFiles_.push_back(file);
    return ::mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  bool ReleaseFile(const std::filesystem::path& file) {
    std::erase(boundFiles_, file);
    return ::umount2(file.c_str(), 0) == 0;
  }

  /// Takes every free byte with a file named "filler"; RemoveFiller gives them back.
  void Fill() const {
    std::ofstream out(filler(), std::ios::binary);
    const std::string block(64 * 1024, 'f');
    while (out.write(block.data(), block.size())) {
    }
    // The last partial block: byte by byte until nothing more fits.
    out.clear();
    while (out.put('f') && out.flush()) {
    }
  }
  void RemoveFiller() const { std::filesystem::remove(filler()); }

 private:
  std::filesystem::path filler() const { return dir_.path() / "filler"; }

  ScratchDir dir_;
  bool mounted_ = false;
  std::string why_;
  std::vector<std::filesystem::path> boundFiles_;
};

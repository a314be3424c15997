#pragma once

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace zentrix {

// Runs `body` in a child process, and gives its exit code; 128 and more is a signal.
inline int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A folder on a disk of its own of `kibibytes`, for as long as the process lives; empty if the system would not make
// one. Call it in a child, whose mounts it changes.
inline std::string SmallDisk(const std::string& dir, int kibibytes) {
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return {};
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return {};
    const std::string options = fmt::format("size={}k", kibibytes);
    return mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0 ? dir : std::string();
}

inline std::uintmax_t FreeBytes(const std::string& dir) {
    struct statvfs disk {};
    statvfs(dir.c_str(), &disk);
    return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
}

// Takes up what room is left on the disk of `dir` with dir/filler, but for `kibibytes`.
inline void FillUp(const std::string& dir, int kibibytes = 0) {
    const std::string filler = dir + "/filler";
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'f');
        while (out.write(block.data(), block.size()) && out.flush()) {
        }
    }
    const std::uintmax_t size = std::filesystem::file_size(filler);
    std::filesystem::resize_file(filler, size - std::min<std::uintmax_t>(size, kibibytes * 1024u));
}

}  // namespace zentrix

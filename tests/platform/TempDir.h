/*
 * Gives file tests a scratch directory that lives as long as its object, and a helper that reads a
 * whole file as raw bytes.
 */
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tf::testing_support {

// A fresh directory under the system temp dir, removed with everything in it.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tenfold-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer.
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // Errors go to ec because a destructor must not throw.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

inline std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tf::testing_support

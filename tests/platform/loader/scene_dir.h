// A scratch scenes directory for loader tests: <temp>/loader-XXXXXX/scenes,
// so that faults name their files "scenes/…" as in the real tree.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

class SceneDir {
  public:
    SceneDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "loader-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        top_ = pattern;
        std::filesystem::create_directories(path());
    }
    ~SceneDir() {
        std::error_code ec;
        std::filesystem::remove_all(top_, ec);
    }
    SceneDir(const SceneDir&) = delete;
    SceneDir& operator=(const SceneDir&) = delete;

    std::filesystem::path path() const { return top_ / "scenes"; }
    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path top_;
};

} // namespace testing_support

#pragma once

#include <string>

namespace zentrix {

// A fresh folder for a throw-away store, removed with all it holds.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace zentrix

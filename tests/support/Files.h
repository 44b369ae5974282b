#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it when this goes.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix = "truck-test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole file as text; "" when it cannot be read.
std::string ReadText(const std::filesystem::path& path);
// Replaces the file's contents.
void WriteText(const std::filesystem::path& path, const std::string& text);
// The file's permission bits (0600 ...); fails the test when the file is missing.
unsigned FileMode(const std::filesystem::path& path);

}  // namespace testing_support

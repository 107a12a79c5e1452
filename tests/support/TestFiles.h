#pragma once
// Files on disk for the storage and tool tests: a folder of the test's own,
// gone with all it holds when the test ends, and whole files read and
// written byte for byte. Standard C++ only, since the storage tests are
// also built for Windows.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

// A new, empty folder under the system's temporary folder, named `prefix`
// and a random number. Path() is empty when none could be made; the
// fixture's SetUp asserts that it is not.
class TempFolder {
public:
    explicit TempFolder(const std::string &prefix)
    {
        std::random_device random;
        std::error_code error;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        for (int attempt = 0; attempt < 100 && m_path.empty() && !temp.empty(); ++attempt) {
            const std::filesystem::path candidate = temp / (prefix + std::to_string(random()));
            if (std::filesystem::create_directory(candidate, error))
                m_path = candidate;
        }
    }
    ~TempFolder()
    {
        if (m_path.empty())
            return;
        // A test may have closed the folder to new files, or to everyone:
        // its owner gets it back first, or nothing in it could be removed.
        std::error_code error;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The whole file; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the file hold exactly `bytes`, with no line-end translation.
inline void WriteBytes(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

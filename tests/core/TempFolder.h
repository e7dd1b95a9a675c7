// A fresh folder per test for settings files, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// Makes a uniquely named directory on construction and resolves the names passed to Path, Put and
// Get against it. The destructor deletes the whole tree, so the object must outlive all use of its
// paths.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvi-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so root_ can take the name only after this
        // call.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        root_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // Removing entries needs write and search rights on the folder, which a test may have
        // taken away. The error_code overloads report failure without throwing, since an exception
        // leaving a destructor would end the program.
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return (root_ / name).string(); }
    std::string Root() const { return root_.string(); }

    void Put(const std::string& name, const std::string& bytes) const {
        // Replaces any earlier content; the stream closes on return, so the bytes can then be read
        // back.
        std::ofstream out(Path(name), std::ios::binary);
        out << bytes;
    }

    std::string Get(const std::string& name) const {
        // A file that cannot be opened gives "", just like an empty one.
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Names in the folder itself, sorted, so a forgotten temporary file shows up.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            names.push_back(entry.path().filename().string());
        // directory_iterator promises no order.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path root_;
};

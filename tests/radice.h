// A machine's files for a test: a fresh folder laid out as / is, with
// /proc and /sys/fs/cgroup files of the test's own, removed with it.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

struct Radice {
    std::filesystem::path cartella =
        std::filesystem::temp_directory_path() / ("matrici-radice-" + std::to_string(getpid()));
    // `file`: each path under the root, with its contents.
    explicit Radice(const std::map<std::string, std::string>& file)
    {
        namespace fs = std::filesystem;
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        for (const auto& [percorso, testo] : file) {
            fs::create_directories((cartella / percorso).parent_path());
            std::ofstream(cartella / percorso) << testo;
        }
    }
    ~Radice() { std::filesystem::remove_all(cartella); }
};

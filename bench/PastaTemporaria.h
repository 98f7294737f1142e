#pragma once
// A folder of its own under the system's temporary folder, removed afterwards: the
// benchmarks write nothing where they are run.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

struct PastaTemporaria {
    std::filesystem::path pasta;
    PastaTemporaria() {
        std::random_device rd;
        pasta = std::filesystem::temp_directory_path() / ("labirinto-bench-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(pasta);
    }
    ~PastaTemporaria() {
        std::error_code ec;
        std::filesystem::remove_all(pasta, ec);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
};

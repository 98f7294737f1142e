#include "engine/AtomicFile.h"
#include "engine/Browser.h"
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace engine {

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return fail("cannot create " + tmp.string() + ": " + std::generic_category().message(errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = ok && std::fflush(f) == 0;
    ok = ok && ::fsync(fileno(f)) == 0;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        std::remove(tmp.c_str());
        return fail("cannot write " + tmp.string());
    }
    std::error_code ec;
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        std::remove(tmp.c_str());
        return fail("cannot replace " + target.string() + ": " + ec.message());
    }
    Browser::persist();
    return true;
}

bool readWholeFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& label) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file;
        aside += "." + label + "-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) return {};
        Browser::persist();
        return aside;
    }
    return {};
}

} // namespace engine

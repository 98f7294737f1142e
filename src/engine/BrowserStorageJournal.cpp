/*
 * Turns files into self-checking JSON texts and lays such texts back over a folder. On the way
 * out, changes() compares the folder with known_ and returns entries that encode() can turn into
 * text; on the way in, reconcile() passes each text through decode() and writes or removes the
 * file it names. watch() has to run before changes(), which returns nothing while folder_ is
 * empty. reconcile() uses neither member, so it can run before watch(), and its writes then count
 * as known.
 */
#include "engine/BrowserStorageJournal.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolderLock.h"
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeyPrefix = "labirinto.diario/";
// decode() refuses every other number, so raising this makes the texts kept so far count as
// damaged.
constexpr int kFormat = 1;
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// localStorage keeps text: the save files are bytes.
std::string toBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        for (size_t k = 0; k < 3; ++k) v = (v << 8) | (k < n ? uint8_t(bytes[i + k]) : 0u);
        // n bytes fill n + 1 letters and the rest is padding: the single byte 0x41 makes v
        // 0x410000, whose first two groups of six bits are 16 and 16, giving "QQ==".
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kBase64[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only in the last two places of the last group, so "QQ==" passes with
            // pad 2 and yields one byte, while "Q===" is refused.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            if (pad) return std::nullopt; // a letter after padding
            const size_t at = kBase64.find(c);
            if (at == std::string_view::npos) return std::nullopt;
            v = (v << 6) | uint32_t(at);
        }
        for (int k = 0; k < 3 - pad; ++k) out += char((v >> (16 - 8 * k)) & 0xff);
    }
    return out;
}

// FNV-1a over every field, so a cut or altered text is never taken for a file.
std::string checksum(const std::string& name, bool removed, int64_t mtime, const std::string& data) {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](std::string_view s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 0x100000001b3ull;
        }
        // Without a mark between fields, "ab" then "c" would hash like "a" then "bc"; 0xff cannot
        // occur in valid UTF-8 text.
        h ^= 0xff; // field separator
        h *= 0x100000001b3ull;
    };
    mix(name);
    mix(removed ? "1" : "0");
    mix(std::to_string(mtime));
    mix(data);
    static const char* hex = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) s[size_t(i)] = hex[h & 15];
    return s;
}

} // namespace

std::string BrowserStorageJournal::keyOf(const std::string& name) { return kKeyPrefix + name; }

bool BrowserStorageJournal::journalled(const std::string& name) {
    // A leading dot also rules out ".", ".." and the folder's lock.
    static_assert(DataFolderLock::kFileName[0] == '.');
    // The explicit length keeps the zero byte in the set; read as a plain C string it would end
    // after the backslash.
    return !name.empty() && name[0] != '.' && name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos &&
           !isTemporaryName(name);
}

std::optional<int64_t> BrowserStorageJournal::mtimeMs(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return int64_t(st.st_mtim.tv_sec) * 1000 + int64_t(st.st_mtim.tv_nsec) / 1000000;
}

std::string BrowserStorageJournal::encode(const Entry& e) {
    // The sum is taken over the base64 text, not the raw bytes, so decode() can check it before
    // decoding. Base64 is needed because JSON strings have to be UTF-8, and dump() throws on other
    // bytes.
    const std::string data = e.removed ? std::string() : toBase64(e.bytes);
    nlohmann::json j{{"v", kFormat},   {"name", e.name}, {"removed", e.removed},
                     {"t", e.mtimeMs}, {"data", data},   {"sum", checksum(e.name, e.removed, e.mtimeMs, data)}};
    return j.dump();
}

std::optional<BrowserStorageJournal::Entry> BrowserStorageJournal::decode(const std::string& text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto field = [&j](const char* k) { return j.find(k); };
    const auto v = field("v"), name = field("name"), removed = field("removed"), t = field("t"), data = field("data"),
               sum = field("sum");
    if (v == j.end() || !v->is_number_integer() || v->get<int>() != kFormat) return std::nullopt;
    if (name == j.end() || !name->is_string() || removed == j.end() || !removed->is_boolean() || t == j.end() ||
        !t->is_number_integer() || data == j.end() || !data->is_string() || sum == j.end() || !sum->is_string())
        return std::nullopt;
    Entry e;
    e.name = name->get<std::string>();
    e.removed = removed->get<bool>();
    e.mtimeMs = t->get<int64_t>();
    const std::string text64 = data->get<std::string>();
    // The name is tested again here because reconcile() appends it to the folder: one with a slash
    // could lead outside it.
    if (!journalled(e.name) || sum->get<std::string>() != checksum(e.name, e.removed, e.mtimeMs, text64))
        return std::nullopt;
    if (e.removed) {
        if (!text64.empty()) return std::nullopt;
        return e;
    }
    auto bytes = fromBase64(text64);
    if (!bytes) return std::nullopt;
    e.bytes = std::move(*bytes);
    return e;
}

void BrowserStorageJournal::watch(const fs::path& folder) {
    folder_ = folder;
    known_.clear();
    // With known_ empty this reports each file it can journal; the result is dropped and just the
    // refilled known_ matters. If the folder cannot be listed, known_ stays empty and a later call
    // reports its files as changed.
    changes();
}

std::vector<BrowserStorageJournal::Entry> BrowserStorageJournal::changes() {
    std::vector<Entry> out;
    if (folder_.empty()) return out;
    std::map<std::string, std::string> now;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!journalled(name) || !it->is_regular_file(typeError)) continue;
        if (it->file_size(typeError) > kLargestFile || typeError) continue;
        std::string bytes;
        if (!readWholeFile(it->path(), bytes)) continue;
        auto known = known_.find(name);
        // Bytes decide, not times: saving the same content again makes no entry.
        if (known == known_.end() || known->second != bytes)
            out.push_back({name, false, bytes, mtimeMs(it->path()).value_or(0)});
        now.emplace(name, std::move(bytes));
    }
    // A half-read listing would make the unread files look removed. known_ is left as it was, so
    // the next call compares with the same state again.
    if (ec) return {}; // a folder that cannot be listed says nothing about its files
    // The removal's own time: the moment it was seen, which is no earlier than it.
    const int64_t seen =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    for (const auto& [name, bytes] : known_)
        if (!now.count(name)) out.push_back({name, true, {}, seen});
    known_ = std::move(now);
    return out;
}

BrowserStorageJournal::Outcome
BrowserStorageJournal::reconcile(const fs::path& folder,
                                 const std::vector<std::pair<std::string, std::string>>& texts) {
    Outcome o;
    for (const auto& [key, text] : texts) {
        const auto e = decode(text);
        if (!e || keyOf(e->name) != key) {
            o.damaged.push_back(key);
            continue;
        }
        const fs::path file = folder / e->name;
        // A missing file has no time, and then the entry wins. Times are whole milliseconds: a
        // file at 5000 loses to an entry at 5000, one at 5001 stays.
        const auto stored = mtimeMs(file);
        // The copy from IndexedDB wins only when it was written after the entry:
        // an entry outlives the copy it waits for, never a later one.
        if (stored && *stored > e->mtimeMs) continue;
        if (e->removed) {
            std::error_code ec;
            if (!stored) continue; // already gone
            if (fs::is_regular_file(file, ec) && fs::remove(file, ec)) o.applied.push_back(e->name);
            continue;
        }
        std::string now;
        // Equal bytes are left alone, so the file keeps its time and `applied` names real changes.
        if (stored && readWholeFile(file, now) && now == e->bytes) continue;
        if (writeFileAtomically(file, e->bytes)) o.applied.push_back(e->name);
    }
    return o;
}

} // namespace engine

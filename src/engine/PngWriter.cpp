#include "engine/PngWriter.h"
#ifdef __EMSCRIPTEN__
namespace engine {
// The page takes its pictures from the canvas; the browser build writes none.
bool writePng(const std::filesystem::path&, const uint8_t*, int, int, int, std::string* error) {
    if (error) *error = "screenshots are not written in the browser";
    return false;
}
} // namespace engine
#else
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>
#include <zlib.h>

namespace engine {

namespace {
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

// A chunk: length, type, data, and the CRC of type and data.
void chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    put32(out, uint32_t(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// Deflates `size` bytes as one piece of a longer stream: byte-aligned at its end
// (a full flush), or closing the stream when it is the last piece.
bool deflatePiece(const uint8_t* data, size_t size, bool last, std::vector<uint8_t>& out) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return false;
    out.resize(deflateBound(&z, uLong(size)) + 16);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const int r = deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
    const bool ok = last ? r == Z_STREAM_END : r == Z_OK && z.avail_in == 0;
    out.resize(z.total_out);
    deflateEnd(&z);
    return ok;
}
} // namespace

bool writePng(const std::filesystem::path& file, const uint8_t* rgba, int width, int height, int pitch,
              std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (width <= 0 || height <= 0) return fail("empty picture");
    // Each row: the "up" filter (its difference from the row above), RGB only.
    const size_t rowBytes = size_t(width) * 3 + 1;
    std::vector<uint8_t> raw(rowBytes * size_t(height));
    auto filter = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            const uint8_t* src = rgba + size_t(y) * size_t(pitch);
            const uint8_t* above = y > 0 ? src - pitch : nullptr;
            uint8_t* row = &raw[size_t(y) * rowBytes];
            *row++ = 2;
            for (int x = 0; x < width; ++x, src += 4, row += 3) {
                if (above) {
                    row[0] = uint8_t(src[0] - above[0]);
                    row[1] = uint8_t(src[1] - above[1]);
                    row[2] = uint8_t(src[2] - above[2]);
                    above += 4;
                } else {
                    row[0] = src[0];
                    row[1] = src[1];
                    row[2] = src[2];
                }
            }
        }
    };
    // Bands of rows filtered and deflated side by side into one stream; its check sum
    // is the whole's, put together from the bands'.
    const int bands = int(std::clamp<size_t>(raw.size() >> 18, 1, 8));
    const int rowsEach = (height + bands - 1) / bands;
    std::vector<std::vector<uint8_t>> pieces(static_cast<size_t>(bands));
    std::vector<uLong> sums(static_cast<size_t>(bands), 0);
    std::vector<char> ok(static_cast<size_t>(bands), 0);
    {
        std::vector<std::thread> workers;
        for (int b = 0; b < bands; ++b) {
            const int firstRow = std::min(height, b * rowsEach), endRow = std::min(height, (b + 1) * rowsEach);
            auto work = [&, b, firstRow, endRow] {
                filter(firstRow, endRow);
                const uint8_t* data = raw.data() + size_t(firstRow) * rowBytes;
                const size_t size = size_t(endRow - firstRow) * rowBytes;
                sums[size_t(b)] = adler32(adler32(0, nullptr, 0), data, uInt(size));
                ok[size_t(b)] = deflatePiece(data, size, b == bands - 1, pieces[size_t(b)]);
            };
            if (b + 1 < bands) workers.emplace_back(work);
            else work();
        }
        for (auto& w : workers) w.join();
    }
    if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return fail("cannot compress the picture");
    std::vector<uint8_t> packed = {0x78, 0x01}; // zlib: deflate, 32 KB window, fastest
    uLong sum = sums[0];
    for (int b = 0; b < bands; ++b) {
        packed.insert(packed.end(), pieces[size_t(b)].begin(), pieces[size_t(b)].end());
        if (b > 0) {
            const int rows = std::min(height, (b + 1) * rowsEach) - std::min(height, b * rowsEach);
            sum = adler32_combine(sum, sums[size_t(b)], z_off_t(size_t(rows) * rowBytes));
        }
    }
    put32(packed, uint32_t(sum));

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive filters, no interlace
    chunk(png, "IHDR", header.data(), header.size());
    chunk(png, "IDAT", packed.data(), packed.size());
    chunk(png, "IEND", nullptr, 0);

    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return fail(std::strerror(errno));
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    const int savedErrno = errno;
    if (std::fclose(f) != 0 || !written) return fail(std::strerror(written ? errno : savedErrno));
    return true;
}

} // namespace engine
#endif

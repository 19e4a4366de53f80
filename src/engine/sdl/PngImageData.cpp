// Strips are raw deflate streams, each but the last closed by a sync flush; the zlib header and the
// checksum of all rows, combined from the strips' own, wrap them into one stream.
#include "engine/sdl/PngImageData.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include <zlib.h>

#include "engine/UsableCores.h"

namespace ryn {

namespace {

// Level 1 finds a flat colour's repeats four bytes apart at a fraction of a stronger level's time.
constexpr int kLevel = 1;
constexpr int kRawDeflate = -15;  // a 32 KiB window, no zlib wrapper of its own
// A quarter of the default's hash table: less to clear for each strip, and frames come out no larger.
constexpr int kMemoryLevel = 6;
constexpr std::uint8_t kZlibHeader[] = {0x78, 0x01};  // deflate, 32 KiB window, fastest level

struct Strip {
    int first = 0, count = 0;
    bool last = false;
    std::vector<std::uint8_t> deflated;
    std::size_t fedBytes = 0;
    uLong adler = 0;  // of the rows as fed, filter bytes included
    bool ok = false;
};

// Feeds `size` bytes, growing the output whenever deflate fills it.
bool Feed(z_stream& z, std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size, int flush) {
    z.next_in = data;
    z.avail_in = static_cast<uInt>(size);
    do {
        if (out.size() - z.total_out < 64) out.resize(out.size() * 2 + 64);
        z.next_out = out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        if (deflate(&z, flush) == Z_STREAM_ERROR) return false;
    } while (z.avail_in > 0 || z.avail_out == 0);
    return true;
}

// Each row goes through a buffer of its own: the filter byte in front, and red and blue swapped.
bool DeflateStrip(const PngRows& rows, Strip& strip) {
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    std::vector<std::uint8_t> row(rows.bytes + 1, 0);
    // A frame deflates to a few per cent of its size; the buffer grows when a strip needs more.
    strip.deflated.resize(row.size() * static_cast<std::size_t>(strip.count) / 16 + 1024);
    strip.adler = adler32(0, nullptr, 0);
    bool ok = true;
    for (int y = 0; ok && y < strip.count; ++y) {
        const std::uint8_t* pixels = rows.first + static_cast<std::ptrdiff_t>(strip.first + y) * rows.pitch;
        std::copy_n(pixels, rows.bytes, row.begin() + 1);
        if (rows.swapRedBlue) {
            for (std::size_t x = 1; x + 2 < row.size(); x += 4) std::swap(row[x], row[x + 2]);
        }
        strip.adler = adler32(strip.adler, row.data(), static_cast<uInt>(row.size()));
        strip.fedBytes += row.size();
        ok = Feed(z, strip.deflated, row.data(), row.size(), Z_NO_FLUSH);
    }
    ok = ok && Feed(z, strip.deflated, nullptr, 0, strip.last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.deflated.resize(z.total_out);
    deflateEnd(&z);
    return ok;
}

std::vector<Strip> SplitRows(int rowCount, int strips) {
    const int count = std::clamp(strips, 1, std::max(1, rowCount));
    std::vector<Strip> split(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Strip& strip = split[static_cast<std::size_t>(i)];
        strip.first = rowCount * i / count;
        strip.count = rowCount * (i + 1) / count - strip.first;
        strip.last = i + 1 == count;
    }
    return split;
}

std::vector<std::uint8_t> Joined(const std::vector<Strip>& strips) {
    std::vector<std::uint8_t> stream(std::begin(kZlibHeader), std::end(kZlibHeader));
    uLong adler = adler32(0, nullptr, 0);
    for (const Strip& strip : strips) {
        stream.insert(stream.end(), strip.deflated.begin(), strip.deflated.end());
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.fedBytes));
    }
    for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(static_cast<std::uint8_t>(adler >> shift));
    return stream;
}

}  // namespace

std::vector<std::uint8_t> DeflatePngRows(const PngRows& rows, int strips) {
    std::vector<Strip> split = SplitRows(rows.count, strips);
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < split.size(); ++i) {
            Strip& strip = split[i];
            try {
                helpers.emplace_back([&rows, &strip] { strip.ok = DeflateStrip(rows, strip); });
            } catch (const std::system_error&) {
                strip.ok = DeflateStrip(rows, strip);  // no thread to spare: this one does it
            }
        }
        split.front().ok = DeflateStrip(rows, split.front());
    }
    if (!std::ranges::all_of(split, &Strip::ok)) return {};
    return Joined(split);
}

int PngStripsFor(int rowCount) {
    constexpr int kMostStrips = 8;
    constexpr int kRowsPerStrip = 64;  // below this a thread's start costs more than it saves
    const int cores = static_cast<int>(UsableCores());
    return std::clamp(rowCount / kRowsPerStrip, 1, std::min(cores, kMostStrips));
}

}  // namespace ryn

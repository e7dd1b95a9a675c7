// Walking the chunks of a RIFF/WAVE file to find its sample format and data.
#include "platform/core/WaveFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/LittleEndian.h"
#include "platform/core/MediaFile.h"

namespace plat {

namespace {

// The header chunks of any wave file we play lie well inside this; the samples need not be read.
constexpr std::size_t kWaveHeadReadBytes = 1024 * 1024;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// KSDATAFORMAT_SUBTYPE_PCM as stored: 00000001-0000-0010-8000-00AA00389B71.
constexpr std::uint8_t kPcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool Is(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

bool ReadFormat(const std::uint8_t* p, std::uint64_t bytes, WaveInfo& info) {
    if (bytes < 16) return false;
    const std::uint16_t tag = Le16(p);
    if (tag == kFormatExtensible) {
        // cbSize at 16 must cover the 22 extension bytes that end with the sub-format.
        if (bytes < 40 || Le16(p + 16) < 22 || std::memcmp(p + 24, kPcmSubFormat, 16) != 0) return false;
    } else if (tag != kFormatPcm) {
        return false;
    }
    const int channels = Le16(p + 2);
    const std::uint32_t rate = Le32(p + 4);
    const int blockAlign = Le16(p + 12);
    const int bits = Le16(p + 14);
    if (channels < 1 || channels > 2) return false;
    if (bits != 8 && bits != 16) return false;
    if (rate < 1000 || rate > 192000) return false;
    if (blockAlign != channels * bits / 8) return false;
    info.Channels = channels;
    info.SampleRate = static_cast<int>(rate);
    info.BitsPerSample = bits;
    return true;
}

// Walks the chunks of the first `available` bytes of a file of `total` bytes.
bool ParseWave(const std::uint8_t* data, std::size_t available, std::uint64_t total, WaveInfo& out) {
    if (data == nullptr || available < 12 || !Is(data, "RIFF") || !Is(data + 8, "WAVE")) return false;
    // The RIFF size bounds the chunks; a file cut short bounds them more.
    const std::uint64_t end = std::min<std::uint64_t>(total, 8 + static_cast<std::uint64_t>(Le32(data + 4)));
    WaveInfo info;
    bool haveFormat = false;
    std::uint64_t pos = 12;
    while (pos + 8 <= end && pos + 8 <= available) {
        const std::uint8_t* chunk = data + pos;
        const std::uint64_t bytes = Le32(chunk + 4);
        const std::uint64_t body = pos + 8;
        if (Is(chunk, "fmt ") && !haveFormat) {  // the player reads the first one
            if (body + bytes > end || body + bytes > available) return false;
            if (!ReadFormat(data + body, bytes, info)) return false;
            haveFormat = true;
        } else if (Is(chunk, "data")) {
            if (!haveFormat) return false;
            info.DataBytes = static_cast<std::uint32_t>(std::min(bytes, end - body));
            out = info;
            return true;
        }
        // Chunks are padded to an even length.
        pos = body + bytes + (bytes & 1);
    }
    return false;
}

}  // namespace

bool ParseWaveHeader(const std::uint8_t* data, std::size_t size, WaveInfo& out) {
    return ParseWave(data, size, size, out);
}

bool ProbeWaveFile(const std::string& path, WaveInfo& out) {
    std::vector<std::uint8_t> head;
    std::size_t fileSize = 0;
    if (!ReadMediaFile(path, kWaveHeadReadBytes, head, fileSize)) return false;
    return ParseWave(head.data(), head.size(), fileSize, out);
}

}  // namespace plat

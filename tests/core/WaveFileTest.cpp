// Checking the congratulation sound's wave header: accepted formats, damaged chunks, odd paths.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MediaTestFiles.h"
#include "platform/core/WaveFile.h"

using namespace plat;
using namespace mediatest;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds wave files byte by byte and checks what the header parser and the file probe make of
// them. A Format goes through Fmt to become a chunk, Chunk adds the id and size, and Wave joins
// the chunks under one RIFF header. The defaults describe a file that is accepted, so each case
// states only how it differs. Damage is done either through a false chunk size or by overwriting
// bytes of a finished file, which ties those tests to the chunk layout.
struct Format {
    std::uint16_t tag = 1;
    int channels = 2;
    std::uint32_t rate = 44100;
    int bits = 16;
    bool extensiblePcm = true;  // the sub-format, when tag is the extensible one
};

// A chunk with its size field (the real body size unless told otherwise) and the pad byte.
Bytes Chunk(const char* id, const Bytes& body, std::int64_t claimed = -1) {
    Bytes out(id, id + 4);
    // The size field leaves out the pad byte: a body of 7 bytes claims 7 but takes 8 after the
    // header. Any negative claim means the real size.
    Put32(out, static_cast<std::uint32_t>(claimed < 0 ? body.size() : claimed));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
    return out;
}

Bytes Fmt(const Format& f) {
    Bytes b;
    // Bytes for one sample on all channels: 2 * 16 / 8 = 4 by default, which gives 44100 * 4 =
    // 176400 bytes per second.
    const int align = f.channels * f.bits / 8;
    Put16(b, f.tag);
    Put16(b, f.channels);
    Put32(b, f.rate);
    Put32(b, f.rate * align);
    Put16(b, align);
    Put16(b, f.bits);
    if (f.tag == 0xFFFE) {
        // The extension is 2 + 4 + 16 = 22 bytes long, which brings the body to 16 + 2 + 22 = 40.
        Put16(b, 22);
        Put16(b, f.bits);
        Put32(b, 3);
        // Only the first byte of the sub-format differs between the PCM and the float case.
        b.insert(b.end(), {static_cast<std::uint8_t>(f.extensiblePcm ? 1 : 3), 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0,
                           0xAA, 0, 0x38, 0x9B, 0x71});
    }
    return Chunk("fmt ", b);
}

Bytes Wave(const std::vector<Bytes>& chunks) {
    // The form type belongs to the RIFF body, so the outer size counts these four bytes too.
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return Chunk("RIFF", body);
}

Bytes Samples(std::size_t n) { return Bytes(n, 0x80); }

}  // namespace

TEST(WaveHeader, AcceptsPcmAndWalksPastOtherChunks) {
    struct Case {
        const char* name;
        Bytes file;
        WaveInfo expected;
    };
    Format mono8;
    mono8.channels = 1;
    mono8.bits = 8;
    mono8.rate = 11025;
    Format extensible;
    extensible.tag = 0xFFFE;
    // Expected values are channels, rate, bits and data bytes. In the first case the list chunk
    // ends at 12 + 8 + 7 = 27 and the fmt chunk starts at 28, so a parser that forgets the pad
    // byte misses it.
    const Case cases[] = {
        {"16-bit stereo after an odd-sized list chunk",
         Wave({Chunk("LIST", Bytes(7, 'x')), Fmt(Format{}), Chunk("data", Samples(400))}), {2, 44100, 16, 400}},
        {"8-bit mono", Wave({Fmt(mono8), Chunk("data", Samples(11))}), {1, 11025, 8, 11}},
        {"extensible with the PCM sub-format", Wave({Fmt(extensible), Chunk("data", Samples(8))}), {2, 44100, 16, 8}},
        {"empty data chunk", Wave({Fmt(Format{}), Chunk("data", {})}), {2, 44100, 16, 0}},
        // A recorder that never finished the file: the sizes claim more than is there.
        {"data size past the end", Wave({Fmt(Format{}), Chunk("data", Samples(100), 0xFFFFFFF0)}), {2, 44100, 16, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveInfo info;
        ASSERT_TRUE(ParseWaveHeader(c.file.data(), c.file.size(), info));
        EXPECT_EQ(info.Channels, c.expected.Channels);
        EXPECT_EQ(info.SampleRate, c.expected.SampleRate);
        EXPECT_EQ(info.BitsPerSample, c.expected.BitsPerSample);
        EXPECT_EQ(info.DataBytes, c.expected.DataBytes);
    }
}

TEST(WaveHeader, RejectsWhatThePlayerCannotOpen) {
    const Bytes data = Chunk("data", Samples(16));
    // Starts from the accepted format and applies just the case's change, so a rejection can be
    // put down to that change.
    auto fmt = [](auto change) {
        Format f;
        change(f);
        return Fmt(f);
    };
    Bytes cutFmt = Wave({Fmt(Format{})});
    cutFmt.resize(cutFmt.size() - 6);  // the fmt chunk claims 16 bytes, 10 are there
    Bytes wrongAlign = Wave({Fmt(Format{}), data});
    // The RIFF header takes 12 bytes, the chunk header 8, and the block align lies 12 into the fmt
    // body, which makes offset 32. The right value there is 4.
    wrongAlign[12 + 8 + 12] = 3;  // block align of 3 for 16-bit stereo
    Bytes riffCut = Wave({Fmt(Format{}), data});
    // Counting starts after the first 8 bytes, so the RIFF body ends at offset 28, while the fmt
    // body runs from 20 to 36.
    riffCut[4] = 20;  // the RIFF size ends inside the fmt chunk
    riffCut[5] = riffCut[6] = riffCut[7] = 0;

    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"RIFF but not WAVE", [&] { Bytes b = Wave({Fmt(Format{}), data}); b[8] = 'A'; return b; }()},
        {"ADPCM", Wave({fmt([](Format& f) { f.tag = 2; }), data})},
        {"float samples", Wave({fmt([](Format& f) { f.tag = 3; f.bits = 32; }), data})},
        {"extensible float", Wave({fmt([](Format& f) { f.tag = 0xFFFE; f.extensiblePcm = false; }), data})},
        {"three channels", Wave({fmt([](Format& f) { f.channels = 3; }), data})},
        {"24-bit samples", Wave({fmt([](Format& f) { f.bits = 24; }), data})},
        {"no sample rate", Wave({fmt([](Format& f) { f.rate = 0; }), data})},
        {"wrong block align", wrongAlign},
        {"no data chunk", Wave({Fmt(Format{}), Chunk("LIST", Bytes(4, 'x'))})},
        {"no fmt chunk", Wave({data})},
        {"data before fmt", Wave({data, Fmt(Format{})})},
        {"fmt chunk cut short", cutFmt},
        {"chunk size past the end before any data", Wave({Fmt(Format{}), Chunk("LIST", Bytes(4, 'x'), 100000)})},
        {"RIFF size ends early", riffCut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveInfo info;
        // A value no file here would give, set beforehand to show that a rejected header leaves
        // the caller's channel count as it was.
        info.Channels = 9;
        EXPECT_FALSE(ParseWaveHeader(c.file.data(), c.file.size(), info));
        EXPECT_EQ(info.Channels, 9);
    }
}

TEST(WaveFile, ProbesRegularFilesOnly) {
    TempFolder dir;
    // Shared by all the probes below. After the first one it holds the good file's values, so the
    // failing paths are judged by the return value alone.
    WaveInfo info;
    // Longer than the part of the file that is read: the samples still count in full.
    const std::size_t samples = 3 * 1024 * 1024;
    ASSERT_TRUE(ProbeWaveFile(WriteFile(dir.Path("Applod.wav"), Wave({Fmt(Format{}), Chunk("data", Samples(samples))})),
                              info));
    EXPECT_EQ(info.Channels, 2);
    EXPECT_EQ(info.DataBytes, samples);

    const std::string fifo = dir.Path("pipe.wav");
    // Asserted because without the pipe its path would merely be a second missing file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.Path("folder.wav");
    std::filesystem::create_directory(folder);
    const std::string paths[] = {
        dir.Path("missing.wav"),
        fifo,  // no writer: a blocking open would never return
        folder,
        WriteFile(dir.Path("empty.wav"), {}),
        WriteFile(dir.Path("text.wav"), Bytes{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '!', '!'}),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(ProbeWaveFile(path, info));
    }
}

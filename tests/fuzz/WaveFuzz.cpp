// Fuzzes the wave file check. Properties: an accepted file has a format the player can play and
// counts no more sample bytes than the file holds.
#include "FuzzCheck.h"
#include "platform/core/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::WaveInfo info;
    if (!plat::ParseWaveHeader(data, size, info)) return 0;
    FUZZ_CHECK(info.Channels == 1 || info.Channels == 2);
    FUZZ_CHECK(info.BitsPerSample == 8 || info.BitsPerSample == 16);
    FUZZ_CHECK(info.SampleRate >= 1000 && info.SampleRate <= 192000);
    FUZZ_CHECK(info.DataBytes <= size);
    return 0;
}

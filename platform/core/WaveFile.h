// Deciding whether a sound file is a wave file the game's player can open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

struct WaveInfo {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    std::uint32_t DataBytes = 0;  // sample bytes actually present in the file
};

// Accepts a RIFF/WAVE file with plain PCM samples (format 1, or the extensible format
// with the PCM sub-format), mono or stereo, 8 or 16 bits, 1000..192000 samples a
// second, and a "data" chunk. Chunk sizes running past the end are never read past;
// a "data" chunk cut short counts only the bytes that are there.
bool ParseWaveHeader(const std::uint8_t* data, std::size_t size, WaveInfo& out);

// The same check on a file: only regular files are opened (never waits on a FIFO or
// device), only up to kMaxMediaFileBytes, and only the file's first part is read.
bool ProbeWaveFile(const std::string& path, WaveInfo& out);

}  // namespace plat

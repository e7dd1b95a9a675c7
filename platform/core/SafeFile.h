// Whole-file reading and crash-safe replacing of small text files shared by running copies, and a
// rewrite in place where the folder takes no new file.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat::safefile {

// What tells one version of a file from another: a file put in its place changes the inode, an
// edit the size or the times. Only an edit that keeps the size within one tick of the file system's
// clock after the last one can pass unseen, so a stamp taken that soon is not trusted (Settled).
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::timespec modified{};
    std::timespec changed{};

    bool operator==(const Stamp& other) const;
};

// The stamp of the regular file at path (a link is followed); nothing for anything else.
std::optional<Stamp> StampOf(const std::string& path);

// Whether a stamp taken at the time `taken` (on the real-time clock, by which the file system
// stamps its times) is sure to differ from that of any later version of the file: it is not while
// the file's last change lies within the coarsest file system clock's tick before `taken`, as
// another version in the same tick may carry the same stamp. A stamp that is not settled is
// checked by reading the file again.
bool Settled(const Stamp& stamp, const std::timespec& taken);

// A file's bytes, the stamp of the version they are and when it was taken; no stamp when the file
// changed while it was being read, so the bytes are never taken for the file's current state.
struct Snapshot {
    std::string bytes;
    std::optional<Stamp> stamp;
    std::timespec taken{};
};

// The file's bytes; nothing when it is missing, not a regular file or cannot be read. A rewrite in
// place by another copy is waited for, so its text is read whole.
std::optional<Snapshot> ReadWhole(const std::string& path);

// How many times a whole file has been read, by ReadWhole or by a rewrite, counted as each read
// begins; lets tests see what a cache saves.
std::uint64_t WholeFileReads();

// Bytes the caller already holds for a file, the stamp they belong to and when it was taken.
struct Known {
    std::string_view bytes;
    Stamp stamp;
    std::timespec taken{};
};

// What a rewrite did: the new file's snapshot, or none when it failed; damaged when a failed
// rewrite in place could not put the old text back either, so the file may hold part of each.
struct Rewritten {
    std::optional<Snapshot> snapshot;
    bool damaged = false;
};

// Gives edit the file's current bytes (empty for a missing file) and puts its result in the
// file's place in one rename, keeping the file's permission bits, and returns the new file's
// snapshot. The file is read only when it may no longer be the known version. Running copies take
// turns: each rewrite holds a lock on the file itself from reading to writing (a missing file is
// made empty for it), and first removes the temporary files that a killed rewrite left behind. On
// a file system that keeps no file locks they do not take turns and no temporary file is removed,
// as one may be another copy's at work; two copies rewriting the file where it stands at once can
// then garble it.
// Where the folder takes no new file but the file itself is writable, the file is rewritten where
// it stands. A game killed meanwhile leaves a file of a few kilobytes, as the game writes it, with
// the old text or the new one; the blank lines it may leave stay for good, as later keys go in
// before them and new sections after them. A larger file goes in with one write that the kernel may
// stop partway, so a kill in the middle of it can cut the file (see RewriteInPlace), and a power
// cut or a system crash in the middle can cut or mix a file of any size, where the replace in one
// rename leaves one or the other. Keeping those cases whole would take a copy of the old text
// outside the folder, which the player cannot write.
// No snapshot, with the file as it was and no temporary file left, when the path is not a
// writable regular file (a file without any write permission bit counts as read-only whoever runs
// the game), a missing file's folder is not writable, the lock is not had within ten seconds of
// the first try, or any step of reading, writing or renaming fails.
Rewritten Rewrite(const std::string& path, const std::function<std::string(std::string_view)>& edit,
                  const std::optional<Known>& known = std::nullopt);

// Tests stand in for what the system does not do on demand: a file system without locks or with
// coarse times, a step that fails, a clock moved on. An unset member is the system's own.
struct Hooks {
    // Called in place of flock(2). A file system that keeps no file locks answers ENOLCK, EOPNOTSUPP
    // or EINVAL; reads and writes then go on without the lock.
    std::function<int(int fd, int operation)> flock;
    // Called after each step of a rewrite in place (a write, a sync or a cut of the file) with its
    // number, 1 for the first; false makes the step count as failed.
    std::function<bool(int step)> inPlaceStep;
    // Called in place of the real-time clock that tells when a stamp was taken, so that a test sees
    // a stamp settle without waiting.
    std::function<std::timespec()> now;
    // Sees each stamp as it is taken: tests give the fine times of their file system the coarse ones
    // of another.
    std::function<void(Stamp&)> stamp;
};
void SetHooks(Hooks hooks);

// Whether name is one of the temporary files Rewrite makes for the file named target.
bool IsTemporaryName(std::string_view name, std::string_view target);

}  // namespace plat::safefile

// Rewriting a file where it stands, in steps each of which leaves the old text or the new one.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string_view>

namespace plat::safefile {

enum class InPlace { Written, Failed, Damaged };

// Gives the open file, which holds old, the text bytes in place of it. Its steps are ordered so
// that a game killed after any of them leaves a file that reads as the old text or as the new one:
// a longer text first grows the file with blank lines, after which it still reads as the old text,
// then goes in with one write; a shorter one goes in with one write padded with blank lines to the
// old length, then the file is cut to it. Only the bytes from the first difference on are written.
// The blank lines stay in the file for good. A kill during the one write leaves the file whole only
// while that write is small: the kernel may stop a larger one at a page boundary, leaving part of
// the new text over the old. Kills aimed at that write tore none of 299 rewrites of the game's own
// file and none of 200 of a 65 KB one, but 12 of 198 of a 327 KB one and 50 of 200 of a 2.18 MB
// one (a value cut short and the next key lost, once a junk line). A power cut or a system crash in
// the middle can leave a mix at any size, as the disk may keep some of the written blocks and not
// others. A step that fails puts the old text back the same way: Failed then, Damaged when even
// that fails. afterStep, when set, is told each step's number as it is done (1 for the first) and
// may make it count as failed.
InPlace RewriteInPlace(int fd, std::string_view old, std::string_view bytes,
                       const std::function<bool(int step)>& afterStep);

// Writes every byte at the offset, going on after a write that took only part of them.
bool WriteAllAt(int fd, std::string_view data, off_t at);

}  // namespace plat::safefile

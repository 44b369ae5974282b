#pragma once

#include <string>

namespace Jov {

// Writes a developer tool's file into the data folder whole or not at all: into a temporary file beside it,
// then renamed over any earlier one, so a reader never sees half a file and a failed write leaves the earlier
// file as it was and no temporary behind. The name is the tool's own, never a path from outside. Without a
// data folder nothing is written (the path would otherwise land wherever the game was started). Each refusal
// is one log line starting with `writer`. True when the file was replaced.
bool ReplaceDataFolderFile(const std::string& writer, const std::string& fileName, const std::string& text);

}  // namespace Jov

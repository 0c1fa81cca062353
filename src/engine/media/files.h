#pragma once

#include <filesystem>
#include <string>

// Both throw `MediaError`, and are safe on any thread.
namespace engine {

/// A regular file of at most that many bytes.
std::string read_media_file(const std::filesystem::path& file, std::size_t most);

/// Makes its folder if need be. An old file stays unless the whole new one can take its place.
void write_media_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine

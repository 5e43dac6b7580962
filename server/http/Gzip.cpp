/*
 * Tells text types by their prefix, and compresses a whole string in a single zlib call.
 */
#include "server/http/Gzip.h"

#include <zlib.h>

namespace server {

bool IsText(std::string_view contentType) {
    return contentType.starts_with("text/");
}

std::optional<std::string> Gzip(const std::string& bytes) {
    z_stream stream{};
    // 15 is zlib's largest window, 32 KiB; the added 16 asks for a gzip header and trailer instead
    // of zlib's own.
    constexpr int kGzipWindow = 15 + 16;
    constexpr int kMemoryLevel = 8;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::nullopt;
    }
    // Sized for the worst case, as the one deflate call below must reach the stream's end.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return done ? std::optional(std::move(packed)) : std::nullopt;
}

}  // namespace server

// The compression of datagrams, apart from the transport so that the fuzzer of the package reader can take it alone.
#include <zlib.h>

#include <stdexcept>

#include "network/DatagramTransport.h"

namespace hx {

Bytes DatagramTransport::compress(ByteSpan bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    Bytes out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("the batch did not fit its own bound");
    return out;
}

std::optional<Bytes> DatagramTransport::decompress(ByteSpan bytes, std::size_t limit, std::size_t* streamLength) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    Bytes out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof chunk - stream.avail_out;
        if (out.size() + produced > limit) {
            result = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // Without input left and without the end of the stream, the stream is cut short.
        if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0 && produced == 0)) break;
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    if (streamLength) *streamLength = bytes.size() - stream.avail_in;
    return out;
}

}  // namespace hx

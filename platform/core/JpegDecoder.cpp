// JPEG decoding through libjpeg with errors turned into a false result.
#include "platform/core/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace plat {

namespace {

// libjpeg's own error handler calls exit(); ours jumps back into the decoding function.
// Everything between setjmp and a jump is kept to plain C data, so the jump skips no
// destructor.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->back, 1);
}

// Warnings mean damaged data (a truncated stream, corrupt entropy data); a stored
// picture should have none, so they fail the decode too. Trace messages stay silent.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0) JumpBack(cinfo);
}

void SilentOutput(j_common_ptr) {}

// A decoder with our error handler; its errors jump to `err.back`, which the caller sets next.
void CreateDecoder(jpeg_decompress_struct& cinfo, ErrorManager& err) {
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = JumpBack;
    err.pub.emit_message = OnMessage;
    err.pub.output_message = SilentOutput;
    jpeg_create_decompress(&cinfo);
}

bool SaneSize(JDIMENSION width, JDIMENSION height) {
    if (width == 0 || height == 0) return false;
    if (width > static_cast<JDIMENSION>(std::numeric_limits<int>::max()) ||
        height > static_cast<JDIMENSION>(std::numeric_limits<int>::max()))
        return false;
    return static_cast<std::int64_t>(width) * height <= kMaxImagePixels;
}

bool Usable(const std::uint8_t* data, std::size_t size) {
    return data != nullptr && size > 0 && size <= std::numeric_limits<unsigned long>::max();
}

// One CMYK sample quadruple to RGB. Adobe writers store the inks inverted.
void CmykToRgb(const JSAMPLE* in, std::uint8_t* out, bool inverted) {
    int c = in[0], m = in[1], y = in[2], k = in[3];
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    // Now each value is the amount of light the ink lets through.
    out[0] = static_cast<std::uint8_t>((c * k + 127) / 255);
    out[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
    out[2] = static_cast<std::uint8_t>((y * k + 127) / 255);
}

// Runs `read` on a decoder that has read the header of the picture in `data`, then destroys the
// decoder. False when the header tells no picture of a sane size, when `read` says so, and on any
// libjpeg error, which jumps back here from inside `read`: so `read` too keeps to plain C data.
template <class Read>
bool WithHeader(const std::uint8_t* data, std::size_t size, Read&& read) {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    CreateDecoder(cinfo, err);
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    const bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK &&
                    SaneSize(cinfo.image_width, cinfo.image_height) && read(cinfo);
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

// Decodes the picture whose header `cinfo` has read into `pixels` (allocated here) and gives its size.
bool DecodePixels(jpeg_decompress_struct& cinfo, std::vector<std::uint8_t>& pixels, int& width, int& height) {
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_calc_output_dimensions(&cinfo);
    if (!SaneSize(cinfo.output_width, cinfo.output_height)) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(cinfo.output_width) * 3;
    try {
        pixels.resize(rowBytes * cinfo.output_height);
    } catch (const std::bad_alloc&) {
        return false;
    }

    jpeg_start_decompress(&cinfo);
    // CMYK rows come through a scratch row that libjpeg owns and frees with the decoder.
    JSAMPARRAY scratch = nullptr;
    if (cmyk)
        scratch = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                             cinfo.output_width * 4, 1);
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        std::uint8_t* row = pixels.data() + rowBytes * cinfo.output_scanline;
        JSAMPROW target = row;
        // A memory source never suspends, so a row that does not come is a broken stream.
        if (jpeg_read_scanlines(&cinfo, cmyk ? scratch : &target, 1) != 1) return false;
        if (cmyk)
            for (JDIMENSION x = 0; x < cinfo.output_width; ++x) CmykToRgb(scratch[0] + x * 4, row + x * 3, inverted);
    }
    jpeg_finish_decompress(&cinfo);
    width = static_cast<int>(cinfo.output_width);
    height = static_cast<int>(cinfo.output_height);
    return true;
}

}  // namespace

bool ReadJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    if (!Usable(data, size)) return false;
    return WithHeader(data, size, [&](jpeg_decompress_struct& cinfo) {
        width = static_cast<int>(cinfo.image_width);
        height = static_cast<int>(cinfo.image_height);
        return true;
    });
}

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, RgbImage& out) {
    if (!Usable(data, size)) return false;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    const auto decode = [&](jpeg_decompress_struct& cinfo) { return DecodePixels(cinfo, pixels, width, height); };
    if (!WithHeader(data, size, decode)) return false;
    out.Width = width;
    out.Height = height;
    out.Pixels = std::move(pixels);
    return true;
}

}  // namespace plat

// Writers for ICO, BMP and GIF89a (with its own LZW encoder), byte for byte deterministic.
#include "formats.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace gelmo_tools {

namespace {

// Builds complete ICO, BMP and GIF files in memory as byte vectors, which write_file then puts on
// disk. The put functions append little-endian numbers, the order all three formats use. Icons
// take two steps: a picture becomes an IconImage at a chosen depth, then encode_ico turns each one
// into a DIB body and writes a directory of sizes and offsets before the bodies. GIF pixels pass
// through put_lzw, which finds repeated strings and hands their codes to a CodeWriter for packing.
void put16(Bytes& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Rows are padded to a multiple of 4 bytes: 673 pixels at 24 bits need 2019 bytes and take 2020,
// while a 16-pixel mask row needs 2 and takes 4.
std::size_t row_bytes(int width, int bits) { return static_cast<std::size_t>((width * bits + 31) / 32 * 4); }

void put_info_header(Bytes& out, int width, int height, int bits, std::uint32_t image_size, std::uint32_t pels_per_metre)
{
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0); // BI_RGB
    put32(out, image_size);
    put32(out, pels_per_metre);
    put32(out, pels_per_metre);
    put32(out, 0); // every palette entry is used
    put32(out, 0);
}

// Writes header, palette, colour rows and mask rows in that fixed order, with no file header. A 32
// x 32 image at 4 bits has 16-byte colour rows and 4-byte mask rows, so the result is 40 + 64 + 20
// * 32 = 744 bytes.
Bytes dib(const IconImage& image)
{
    const std::size_t colour_row = row_bytes(image.width, image.bits);
    const std::size_t mask_row = row_bytes(image.width, 1);
    const std::size_t image_size = (colour_row + mask_row) * static_cast<std::size_t>(image.height);
    Bytes out;
    put_info_header(out, image.width, image.height * 2, image.bits, static_cast<std::uint32_t>(image_size), 0);
    for (const Rgb& c : image.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(colour_row, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
            // Windows combines the colour of a masked-out pixel with the screen behind it, so such
            // a pixel must be written as 0 (black) or it would show. At the palette depths this
            // relies on entry 0 being black.
            const bool shown = image.opaque[i] != 0;
            if (image.bits == 24) {
                const Rgb c = shown ? image.colour[i] : Rgb{};
                row[x * 3] = c.b;
                row[x * 3 + 1] = c.g;
                row[x * 3 + 2] = c.r;
            } else {
                const unsigned v = shown ? image.index[i] : 0;
                const int bit = x * image.bits;
                // The leftmost pixel takes the highest bits. At 4 bits, pixel 0 is shifted by 4
                // into the high half of byte 0 and pixel 1 by 0 into the low half; at 1 bit, pixel
                // 10 lands in byte 1, shifted by 5. An index of 1 << bits or more would spill into
                // neighbouring pixels.
                row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - image.bits - bit % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    // The mask is 1 where a pixel is transparent, the reverse of the opaque flag.
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(mask_row, 0);
        for (int x = 0; x < image.width; ++x)
            if (!image.opaque[static_cast<std::size_t>(y) * image.width + x])
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// Packs variable-width codes least significant bit first and cuts them into sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    // New codes go above the bits still waiting, and whole bytes leave from the bottom. The first
    // clear code, 256 in 9 bits, emits 0x00 and leaves a single 1 bit; a following 7 joins it to
    // emit 0x0F. At most 7 bits remain between calls, so the 64-bit buffer has ample room for
    // 12-bit codes.
    void put(unsigned code, int width)
    {
        m_bits |= static_cast<std::uint64_t>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_data.push_back(static_cast<std::uint8_t>(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    // Pads the last partial byte with zero bits, then writes length-prefixed blocks: 600 bytes
    // become blocks of 255, 255 and 90. The closing zero length marks the end of the data. The
    // state is not reset, so a writer serves one stream.
    void finish_into(Bytes& out)
    {
        if (m_count > 0)
            m_data.push_back(static_cast<std::uint8_t>(m_bits & 0xFF));
        for (std::size_t at = 0; at < m_data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, m_data.size() - at);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), m_data.begin() + static_cast<std::ptrdiff_t>(at), m_data.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        out.push_back(0);
    }

private:
    Bytes m_data;
    std::uint64_t m_bits = 0;
    int m_count = 0;
};

// Grows the current string while the table knows it, and emits its code once the next byte makes
// it new. The pixels 7 7 7 7 give 256 (clear), 7, 258 (the pair 7 7), 7 and 257 (end).
void put_lzw(Bytes& out, const std::vector<std::uint8_t>& pixels)
{
    constexpr int min_code_size = 8;
    constexpr unsigned clear = 1u << min_code_size;
    constexpr unsigned end = clear + 1;
    constexpr unsigned max_codes = 4096;
    out.push_back(min_code_size);

    // table[prefix * 256 + byte] is the code for the string prefix + byte, or 0 while it has none.
    std::vector<std::uint16_t> table(max_codes * 256, 0);
    // Learned codes start at 258, after the 256 byte values, clear and end, so 0 in the table
    // cannot be mistaken for one.
    unsigned next = end + 1;
    int width = min_code_size + 1;
    CodeWriter writer;
    writer.put(clear, width);
    if (pixels.empty()) {
        writer.put(end, width);
        writer.finish_into(out);
        return;
    }
    unsigned prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const unsigned byte = pixels[i];
        const std::uint16_t known = table[prefix * 256 + byte];
        if (known != 0) {
            prefix = known;
            continue;
        }
        writer.put(prefix, width);
        if (next < max_codes) {
            // The width grows just as code 512, 1024 or 2048 is assigned. A decoder learns each
            // string one code later than the encoder, so widening earlier, at 511 for instance,
            // would put the two out of step.
            if (next == (1u << width))
                ++width;
            table[prefix * 256 + byte] = static_cast<std::uint16_t>(next++);
        } else {
            // With all 4096 codes taken, the clear code goes out at the old 12-bit width before
            // table, counter and width start again. The byte that ended the string is kept as the
            // new prefix.
            writer.put(clear, width);
            std::fill(table.begin(), table.end(), 0);
            next = end + 1;
            width = min_code_size + 1;
        }
        prefix = byte;
    }
    // The loop emits a string only when it stops matching, so the last one is still pending here.
    writer.put(prefix, width);
    writer.put(end, width);
    writer.finish_into(out);
}

} // namespace

IconImage true_colour_image(const Picture& picture)
{
    IconImage image;
    image.width = picture.width;
    image.height = picture.height;
    image.bits = 24;
    image.colour = picture.colour;
    image.opaque = picture.opaque;
    return image;
}

IconImage palette_image(const IndexedPicture& picture, int bits)
{
    // The DIB header declares a full palette, so a reader expects exactly 1 << bits entries before
    // the pixels; any other count would shift them.
    if (picture.palette.size() != (std::size_t{1} << bits))
        throw std::logic_error("palette size does not match the colour depth");
    IconImage image;
    image.width = picture.width;
    image.height = picture.height;
    image.bits = bits;
    image.palette = picture.palette;
    image.index = picture.index;
    image.opaque = picture.opaque;
    return image;
}

IconImage icon_image(const Picture& picture, int bits)
{
    if (bits == 24)
        return true_colour_image(picture);
    // Black is held at entry 0 because dib() writes transparent pixels as index 0.
    const Rgb black{};
    const auto palette = adaptive_palette(picture, 1 << bits, black, Reserved::usable, black);
    return palette_image(map_to_palette(picture, palette, Reserved::usable), bits);
}

Bytes encode_ico(const std::vector<IconImage>& images)
{
    std::vector<Bytes> bodies;
    // Bodies are built first because the directory in front of them needs their sizes.
    for (const IconImage& image : images)
        bodies.push_back(dib(image));

    Bytes out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<unsigned>(images.size()));
    // The first body follows the 6-byte header and 16 bytes per image, so at 54 for three images.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        // A side of 256 is stored as 0, which is how the format expresses it.
        out.push_back(static_cast<std::uint8_t>(image.width & 0xFF));
        out.push_back(static_cast<std::uint8_t>(image.height & 0xFF));
        // The colour count is 2 or 16 at 1 or 4 bits; from 8 bits up it does not fit a byte and is
        // written as 0.
        out.push_back(static_cast<std::uint8_t>(image.bits < 8 ? 1u << image.bits : 0u));
        out.push_back(0);
        put16(out, 1);
        put16(out, static_cast<unsigned>(image.bits));
        put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies)
        out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes encode_bmp(const Picture& picture)
{
    const std::size_t row = row_bytes(picture.width, 24);
    const std::size_t image_size = row * static_cast<std::size_t>(picture.height);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    // With no palette, pixels start at byte 54. A 188 x 5 picture has 564-byte rows, so the file
    // takes 54 + 2820 = 2874 bytes.
    put32(out, static_cast<std::uint32_t>(14 + 40 + image_size));
    put32(out, 0);
    put32(out, 14 + 40);
    put_info_header(out, picture.width, picture.height, 24, static_cast<std::uint32_t>(image_size), 3780); // 96 dpi
    for (int y = picture.height - 1; y >= 0; --y) {
        Bytes bytes(row, 0);
        for (int x = 0; x < picture.width; ++x) {
            const Rgb c = picture.colour_at(x, y);
            bytes[x * 3] = c.b;
            bytes[x * 3 + 1] = c.g;
            bytes[x * 3 + 2] = c.r;
        }
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

Bytes encode_gif(const IndexedPicture& picture, std::uint8_t transparent)
{
    // The flag byte 0xF7 below promises 256 entries, so a shorter table would make readers take
    // image data for colours.
    if (picture.palette.size() != 256)
        throw std::logic_error("a GIF here always carries a 256-entry colour table");
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    put16(out, static_cast<unsigned>(picture.width));
    put16(out, static_cast<unsigned>(picture.height));
    out.push_back(0xF7); // global colour table, 8 bits of colour resolution, 256 entries
    out.push_back(transparent); // background colour index
    out.push_back(0);           // square pixels
    for (const Rgb& c : picture.palette) {
        out.push_back(c.r);
        out.push_back(c.g);
        out.push_back(c.b);
    }
    // Graphic control extension: no disposal, no delay, a transparent colour.
    out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, transparent, 0x00});
    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<unsigned>(picture.width));
    put16(out, static_cast<unsigned>(picture.height));
    out.push_back(0); // no local colour table, not interlaced

    // Transparency is carried by the index alone, so an opaque pixel that uses the transparent
    // index would vanish; the caller's palette mapping has to keep that index free.
    std::vector<std::uint8_t> pixels(picture.index.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = picture.opaque[i] ? picture.index[i] : transparent;
    put_lzw(out, pixels);
    out.push_back(0x3B);
    return out;
}

// Binary mode keeps bytes that look like line ends unchanged, and an existing file is replaced.
void write_file(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace gelmo_tools

// Draws the program's icon, a 32 x 32 tile in the 16 standard colours, and writes it as
// ZizodAved.png (for the windows) and ZizodAved.ico (for the Windows executable).
//
// The two files are kept in resources/ and not built with the program. After changing the
// drawing, run this once from the top of the source tree and keep the new files:
//
//   g++ -std=c++20 -O2 -o /tmp/IconGenerator resources/icongen/IconGenerator.cpp
//   /tmp/IconGenerator resources
//
// It needs nothing beyond the standard library: the PNG is written with uncompressed deflate
// blocks, which every reader accepts, and the ICO holds one 4-bit bitmap.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int size = 32;

struct Colour
{
    std::uint8_t red, green, blue;
};

// The 16-colour palette every display adapter since VGA offers.
enum Index : std::uint8_t {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

constexpr std::array<Colour, 16> palette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

using Pixels = std::array<std::array<std::uint8_t, size>, size>; // [row][column]

void fill(Pixels &pixels, int left, int top, int right, int bottom, Index colour)
{
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            pixels[y][x] = colour;
    }
}

// A blue button-like tile with a big white plus and, in a yellow badge at the bottom right, a
// small red times sign.
Pixels draw()
{
    Pixels pixels{};
    fill(pixels, 0, 0, size - 1, size - 1, Navy);
    fill(pixels, 1, 1, size - 2, size - 2, Blue);
    // Light from the top left, as on a raised button.
    fill(pixels, 1, 1, size - 2, 1, Aqua);
    fill(pixels, 1, 1, 1, size - 2, Aqua);
    fill(pixels, 2, size - 2, size - 2, size - 2, Navy);
    fill(pixels, size - 2, 2, size - 2, size - 2, Navy);

    // The plus, with a dark edge at the bottom right so it stands off the tile.
    fill(pixels, 6, 12, 23, 16, Navy);
    fill(pixels, 12, 6, 16, 23, Navy);
    fill(pixels, 5, 11, 22, 15, White);
    fill(pixels, 11, 5, 15, 22, White);

    // The badge: a round yellow disc with a black rim, centred between pixels 24 and 25. Its
    // sums are in half pixels, so 2 * 24.5 = 49 is the centre.
    constexpr int centre = 49;
    for (int y = 18; y < size; ++y) {
        for (int x = 18; x < size; ++x) {
            const int dx = 2 * x - centre;
            const int dy = 2 * y - centre;
            const int distance = dx * dx + dy * dy;
            if (distance <= 10 * 10)
                pixels[y][x] = Yellow;
            else if (distance <= 12 * 12)
                pixels[y][x] = Black;
        }
    }
    // The times sign: two diagonals two pixels wide, mirrored about the centre column.
    for (int y = 21; y <= 28; ++y) {
        for (int x = 22; x <= 27; ++x) {
            const int along = x - y;
            const int across = x + y - centre;
            if (along == 0 || along == 1 || across == 0 || across == -1)
                pixels[y][x] = Red;
        }
    }
    return pixels;
}

void put32be(std::string &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

void put16le(std::string &out, std::uint32_t value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void put32le(std::string &out, std::uint32_t value)
{
    for (int shift = 0; shift <= 24; shift += 8)
        out += char((value >> shift) & 0xFF);
}

std::uint32_t crc32(const std::string &bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::string &bytes)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (unsigned char byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void pngChunk(std::string &out, const std::string &type, const std::string &data)
{
    put32be(out, std::uint32_t(data.size()));
    const std::string typed = type + data;
    out += typed;
    put32be(out, crc32(typed));
}

// Two palette indices to a byte, the left pixel in the high half.
std::string packedRow(const std::array<std::uint8_t, size> &row)
{
    std::string packed;
    for (int x = 0; x < size; x += 2)
        packed += char((row[x] << 4) | row[x + 1]);
    return packed;
}

std::string png(const Pixels &pixels)
{
    std::string out("\x89PNG\r\n\x1a\n", 8);

    std::string header;
    put32be(header, size);
    put32be(header, size);
    header += char(4); // bit depth
    header += char(3); // indexed colour
    header += char(0); // deflate
    header += char(0); // adaptive filtering
    header += char(0); // not interlaced
    pngChunk(out, "IHDR", header);

    std::string colours;
    for (const Colour &c : palette) {
        colours += char(c.red);
        colours += char(c.green);
        colours += char(c.blue);
    }
    pngChunk(out, "PLTE", colours);

    std::string raw;
    for (const auto &row : pixels) {
        raw += char(0); // no filter
        raw += packedRow(row);
    }
    // One stored deflate block: the image is far below its 65535-byte limit.
    std::string zlib;
    zlib += char(0x78);
    zlib += char(0x01);
    zlib += char(1); // last block, stored
    put16le(zlib, std::uint32_t(raw.size()));
    put16le(zlib, std::uint32_t(~raw.size() & 0xFFFF));
    zlib += raw;
    put32be(zlib, adler32(raw));
    pngChunk(out, "IDAT", zlib);
    pngChunk(out, "IEND", std::string());
    return out;
}

std::string ico(const Pixels &pixels)
{
    constexpr std::uint32_t paletteBytes = 16 * 4;
    constexpr std::uint32_t colourRowBytes = size / 2;             // 4 bits a pixel
    constexpr std::uint32_t maskRowBytes = ((size + 31) / 32) * 4; // 1 bit, rows of 32 bits
    constexpr std::uint32_t imageBytes =
        40 + paletteBytes + colourRowBytes * size + maskRowBytes * size;

    std::string out;
    put16le(out, 0); // reserved
    put16le(out, 1); // icon
    put16le(out, 1); // one image
    out += char(size);
    out += char(size);
    out += char(16); // colours
    out += char(0);
    put16le(out, 1); // planes
    put16le(out, 4); // bits a pixel
    put32le(out, imageBytes);
    put32le(out, 6 + 16); // the image follows the directory

    put32le(out, 40);       // header size
    put32le(out, size);     // width
    put32le(out, 2 * size); // height of colour and mask together
    put16le(out, 1);
    put16le(out, 4);
    put32le(out, 0); // uncompressed
    put32le(out, colourRowBytes * size + maskRowBytes * size);
    put32le(out, 0);
    put32le(out, 0);
    put32le(out, 16);
    put32le(out, 0);
    for (const Colour &c : palette) {
        out += char(c.blue);
        out += char(c.green);
        out += char(c.red);
        out += char(0);
    }
    // Bitmaps run from the bottom row up.
    for (int y = size - 1; y >= 0; --y)
        out += packedRow(pixels[y]);
    // An all-clear mask: every pixel is opaque.
    out += std::string(maskRowBytes * size, '\0');
    return out;
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: IconGenerator <folder>\n";
        return EXIT_FAILURE;
    }
    const std::string folder = argv[1];
    const Pixels pixels = draw();
    if (!writeFile(folder + "/ZizodAved.png", png(pixels)) ||
        !writeFile(folder + "/ZizodAved.ico", ico(pixels))) {
        std::cerr << "IconGenerator: cannot write into " << folder << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// gelmo_decode_picture INPUT OUTPUT: decodes one picture of assets/ at build time and writes it in
// the form the program embeds, so that the game itself loads no image decoder.
#include "toolkit/sdl/stored_picture.h"
#include "tools/picture_decoding.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gelmo_decode_picture INPUT OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<unsigned char> const bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    if (!in.is_open() || bytes.empty()) {
        std::fprintf(stderr, "gelmo_decode_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    auto picture = tools::decode_picture(bytes);
    if (!picture) {
        std::fprintf(stderr, "gelmo_decode_picture: %s does not decode: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    auto const stored = toolkit::sdl::StoredPicture::store(picture->width, picture->height, picture->argb);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<char const*>(stored.data()), std::streamsize(stored.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "gelmo_decode_picture: cannot write %s\n", argv[2]);
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}

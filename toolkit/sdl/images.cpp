// The built-in pictures: their stored pixels read in place, never copied.
#include "toolkit/sdl/images.h"

#include <cstdio>

namespace toolkit::sdl {

ImageLibrary::ImageLibrary(ImageBytes bytes, LetGo let_go)
    : m_bytes(std::move(bytes))
    , m_let_go(std::move(let_go))
{
}

ImageLibrary::~ImageLibrary()
{
    // Frees only the surface structures: they were made over existing pixels, which SDL leaves
    // alone.
    for (auto& [name, entry] : m_entries) {
        if (entry.surface)
            SDL_FreeSurface(entry.surface);
    }
}

// Looks a name up once and remembers misses too, so a bad picture is reported a single time. Map
// nodes stay put, so pointers handed out by picture() last as long as the library.
ImageLibrary::Entry& ImageLibrary::entry(std::string const& name)
{
    if (auto it = m_entries.find(name); it != m_entries.end())
        return it->second;
    Entry result;
    std::span<const unsigned char> bytes = m_bytes ? m_bytes(name) : std::span<const unsigned char> {};
    if (!bytes.empty()) {
        result.picture = StoredPicture::read(bytes);
        if (!result.picture)
            std::fprintf(stderr, "images: %s is not a stored picture\n", name.c_str());
    }
    return m_entries.emplace(name, result).first->second;
}

StoredPicture const* ImageLibrary::picture(std::string const& name)
{
    Entry& found = entry(name);
    return found.picture ? &*found.picture : nullptr;
}

SDL_Surface* ImageLibrary::surface(std::string const& name)
{
    Entry& found = entry(name);
    if (!found.surface && found.picture) {
        // SDL only reads these pixels: a surface is the shape its calls take them in.
        auto& p = *found.picture;
        // The pitch assumes rows packed at four bytes a pixel: 10 pixels wide is 40 bytes.
        found.surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(p.pixels.data()), p.width,
            p.height, 32, p.width * 4, SDL_PIXELFORMAT_ARGB8888);
    }
    return found.surface;
}

Opacity ImageLibrary::opacity(std::string const& name)
{
    StoredPicture const* found = picture(name);
    return found && !found->opaque ? Opacity::Translucent : Opacity::Opaque;
}

void ImageLibrary::copied(std::string const& name)
{
    // Passes on the pixels alone, not the whole stored bytes. The entry stays, so the same pixels
    // can be read again for another texture.
    if (StoredPicture const* found = picture(name); found && m_let_go)
        m_let_go(found->pixels);
}

}

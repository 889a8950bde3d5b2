// Paints a form as it stands onto a renderer. Painting never changes state.
#pragma once

#include "toolkit/form.h"

#include <SDL.h>

namespace toolkit::sdl {

class FontLibrary;
class ImageLibrary;

class Painter {
public:
    Painter(FontLibrary&, ImageLibrary&);
    ~Painter();
    Painter(Painter const&) = delete;
    Painter& operator=(Painter const&) = delete;

    void paint(Form const&, SDL_Renderer*);
};

}

// The stand-ins for the window's typefaces, and the sizes that keep them to the boxes laid out for
// the originals.
#include "app/typefaces.h"

namespace app {

toolkit::Typefaces const& typefaces()
{
    static toolkit::Typefaces const table {
        // Wine's fonts folder holds Tahoma, but fontconfig does not look there on its own.
        .folders = { "/usr/share/wine/fonts" },
        .substitutes = {
            // Wine's Tahoma draws a little wider than the desktop's. At this share 12 pt keeps its
            // own 16 px, so the longest question takes its three lines, and 14.25 pt draws at
            // 18 px, the widest at which the rules text's spaces still put its words on their lines.
            { "Tahoma", "Tahoma", 0.97 },
            // Comic Neue was made as a stand-in for Comic Sans, and keeps its size.
            { "Comic Sans MS", "Comic Neue", 1.0 },
            // Cherry Bomb is far wider than the narrow rounded original.
            { "Amelia BT", "Cherry Bomb", 0.70 },
            { "VAGRounded BT", "Quicksand", 0.95 },
            // The title's letters are placed by their left edges, some only a third of an em apart:
            // Yanone Kaffeesatz Bold is condensed enough for each to end before the next, at this
            // share with a pixel to spare.
            { "Scruff LET", "Yanone Kaffeesatz", 0.94 },
        },
    };
    return table;
}

}

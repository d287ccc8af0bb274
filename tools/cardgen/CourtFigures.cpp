#include "CardArt.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace cardgen {

namespace {

// Each figure is drawn as the left half of its body (the last column is the
// centre line, mirrored to the right) plus the things that make it lopsided:
// what it holds, the jack's plume. Letters: k black, w white, y yellow,
// r red, b blue, m magenta, g green, c cyan.

struct Overlay {
    Art art;
    int x;
    int y;
};

struct Figure {
    Art leftHalf;
    std::vector<Overlay> overlays;
};

// A staff of yellow wood outlined in black, from row y down to lastRow.
Overlay Staff(int x, int y, int lastRow) {
    return {Art(static_cast<size_t>(lastRow - y + 1), "kyk"), x, y};
}

const Art kFist = {".kkk.", "kwwwk", "kkkkk", "kwwwk", ".kkk."};

// Crown with three points and jewels, full beard, ermine collar, red robe with
// a gold front; a sceptre in his left hand.
Figure King() {
    return {{
                ".......................", "...............k......k", "..............kyk....ky",
                "..............kyk....ky", "..............kyyk..kyy", "..............kyyyk.kyy",
                "..............kyyyykyyy", "..............kyyyyyyyy", "..............kkkkkkkkk",
                "..............kyyrryybb", "..............kyyrryybb", "..............kkkkkkkkk",
                ".............kyykwwwwww", "............kyyykwwwwww", "............kyykwkkkwww",
                "............kyykwwkkwww", "............kyykwwkkwwk", "............kyykwwwwwwk",
                "............kyyykrwwwkk", "...........kkyyyykkyyyy", "........kkkwkyyyyyyyrrr",
                "......kkwwwkkyyyyyyyyyy", "....kkwkwwwkwkyyyyyyyyy", "...kwwwwwkwwwkkyyyyyyyy",
                "..kwkwwwwwwkwwkyyyyyyyy", "..kwwwkwwkwwwwwkyyyyyyy", "..kkkkkkkkkkkkkkkyyyyyy",
                "..kbbbbkrrrrrrrrkkyyyyy", "..kbbbbkrrryrrrrrrkkkyy", "..kbbbbkrrykyrrrrrrrkkk",
                "..kbbbbkrrryrrrrrrrkyyy", "..kbbbkrrrrrrrrrrrrkyky", "..kbbbkrrrrrrrryrrrkyyy",
                "..kbbbkrrrrrrrykyrrkyky", "..kbbkrrrrrrrrryrrrkyyy", "..kykkkrrrrrrrrrrrrkyky",
                "..kyyykrrryrrrrrrrrkyyy", "..kkkkrrrykyrrrrrrrkyky", "...kwwkrrryrrrrrrrrkyyy",
                "...kwwkrrrrrrrrrrrrkyky",
            },
            {
                {{"..k..", ".kyk.", "kyryk", ".kyk.", "..k..", ".kyk.", ".kyk."}, 37, 0},
                Staff(38, 7, 36),
                {kFist, 37, 33},
            }};
}

// A small crown over long golden hair, a laced magenta gown with blue
// sleeves; a red rose in her left hand.
Figure Queen() {
    return {{
                ".......................", ".......................", "......................k",
                ".................k...ky", "................kyk...k", "................kyk..ky",
                "................kyykkyy", "................kyyyyyy", "................kkkkkkk",
                "..............kkkyyyyyy", ".............kyyykkkkkk", "............kyyyykwwwww",
                "............kyyykwwwwww", "...........kyyykwwwwwww", "...........kyyykwkkwwww",
                "...........kyyykwwkkwww", "...........kyyykwwkkwwk", "...........kyyykwwwwwwk",
                "...........kyyykwrwwwkk", "...........kyyyykwwwwww", "...........kyyyykwwwwrr",
                "...........kyyyyykwwwww", "..........kyyyyyyykkwww", "..........kyyyyyyyyykww",
                ".........kyyyyyyyykkkkk", "........kkyyyyyykmmmkyy", "......kkbbkyyyykmmmmmkr",
                "....kkbbbbkyyykmmmmmmmk", "...kbbbbbbbkyykmmmmmmmm", "..kbbbbbbbbbkkmmmmmmkmm",
                "..kbbbbbbbbbkmmmmmmmmkm", "..kbbbbbkbbbkmmmmmkmmmk", "..kbbbbkbbbbkmmmmmmkmkm",
                "..kbbbkbbbbbkmmmmmmmkmm", "..kbbbkbbbbkmmmmmmmkmkm", "..kbbbkbbbbkmmmmmmkmmmk",
                "..kbbbkbbbbkmmmmmmmkmkm", "..kyyykbbbbkmmmmmmmmkmm", "..kkkkkbbbbkmmmmmmmkmkm",
                "...kwwkbbbbkmmmmmmkmmmk",
            },
            {
                {{"..kkk..", ".krrrk.", "krrkrrk", "krkykrk", "krrkrrk", ".krrrk.", ".kkgkk.",
                  "kgkgk..", "kggkgk.", ".kkgkgk", "...gkk.", "...gk..", "...gk..", "..kgk..",
                  ".kwwwk.", "kwwwwwk", "kwwwwwk", ".kkkkk."},
                 35,
                 21},
            }};
}

// A red cap with a gold band and a green plume, short hair, a ruff, a green
// doublet with slashed red sleeves; a halberd in his left hand.
Figure Jack() {
    return {{
                ".......................", ".......................", ".......................",
                ".......................", ".................kkkkkk", "...............kkrrrrrr",
                "..............krrrrrrrr", ".............krrrrrrrrr", "............krrrrrrrrrr",
                "...........kkkkkkkkkkkk", "...........kykykykykyky", "............kkkkkkkkkkk",
                "............kyykwwwwwww", "............kyykwwwwwww", "............kyykwkkkwww",
                "............kyykwwwwwww", "............kyykwwkkwww", "............kyykwwkkwwk",
                ".............kykwwwwwwk", ".............kykwrwwwkk", "..............kkwwwwwww",
                "...............kwwwkkrr", "................kwwwwww", "................kkkkkkk",
                "...........kkkkkwkwkwkw", "........kkkrkwwkwkwkwkw", "......kkrrrkkwkkkkkkkkk",
                ".....krrrrrrkkgggggkyyk", "....krkrrrrrkgggggggkyy", "...krrkrrrrkgggggggggky",
                "...krrrkkrrkggggggggkyy", "..krrrrrrkrkgggggggggky", "..krrrrrrrkkggggggggkyy",
                "..kkkrrrrrkgggggggggkky", "..krrkkrrrkgggggggggkyy", "..krrrrkkrkggggggggggky",
                "..kkkkkkrrkkkkkkkkkkkkk", "..kwwwwkkkkyyyyyyyykyyk", "...kwwkkrkkkkkkkkkkkkkk",
                "...kkkkkrkgggggggggkyyy",
            },
            {
                {{"....k...", "...kck..", "...kck..", "kk.kck..", "kckkykkk", "kcccykck",
                  "kcccykk.", "kckkyk..", "kk.kyk..", "...kyk.."},
                 36,
                 1},
                Staff(39, 11, 32),
                {kFist, 37, 31},
                {{".......kkk.....", ".....kkgggkk...", "...kkggkkkggk..", "..kggkk...kgk..",
                  ".kgk.......k...", "..k............"},
                 18,
                 0},
            }};
}

Figure FigureOf(int value) {
    switch (value) {
    case 11:
        return Jack();
    case 12:
        return Queen();
    case 13:
        return King();
    default:
        throw std::invalid_argument("no court figure for value " + std::to_string(value));
    }
}

void Paste(Art& base, const Art& top, int x, int y) {
    for (size_t row = 0; row < top.size(); ++row) {
        for (size_t col = 0; col < top[row].size(); ++col) {
            if (top[row][col] != '.') {
                base.at(static_cast<size_t>(y) + row).at(static_cast<size_t>(x) + col) =
                    top[row][col];
            }
        }
    }
}

} // namespace

Art CourtHalf(int value, Suit suit) {
    const Figure figure = FigureOf(value);
    Art half = MirrorHalf(figure.leftHalf);
    if (ArtWidth(half) != kCourtHalfWidth || static_cast<int>(half.size()) != kCourtHalfHeight) {
        throw std::logic_error("court figure of the wrong size");
    }
    for (const Overlay& overlay : figure.overlays) {
        Paste(half, overlay.art, overlay.x, overlay.y);
    }
    Paste(half, SmallSuitSign(suit), 1, 1); // '#': drawn in the suit's colour
    return half;
}

} // namespace cardgen

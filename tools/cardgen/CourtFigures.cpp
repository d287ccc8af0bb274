#include "CardArt.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace cardgen {

namespace {

// Each figure is drawn as the left half of its body (the last column is the
// centre line, mirrored to the right) plus the things that make it lopsided:
// what it holds, the jack's plume. Letters: k black, w white, y yellow,
// r red, b blue, m magenta, g green, c cyan.

// clang-format off
// Crown with three points and jewels, full beard, ermine collar, red robe with
// a gold front.
const Art KingLeftHalf = {
    ".......................",
    "...............k......k",
    "..............kyk....ky",
    "..............kyk....ky",
    "..............kyyk..kyy",
    "..............kyyyk.kyy",
    "..............kyyyykyyy",
    "..............kyyyyyyyy",
    "..............kkkkkkkkk",
    "..............kyyrryybb",
    "..............kyyrryybb",
    "..............kkkkkkkkk",
    ".............kyykwwwwww",
    "............kyyykwwwwww",
    "............kyykwkkkwww",
    "............kyykwwkkwww",
    "............kyykwwkkwwk",
    "............kyykwwwwwwk",
    "............kyyykrwwwkk",
    "...........kkyyyykkyyyy",
    "........kkkwkyyyyyyyrrr",
    "......kkwwwkkyyyyyyyyyy",
    "....kkwkwwwkwkyyyyyyyyy",
    "...kwwwwwkwwwkkyyyyyyyy",
    "..kwkwwwwwwkwwkyyyyyyyy",
    "..kwwwkwwkwwwwwkyyyyyyy",
    "..kkkkkkkkkkkkkkkyyyyyy",
    "..kbbbbkrrrrrrrrkkyyyyy",
    "..kbbbbkrrryrrrrrrkkkyy",
    "..kbbbbkrrykyrrrrrrrkkk",
    "..kbbbbkrrryrrrrrrrkyyy",
    "..kbbbkrrrrrrrrrrrrkyky",
    "..kbbbkrrrrrrrryrrrkyyy",
    "..kbbbkrrrrrrrykyrrkyky",
    "..kbbkrrrrrrrrryrrrkyyy",
    "..kykkkrrrrrrrrrrrrkyky",
    "..kyyykrrryrrrrrrrrkyyy",
    "..kkkkrrrykyrrrrrrrkyky",
    "...kwwkrrryrrrrrrrrkyyy",
    "...kwwkrrrrrrrrrrrrkyky",
};

const Art SceptreHead = {
    "..k..",
    ".kyk.",
    "kyryk",
    ".kyk.",
    "..k..",
    ".kyk.",
    ".kyk.",
};

// A small crown over long golden hair, a laced magenta gown, blue sleeves.
const Art QueenLeftHalf = {
    ".......................",
    ".......................",
    ".................k....k",
    ".................kk..ky",
    ".................kyk.ky",
    ".................kyykyy",
    ".................kyyyyy",
    ".................krryyb",
    ".................kkkkkk",
    "..............kkkyyyyyy",
    ".............kyyykkkkkk",
    "............kyyyykwwwww",
    "............kyyykwwwwww",
    "...........kyyykwwwwwww",
    "...........kyyykwkkwwww",
    "...........kyyykwwkkwww",
    "...........kyyykwwkkwwk",
    "...........kyyykwwwwwwk",
    "...........kyyykwrwwwkk",
    "...........kyyyykwwwwww",
    "...........kyyyykwwwwrr",
    "...........kyyyyykwwwww",
    "..........kyyyyyyykkwww",
    "..........kyyyyyyyyykww",
    ".........kyyyyyyyykkkkk",
    "........kkyyyyyykmmmkyy",
    "......kkbbkyyyykmmmmmkr",
    "....kkbbbbkyyykmmmmmmmk",
    "...kbbbbbbbkyykmmmmmmmm",
    "..kbbbbbbbbbkkmmmmmmkmm",
    "..kbbbbbbbbbkmmmmmmmmkm",
    "..kbbbbbkbbbkmmmmmkmmmk",
    "..kbbbbkbbbbkmmmmmmkmkm",
    "..kbbbkbbbbbkmmmmmmmkmm",
    "..kbbbkbbbbkmmmmmmmkmkm",
    "..kbbbkbbbbkmmmmmmkmmmk",
    "..kbbbkbbbbkmmmmmmmkmkm",
    "..kyyykbbbbkmmmmmmmmkmm",
    "..kkkkkbbbbkmmmmmmmkmkm",
    "...kwwkbbbbkmmmmmmkmmmk",
};

// A red rose held in her hand.
const Art Rose = {
    "..kkk..",
    ".krrrk.",
    "krrkrrk",
    "krkykrk",
    "krrkrrk",
    ".krrrk.",
    ".kkgkk.",
    "kgkgk..",
    "kggkgk.",
    ".kkgkgk",
    "...gkk.",
    "...gk..",
    "...gk..",
    "..kgk..",
    ".kwwwk.",
    "kwwwwwk",
    "kwwwwwk",
    ".kkkkk.",
};

// A red cap with a gold band, short hair, a ruff, a green doublet with slashed
// red sleeves.
const Art JackLeftHalf = {
    ".......................",
    ".......................",
    ".......................",
    ".......................",
    ".................kkkkkk",
    "...............kkrrrrrr",
    "..............krrrrrrrr",
    ".............krrrrrrrrr",
    "............krrrrrrrrrr",
    "...........kkkkkkkkkkkk",
    "...........kykykykykyky",
    "............kkkkkkkkkkk",
    "............kyykwwwwwww",
    "............kyykwwwwwww",
    "............kyykwkkkwww",
    "............kyykwwwwwww",
    "............kyykwwkkwww",
    "...........kyyykwwkkwwk",
    "..........kyyyykwwwwwwk",
    "..........kyyyykwrwwwkk",
    "...........kkkkkkwwwwww",
    "................kwwkkrr",
    "................kwwwwww",
    "................kkkkkkk",
    "...........kkkkkwkwkwkw",
    "........kkkrkwwkwkwkwkw",
    "......kkrrrkkwkkkkkkkkk",
    ".....krrrrrrkkgggggkyyk",
    "....krkrrrrrkgggggggkyy",
    "...krrkrrrrkgggggggggky",
    "...krrrkkrrkggggggggkyy",
    "..krrrrrrkrkgggggggggky",
    "..krrrrrrrkkggggggggkyy",
    "..kkkrrrrrkgggggggggkky",
    "..krrkkrrrkgggggggggkyy",
    "..krrrrkkrkggggggggggky",
    "..kkkkkkrrkkkkkkkkkkkkk",
    "..kwwwwkkkkyyyyyyyykyyk",
    "...kwwkkrkkkkkkkkkkkkkk",
    "...kkkkkrkgggggggggkyyy",
};

const Art HalberdHead = {
    "....k...",
    "...kck..",
    "...kck..",
    "kk.kck..",
    "kckkykkk",
    "kcccykck",
    "kcccykk.",
    "kckkyk..",
    "kk.kyk..",
    "...kyk..",
};

// Green plume curling over the cap.
const Art Plume = {
    ".......kkk.....",
    ".....kkgggkk...",
    "...kkggkkkggk..",
    "..kggkk...kgk..",
    ".kgk.......k...",
    "..k............",
};

// A hand closed round a staff.
const Art Fist = {
    ".kkk.",
    "kwwwk",
    "kkkkk",
    "kwwwk",
    ".kkk.",
};
// clang-format on

struct Overlay {
    const Art& art;
    int x;
    int y;
};

struct Figure {
    const Art& leftHalf;
    std::vector<Overlay> overlays;
    int staffX; // the staff held in the figure's hand, outlined wood
    int staffTop;
    int staffBottom;
};

Figure FigureOf(int value) {
    switch (value) {
    case Jack:
        return {JackLeftHalf, {{HalberdHead, 36, 1}, {Fist, 37, 31}, {Plume, 18, 0}}, 39, 11, 32};
    case Queen:
        return {QueenLeftHalf, {{Rose, 35, 21}}, 0, 0, -1};
    case King:
        return {KingLeftHalf, {{SceptreHead, 37, 0}, {Fist, 37, 33}}, 38, 7, 36};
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
    if (ArtWidth(half) != CourtHalfWidth || static_cast<int>(half.size()) != CourtHalfHeight) {
        throw std::logic_error("court figure of the wrong size");
    }
    // The staff goes behind the fist, so it is pasted first.
    const Art staff(static_cast<size_t>(std::max(0, figure.staffBottom - figure.staffTop + 1)),
                    "kyk");
    Paste(half, staff, figure.staffX, figure.staffTop);
    for (const Overlay& overlay : figure.overlays) {
        Paste(half, overlay.art, overlay.x, overlay.y);
    }
    Paste(half, SmallSuitSign(suit), 1, 1); // '#': drawn in the suit's colour
    return half;
}

} // namespace cardgen

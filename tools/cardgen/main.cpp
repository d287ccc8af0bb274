// quorvel-cardgen: draws the card pictures and the icon and writes them under
// the given resource directory. The files are committed; run this only after
// changing the art, then commit what it wrote.
#include "CardArt.h"
#include "Encoders.h"
#include "IconArt.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const cardgen::Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void WriteCards(const fs::path& resDir) {
    for (int number = quorvel::CardBackPicture; number <= quorvel::LastCardPicture; ++number) {
        WriteFile(resDir / "cards" / (std::to_string(number) + ".bmp"),
                  cardgen::EncodeBmp24(cardgen::DrawCardPicture(number)));
    }
}

void WriteIcons(const fs::path& resDir) {
    const cardgen::Canvas icon = cardgen::DrawIcon();
    const cardgen::Bytes ico = cardgen::EncodeIco4(icon);
    WriteFile(resDir / "icons" / "MAINICON.ico", ico);
    // The About window keeps its own copy of the same image.
    WriteFile(resDir / "about" / "Image1.ico", ico);
    for (int scale : {1, 2, 4}) {
        const std::string size = std::to_string(cardgen::IconSize * scale);
        WriteFile(resDir / "icons" / "hicolor" / (size + "x" + size) / "quorvel.png",
                  cardgen::EncodePng(icon, scale));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quorvel-cardgen <resource-directory>\n";
        return 2;
    }
    try {
        WriteCards(argv[1]);
        WriteIcons(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "quorvel-cardgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// glyphview: shows the fonts of any file the tool chain reads or writes.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "decode.h"
#include "output_file.h"
#include "png_writer.h"
#include "render.h"

namespace {

const char* const USAGE =
    "Aufruf: glyphview <Datei> [-o <Bild.png>] [--text \"<Text>\"] [--font <Nr>] [--scale <n>] [--list]\n"
    "  <Datei>   EXP-Font (.exp), Addon-Datei (.addon) oder Boot-Paket (.bpk)\n"
    "  -o        Bild aller Zeichen (oder mit --text der Textzeile) als PNG\n"
    "  --text    Textzeile im Font setzen (ohne -o als Punktbild auf der Konsole)\n"
    "  --font    Nummer des Fonts fuer --text (Vorgabe 0)\n"
    "  --scale   Punkte je Fontpunkt im Bild (Vorgabe 3)\n"
    "  --list    Tabelle der Fonts, Zeichen, Breiten und Groessen, Texte und ZK-Nummer\n";

struct arguments {
    std::string file, output, text;
    bool has_text = false, list = false;
    int font = 0, scale = 3;
};

bool parse(int argc, char** argv, arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string number;
        if (arg == "-o") {
            if (!value(a.output)) return false;
        } else if (arg == "--text") {
            if (!value(a.text)) return false;
            a.has_text = true;
        } else if (arg == "--font") {
            if (!value(number)) return false;
            a.font = std::atoi(number.c_str());
        } else if (arg == "--scale") {
            if (!value(number)) return false;
            a.scale = std::atoi(number.c_str());
            if (a.scale < 1 || a.scale > 16) return false;
        } else if (arg == "--list") {
            a.list = true;
        } else if (a.file.empty() && !arg.empty() && arg[0] != '-') {
            a.file = arg;
        } else {
            return false;
        }
    }
    return !a.file.empty() && (a.list || a.has_text || !a.output.empty());
}

std::string shown(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
            out += char(b);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", b);
            out += escape;
        }
    }
    return out;
}

void list(const std::string& path, const glyphview::decoded_file& file) {
    std::printf("%s: %s, %zu Font(s), %zu Text(e)\n", path.c_str(), file.format.c_str(), file.fonts.size(),
                file.texts.size());
    for (size_t f = 0; f < file.fonts.size(); ++f) {
        const glyphview::decoded_font& font = file.fonts[f];
        std::printf("\nFont %zu: \"%s\", Hoehe %d, Grundlinie %d, Unterstreichung %d..%d, %zu Zeichen\n", f,
                    font.name.c_str(), font.height, font.baseline, font.underline_start, font.underline_end,
                    font.glyphs.size());
        std::printf("  Code    Breite  Groesse  Punkte\n");
        for (const glyphview::decoded_glyph& g : font.glyphs) {
            std::printf("  0x%04X  %6d  %3dx%-4d %6d\n", g.code, g.width, g.width, g.height, g.black_dots());
        }
    }
    for (const glyphview::decoded_text& t : file.texts) {
        std::printf("\n%s: %zu Bytes: \"%s\"\n", t.name.c_str(), t.bytes.size(), shown(t.bytes).c_str());
    }
    if (file.zk_number) std::printf("\nZK-Nummer: \"%s\"\n", file.zk_number->c_str());
}

int write_picture(const glyphview::picture& picture, const std::string& path) {
    const std::vector<uint8_t> png = glyphview::png_bytes(picture);
    output_file out;
    if (!out.create(path) || !out.write(png.data(), png.size()) || !out.commit()) {
        std::perror(("Fehler beim Schreiben von '" + path + "'").c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    arguments a;
    if (!parse(argc, argv, a)) {
        std::fputs(USAGE, stderr);
        return 1;
    }
    glyphview::decoded_file file;
    try {
        file = glyphview::decode_file(a.file, glyphview::read_whole_file(a.file));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Fehler: %s: %s\n", a.file.c_str(), e.what());
        return 2;
    }
    if (a.list) list(a.file, file);
    if (a.has_text) {
        if (a.font < 0 || size_t(a.font) >= file.fonts.size()) {
            std::fprintf(stderr, "Fehler: %s hat keinen Font %d\n", a.file.c_str(), a.font);
            return 1;
        }
        const auto codes = glyphview::code_points(a.text);
        const glyphview::decoded_font& font = file.fonts[size_t(a.font)];
        if (a.output.empty()) {
            std::fputs(glyphview::text_as_art(font, codes).c_str(), stdout);
            return 0;
        }
        return write_picture(glyphview::render_text(font, codes, a.scale), a.output);
    }
    if (!a.output.empty()) return write_picture(glyphview::render_sheet(file, a.scale), a.output);
    return 0;
}

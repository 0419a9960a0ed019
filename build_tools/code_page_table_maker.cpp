// Writes the code page table: every name of a list (as `iconv --list` prints
// it) that the C library's iconv opens, grouped by the maps it gives, as the
// C++ source of CODE_PAGE_TABLE; and beside it a list of the pages, one line
// each: a name that gives it, then all its names.
//   code_page_table_maker <names.txt> <code_page_tables.cpp> <code_page_names.txt>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "code_page.h"
#include "code_page_maps.h"
#include "gl_sets.h"

namespace {

struct page {
    bool two_byte = false;
    std::vector<std::string> names;  // as listed
    std::set<std::string> keys;      // as looked up
};

// The names of iconv's list: separated by commas, blanks and line ends, each ending in "//".
std::vector<std::string> listed_names(const std::string& text) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : text + "\n") {
        if (c == ',' || c == ' ' || c == '\n' || c == '\r') {
            while (!name.empty() && name.back() == '/') name.pop_back();
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    return names;
}

bool write_file(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    out.close();
    return out && std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: code_page_table_maker <names.txt> <code_page_tables.cpp> <code_page_names.txt>\n");
        return 2;
    }
    std::ifstream list(argv[1], std::ios::binary);
    std::stringstream listed;
    listed << list.rdbuf();
    if (!list) {
        std::fprintf(stderr, "code_page_table_maker: cannot read %s\n", argv[1]);
        return 1;
    }
    std::map<std::vector<uint32_t>, page> pages;
    std::map<std::string, const std::vector<uint32_t>*> page_of_key;
    // iconv's names, then the 94 x 94 sets read through their EUC pages.
    std::vector<std::string> listed_and_sets = listed_names(listed.str());
    for (const gl_set& set : GL_SETS) listed_and_sets.push_back(set.name);
    for (const std::string& name : listed_and_sets) {
        code_page::maps m;
        std::string error;
        if (!build_code_page_maps(name, m, error)) continue;
        const std::string key = code_page_name_key(name);
        auto it = pages.emplace(m.unicode, page{}).first;
        // Two names that compare alike must give one page, or the lookup would depend on the order.
        if (const auto known = page_of_key.find(key); known != page_of_key.end() && *known->second != m.unicode) {
            std::fprintf(stderr, "code_page_table_maker: '%s' and another name of the key %s give other codes\n",
                         name.c_str(), key.c_str());
            return 1;
        }
        page_of_key[key] = &it->first;
        it->second.two_byte = m.two_byte;
        it->second.names.push_back(name);
        it->second.keys.insert(key);
    }
    if (pages.empty()) {
        std::fprintf(stderr, "code_page_table_maker: no name of %s opens\n", argv[1]);
        return 1;
    }

    std::string source =
        "// Written by code_page_table_maker from the build machine's iconv: do not edit.\n"
        "#include \"code_page_table.h\"\n\nnamespace {\n\n";
    // The pages in the order of the names that stand for them: of its names that start with a letter, the
    // shortest with a '-' ("ISO-8859-1" rather than "8859_1"), else the shortest CPnnn ("CP437" rather than
    // "437"), else the shortest; else the first.
    const auto representative = [](const page& p) {
        std::string best;
        int best_rank = 4;
        for (const std::string& name : p.names) {
            if (!std::isalpha(static_cast<unsigned char>(name[0]))) continue;
            const int rank = name.find('-') != std::string::npos ? 1 : name.compare(0, 2, "CP") == 0 ? 2 : 3;
            if (rank < best_rank || (rank == best_rank && name.size() < best.size())) best = name, best_rank = rank;
        }
        return best.empty() ? p.names.front() : best;
    };
    std::vector<std::pair<std::string, std::map<std::vector<uint32_t>, page>::const_iterator>> ordered;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) ordered.emplace_back(representative(it->second), it);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string table = "}  // namespace\n\nconst code_page_table_page CODE_PAGE_TABLE[] = {\n";
    std::string names;
    size_t number = 0;
    for (const auto& [name_of_page, at] : ordered) {
        const std::vector<uint32_t>& unicode = at->first;
        const page& p = at->second;
        char line[64];
        std::snprintf(line, sizeof line, "const code_page_run RUNS_%zu[] = {\n", number);
        source += line;
        size_t runs = 0;
        for (size_t code = 0; code < unicode.size();) {
            if (unicode[code] == NO_CHARACTER) {
                ++code;
                continue;
            }
            size_t n = 1;
            while (code + n < unicode.size() && n < 0xFFFF && unicode[code + n] == unicode[code] + n) ++n;
            std::snprintf(line, sizeof line, "{0x%zX,%zu,0x%X},", code, n, unicode[code]);
            source += line;
            if (++runs % 8 == 0) source += "\n";
            code += n;
        }
        if (runs == 0) source += "{0, 0, 0},";  // a page of no character: one empty run
        source += "\n};\n";
        std::string keys;
        for (const std::string& key : p.keys) keys += (keys.empty() ? "" : " ") + key;
        std::snprintf(line, sizeof line, "RUNS_%zu, %zu},\n", number, runs == 0 ? size_t(1) : runs);
        table += "    {\"" + keys + "\", " + (p.two_byte ? "true, " : "false, ") + line;
        std::string listed_line = name_of_page;
        for (const std::string& name : p.names) listed_line += " " + name;
        names += listed_line + "\n";
        ++number;
    }
    table += "};\n\nconst size_t CODE_PAGE_TABLE_SIZE = sizeof CODE_PAGE_TABLE / sizeof CODE_PAGE_TABLE[0];\n";
    if (!write_file(argv[2], source + table) || !write_file(argv[3], names)) {
        std::fprintf(stderr, "code_page_table_maker: cannot write %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}

#include "code_page.h"

#include <cctype>
#include <map>

#include "code_page_maps.h"


std::string code_page_name_key(const std::string& name) {
    std::string key;
    for (char c : name)
        if (c != '-' && c != '_') key += char(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

bool code_page::open(const std::string& name, std::string& error) {
    // A run asks for the same code page in several places (the sources, the
    // characters asked for, the target): each is built once.
    static std::map<std::string, std::shared_ptr<const maps>> built;
    auto it = built.find(name);
    if (it == built.end()) {
        auto m = std::make_shared<maps>();
        if (!build_code_page_maps(name, *m, error)) return false;
        for (uint32_t code = 0; code < m->unicode.size(); ++code) {
            if (m->unicode[code] == NO_CHARACTER) continue;
            m->codes.push_back(code);
            m->code_of.emplace(m->unicode[code], code);  // the first code of a character wins
        }
        it = built.emplace(name, std::move(m)).first;
    }
    name_ = name;
    maps_ = it->second;
    return true;
}

uint32_t code_page::to_unicode(uint32_t code) const {
    return code < maps_->unicode.size() ? maps_->unicode[code] : NO_CHARACTER;
}

uint32_t code_page::from_unicode(uint32_t unicode) const {
    const auto it = maps_->code_of.find(unicode);
    return it == maps_->code_of.end() ? NO_CHARACTER : it->second;
}


/*
 * Finds a set by linear search with both names normalised, so jisx0208gl gives JIS_X0208-GL.
 */
#include "gl_sets.h"

#include "code_page.h"

const gl_set* gl_set_named(const std::string& name) {
    const std::string key = code_page_name_key(name);
    for (const gl_set& set : GL_SETS)
        if (code_page_name_key(set.name) == key) return &set;
    return nullptr;
}

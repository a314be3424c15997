/*
 * Reads a page file whole into memory, checks that its end is there and has the QOI library decode
 * it to four channels; a result without texels stands for failure.
 */
#include "engine/graphics/page_file.h"

#include <qoi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace zentrix {

void PageTexels::Free::operator()(std::uint8_t* texels) const {
    // The decoder allocates with malloc, so delete would not match.
    std::free(texels);
}

PageTexels ReadPage(const std::string& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // For a file that did not open tellg gives -1, which becomes an empty buffer that fails the
    // check below.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The library would decode what is left of a cut-off page without a word.
    constexpr std::string_view kEnd("\0\0\0\0\0\0\0\1", 8);
    if (!stream || !bytes.ends_with(kEnd)) return {};

    qoi_desc page{};
    PageTexels result;
    result.texels.reset(static_cast<std::uint8_t*>(qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &page, 4)));
    if (result.texels) {
        result.width = static_cast<int>(page.width);
        result.height = static_cast<int>(page.height);
    }
    return result;
}

}  // namespace zentrix

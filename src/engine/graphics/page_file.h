#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zentrix {

// The texels of a baked page, four bytes each in red, green, blue and alpha, row after row from the top.
struct PageTexels {
    struct Free {
        void operator()(std::uint8_t* texels) const;
    };

    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t, Free> texels;
};

// Decodes a whole page. Without texels for a file that is missing, of another kind or cut off.
PageTexels ReadPage(const std::string& file);

}  // namespace zentrix

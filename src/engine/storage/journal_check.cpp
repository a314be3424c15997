#include "engine/storage/journal_check.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace zentrix {
namespace {

// Both file formats keep their numbers big-endian; the journal's checksums may be either.
std::uint32_t Word(const std::string& bytes, std::size_t at, bool bigEndian = true) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(bigEndian ? i : 3 - i)]);
        word = word << 8 | byte;
    }
    return word;
}

// The running checksum of a write-ahead journal, over its header and then frame after frame.
struct JournalSum {
    void Add(const std::string& bytes, std::size_t at, std::size_t size) {
        for (std::size_t i = at; i + 8 <= at + size; i += 8) {
            first += Word(bytes, i, bigEndian) + second;
            second += Word(bytes, i + 4, bigEndian) + first;
        }
    }
    bool Matches(const std::string& bytes, std::size_t at) const {
        return first == Word(bytes, at) && second == Word(bytes, at + 4);
    }

    bool bigEndian;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

}  // namespace

std::string FileBytes(const std::string& path) {
    // Reading a folder would throw.
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(path, unreadable)) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HasForeignJournal(const std::string& file) {
    const std::string header = FileBytes(file).substr(0, 100);
    if (header.size() < 100 || !header.starts_with(std::string_view("SQLite format 3", 16))) return false;
    const std::uint32_t number = Word(header, 60);
    const std::string journal = FileBytes(file + "-wal");
    if (number == 0 || journal.size() < 32 || (Word(journal, 0) | 1) != 0x377f0683) return false;

    const std::size_t pageSize = Word(journal, 8);
    JournalSum sum{.bigEndian = (Word(journal, 0) & 1) != 0};
    sum.Add(journal, 0, 24);
    // SQLite ignores a journal whose header does not add up.
    if (pageSize < 512 || pageSize > 65536 || !sum.Matches(journal, 24)) return false;

    bool committed = false;
    bool committedOurs = true;
    bool ours = true;
    bool pageOne = false;
    for (std::size_t at = 32; at + 24 + pageSize <= journal.size(); at += 24 + pageSize) {
        // A frame of an older round, or a torn one, ends what SQLite replays.
        if (journal.compare(at + 8, 8, journal, 16, 8) != 0) break;
        sum.Add(journal, at, 8);
        sum.Add(journal, at + 24, pageSize);
        if (!sum.Matches(journal, at + 16)) break;
        if (Word(journal, at) == 1) {
            pageOne = true;
            ours = ours && Word(journal, at + 24 + 60) == number;
        }
        if (Word(journal, at + 4) != 0) {
            committed = true;
            committedOurs = pageOne && ours;
        }
    }
    return committed && !committedOurs;
}

}  // namespace zentrix

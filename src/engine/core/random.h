#pragma once

#include <cstddef>
#include <cstdint>

namespace zentrix {

// A small generator whose draws are the same with every compiler and standard library.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    // Both ends are included.
    int Int(int from, int to) {
        if (to <= from) return from;
        const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from) + 1;
        return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
    }
    float Real(float from, float to) { return from + (to - from) * (static_cast<float>(Next() >> 40) / 0xffffff); }
    // An index into a list of `size` elements.
    int Index(std::size_t size) { return Int(0, static_cast<int>(size) - 1); }

private:
    std::uint64_t state_;
};

// The simulation's draws. What only decorates uses Cosmetic(), so that it can never change a run.
class Random {
public:
    static int Int(int from, int to) { return game_.Int(from, to); }
    static float Real(float from, float to) { return game_.Real(from, to); }
    static int Index(std::size_t size) { return game_.Index(size); }
    static RandomStream& Cosmetic() { return cosmetic_; }

    static void Seed(std::uint64_t seed) {
        game_ = RandomStream(seed);
        cosmetic_ = RandomStream(~seed);
    }

private:
    static inline RandomStream game_{1};
    static inline RandomStream cosmetic_{1};
};

}  // namespace zentrix

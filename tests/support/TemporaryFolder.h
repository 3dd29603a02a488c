#pragma once
// A fresh folder of its own, removed afterwards (whatever permissions a test left on it), with
// helpers to lay out asset files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "tests/support/TestFiles.h"

namespace pelmora {

class TemporaryFolder {
public:
    // Named after the running test unless a prefix is given.
    explicit TemporaryFolder(std::string_view prefix = {}) : path(MakeTemporaryFolder(prefix.empty() ? TestName() : prefix)) {}
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const {
        const auto file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // A PNG whose pixel at (x, y), y counted from the top as in the file, is (x, y, 7, 255).
    std::filesystem::path WritePng(std::string_view relative, int width, int height) const {
        const auto file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
        EXPECT_NE(surface, nullptr) << SDL_GetError();
        if (surface == nullptr) return file;
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) {
                row[x * 4 + 0] = static_cast<std::uint8_t>(x);
                row[x * 4 + 1] = static_cast<std::uint8_t>(y);
                row[x * 4 + 2] = 7;
                row[x * 4 + 3] = 255;
            }
        }
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return file;
    }

private:
    static std::string TestName() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return "pelmora-" + std::string(test ? test->name() : "test");
    }

    std::filesystem::path path;
};

}  // namespace pelmora

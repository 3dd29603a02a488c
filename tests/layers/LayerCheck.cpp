#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace pelmora {
namespace {

struct Layer {
    std::string_view name;
    std::vector<std::string_view> folders;
};

// Lowest first: a file may include its own layer's files and those of the layers before it.
// The engine counts as one folder here; its inner parts are the engine's own business.
const std::array<Layer, 8> layers{{
    {"engine", {"engine"}},
    {"platform", {"platform"}},
    {"rules", {"rules"}},
    {"kit", {"kit"}},
    {"salons", {"salons"}},
    {"scenes", {"scenes"}},
    // Scenes that show one engine piece at work, beside the game: only tests and the app list them.
    {"examples", {"examples"}},
    {"app", {"app"}},
}};

struct Place {
    std::size_t layer;
    // The folder that counts as one unit: the file's own folder, or "engine".
    std::string folder;
};

std::optional<Place> PlaceOf(const std::string& path) {
    const std::string top = path.substr(0, path.find('/'));
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const auto& folders = layers[index].folders;
        if (std::find(folders.begin(), folders.end(), top) == folders.end()) continue;
        if (top == "engine") return Place{index, top};
        const std::size_t slash = path.rfind('/');
        return Place{index, slash == std::string::npos ? top : path.substr(0, slash)};
    }
    return std::nullopt;
}

struct Include {
    std::string from;
    int line = 0;
    std::string to;
};

std::vector<Include> ReadIncludes(const std::filesystem::path& root) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<Include> found;
    for (const Layer& layer : layers) {
        for (std::string_view folder : layer.folders) {
            const std::filesystem::path top = root / folder;
            if (!std::filesystem::is_directory(top)) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
                const std::string extension = entry.path().extension().string();
                if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
                const std::string from = entry.path().lexically_relative(root).generic_string();
                std::ifstream file(entry.path());
                std::string text;
                for (int line = 1; std::getline(file, text); ++line) {
                    std::smatch match;
                    if (!std::regex_search(text, match, includeLine)) continue;
                    const std::string to = match[1].str();
                    // Only the tree's own files; a system or library header is no layer's.
                    if (std::filesystem::is_regular_file(root / to)) found.push_back({from, line, to});
                }
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Include& a, const Include& b) { return std::tie(a.from, a.line) < std::tie(b.from, b.line); });
    return found;
}

std::string Named(const Include& include) {
    return include.from + ":" + std::to_string(include.line) + " includes " + include.to;
}

}  // namespace

std::vector<LayerFinding> CheckLayers(const std::filesystem::path& root) {
    std::vector<LayerFinding> findings;
    // Between two folders of one layer, each way's first include, to name a pair that loops.
    std::map<std::pair<std::string, std::string>, Include> sideways;
    for (const Include& include : ReadIncludes(root)) {
        const std::optional<Place> from = PlaceOf(include.from);
        const std::optional<Place> to = PlaceOf(include.to);
        if (!from || !to || from->folder == to->folder) continue;
        if (to->layer > from->layer) {
            findings.push_back({Named(include) + ": " + std::string(layers[from->layer].name) + " may not reach up to " +
                                std::string(layers[to->layer].name)});
        } else if (to->layer == from->layer) {
            sideways.try_emplace({from->folder, to->folder}, include);
        }
    }
    for (const auto& [pair, include] : sideways) {
        if (pair.first > pair.second) continue;
        const auto back = sideways.find({pair.second, pair.first});
        if (back == sideways.end()) continue;
        findings.push_back({pair.first + " and " + pair.second + " include each other: " + Named(include) + ", " +
                            Named(back->second)});
    }
    return findings;
}

}  // namespace pelmora

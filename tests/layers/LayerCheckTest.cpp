#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/layers/LayerCheck.h"
#include "tests/support/TemporaryFolder.h"

namespace pelmora {
namespace {

std::string Joined(const std::vector<LayerFinding>& findings) {
    std::string text;
    for (const LayerFinding& finding : findings) text += finding.text + "\n";
    return text;
}

TEST(LayerCheck, TheSourceTreeHasNoIncludeAgainstItsLayers) {
    const std::vector<LayerFinding> findings = CheckLayers(PELMORA_SOURCE_DIR);
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

struct PlantedCase {
    const char* story;
    std::vector<std::pair<const char*, const char*>> files;
    std::vector<std::string> expected;
};

TEST(LayerCheck, NamesEveryPlantedIncludeThatRunsAgainstTheLayers) {
    const std::vector<PlantedCase> cases{
        {"the kit reaching up into a salon",
         {{"kit/BackKey.cpp", "#include \"kit/BackKey.h\"\n\n#include \"salons/spa/SpaSalonController.h\"\n"},
          {"kit/BackKey.h", ""},
          {"salons/spa/SpaSalonController.h", "#include \"kit/BackKey.h\"\n"}},
         {"kit/BackKey.cpp:3 includes salons/spa/SpaSalonController.h: kit may not reach up to salons"}},
        {"the game rules reaching the app, through an indented include",
         {{"rules/State.cpp", "  #  include \"app/autoplay/GameScript.h\"\n"}, {"app/autoplay/GameScript.h", ""}},
         {"rules/State.cpp:1 includes app/autoplay/GameScript.h: rules may not reach up to app"}},
        {"two salons including each other",
         {{"salons/spa/Brush.h", "#include \"salons/facepaint/Paint.h\"\n"},
          {"salons/facepaint/Paint.h", "\n#include \"salons/spa/Brush.h\"\n"}},
         {"salons/facepaint and salons/spa include each other: salons/facepaint/Paint.h:2 includes "
          "salons/spa/Brush.h, salons/spa/Brush.h:1 includes salons/facepaint/Paint.h"}},
        {"down the layers, one way between scenes, the engine's own parts and outside headers: all allowed",
         {{"scenes/facepaint/Salon.cpp",
           "#include \"scenes/spa/Images.h\"\n#include \"scenes/common/Pop.h\"\n#include \"rules/State.h\"\n"
           "#include <vector>\n#include \"SDL.h\"\n"},
          {"scenes/spa/Images.h", "#include \"scenes/common/Pop.h\"\n"},
          {"scenes/common/Pop.h", "#include \"engine/ui/Text.h\"\n"},
          {"rules/State.h", "#include \"platform/host/Host.h\"\n"},
          {"platform/host/Host.h", "#include \"engine/core/Log.h\"\n"},
          {"engine/ui/Text.h", "#include \"engine/render/Painter.h\"\n"},
          {"engine/render/Painter.h", "#include \"engine/ui/Text.h\"\n"},
          {"engine/core/Log.h", ""}},
         {}},
    };
    for (const PlantedCase& planted : cases) {
        TemporaryFolder tree;
        for (const auto& [path, text] : planted.files) tree.Write(path, text);
        std::vector<std::string> found;
        for (const LayerFinding& finding : CheckLayers(tree.Path())) found.push_back(finding.text);
        EXPECT_EQ(found, planted.expected) << planted.story;
    }
}

}  // namespace
}  // namespace pelmora

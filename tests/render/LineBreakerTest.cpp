/*
 * Checks BreakLines and HasCjk with a made-up measure of ten pixels a character, so the expected
 * breaks can be counted by hand and no font is needed. One test compares exact results for a small
 * table. Another sweeps the Chinese entries of the real string table and checks rules that hold
 * whatever the wording is, so editing a text does not mean editing expectations.
 */
#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pelmora {
namespace {

// Every character ten pixels wide, so a width of 30 holds three characters.
int TenPerCharacter(const std::string& line) {
    int characters = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx, so masking with 0xc0 gives 0x80 and it adds
    // nothing. "你好" is six bytes but two lead bytes, hence 20 pixels.
    for (const char byte : line) characters += (static_cast<unsigned char>(byte) & 0xc0) != 0x80 ? 1 : 0;
    return characters * 10;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string WithoutNewlines(std::string text) {
    std::erase(text, '\n');
    return text;
}

TEST(LineBreakerTest, BreaksCjkOutsidePunctuationAndLatinAtSpaces) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // A line may end up wider than asked for: "好……" measures 30 at width 20, because both earlier
    // breaks would put "…" at the start of a line.
    const Case cases[] = {
        {"你好，再来", 30, "你好，\n再来"},
        // "，" would start the second line: the line ends one character earlier instead.
        {"你好，再来", 20, "你\n好，\n再来"},
        {"真棒！再来一下。", 20, "真\n棒！\n再来\n一\n下。"},
        // Brackets and corner quotes, escaped: the game's texts do not use them.
        {"我选\uFF08小女孩\uFF09", 30, "我选\n\uFF08小女\n孩\uFF09"},
        {"看\u300C这里\u300D吧", 20, "看\n\u300C这\n里\u300D\n吧"},
        {"好……吗？", 20, "好……\n吗？"},
        {"Dress up time", 70, "Dress\nup time"},
        {"保存 Save it", 50, "保存\nSave\nit"},
        {"你好\n再来", 50, "你好\n再来"},
        {"短", 50, "短"},
        {"", 50, ""},
        // Nothing fits: the piece stays whole on its own line.
        {"Wonderful 好", 30, "Wonderful\n好"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(BreakLines(testCase.text, testCase.width, TenPerCharacter), testCase.expected)
            << testCase.text << " at " << testCase.width;
    }
}

// Every Chinese text the game shows, at every width a label could have.
TEST(LineBreakerTest, NoChineseLineOfTheStringTableStartsWithClosingOrEndsWithOpening) {
    std::ifstream file(std::string(PELMORA_SOURCE_DIR) + "/assets/Text/strings.json");
    const nlohmann::json table = nlohmann::json::parse(file);
    const std::vector<std::string> closing = {"，", "。", "、", "！", "？", "：", "…", "\uFF09", "\uFF1B", "\u300D"};
    const std::vector<std::string> opening = {"\uFF08", "\u300C", "\u201C"};
    int brokenTexts = 0;
    for (const auto& [key, texts] : table.items()) {
        const std::string text = texts.value("zh", "");
        if (!HasCjk(text)) continue;
        for (int width = 20; width <= 120; width += 10) {
            const std::string broken = BreakLines(text, width, TenPerCharacter);
            // A break at a space swallows the space ("Dress up time" becomes "Dress\nup time"), so
            // only texts without one can be compared character for character.
            if (text.find(' ') == std::string::npos) {
                EXPECT_EQ(WithoutNewlines(broken), WithoutNewlines(text)) << key;
            }
            const std::vector<std::string> lines = SplitLines(broken);
            brokenTexts += lines.size() > 1 ? 1 : 0;
            for (std::size_t line = 0; line < lines.size(); ++line) {
                for (const std::string& mark : closing) {
                    EXPECT_FALSE(line > 0 && lines[line].starts_with(mark)) << key << " at " << width << ": " << broken;
                }
                for (const std::string& mark : opening) {
                    EXPECT_FALSE(line + 1 < lines.size() && lines[line].ends_with(mark)) << key << " at " << width << ": " << broken;
                }
            }
        }
    }
    // Guards against an empty pass: if no text had been broken, the checks above would have had
    // nothing to find.
    EXPECT_GT(brokenTexts, 0);
}

TEST(LineBreakerTest, FindsCjkOnlyWhereThereIsSome) {
    EXPECT_TRUE(HasCjk("Save 保存"));
    EXPECT_TRUE(HasCjk("！"));
    // "é" takes two bytes in UTF-8 as well, so a test for non-ASCII bytes alone would fail here.
    EXPECT_FALSE(HasCjk("Dress up! (café)"));
}

}  // namespace
}  // namespace pelmora

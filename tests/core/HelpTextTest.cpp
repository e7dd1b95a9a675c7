// The help file's text form turned into the viewer's HTML.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/HelpText.h"

using plat::HelpToHtml;

namespace {

// The body of the document, where the blocks are.
std::string Body(const std::string& text) {
    const std::string html = HelpToHtml(text);
    const auto from = html.find("<body>");
    const auto to = html.find("</body>");
    // If either tag is absent, this returns a text that no case expects, so the comparison fails
    // without offsets being computed from npos.
    if (from == std::string::npos || to == std::string::npos) return "<no body>";
    // The 6 is the length of the opening tag: with that tag at 10 and the closing one at 30, the
    // 14 characters from 16 on are returned.
    return html.substr(from + 6, to - from - 6);
}

struct Case {
    const char* name;
    std::string text;
    std::string body;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HelpToHtmlCase : public testing::TestWithParam<Case> {};

TEST_P(HelpToHtmlCase, GivesTheBlocks) { EXPECT_EQ(Body(GetParam().text), GetParam().body); }

// The lambda at the end turns Case::name into part of the test's name, so names must be unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Blocks, HelpToHtmlCase,
    testing::Values(
        Case{"Heading", "# Цель игры\n", "<h2>Цель игры</h2>"},
        Case{"LinesOfOneParagraphJoin", "Первая строка\nвторая строка\n", "<p>Первая строка вторая строка</p>"},
        Case{"BlankLineSplitsParagraphs", "Раз\n\nДва", "<p>Раз</p><p>Два</p>"},
        Case{"ItemsMakeOneList", "- F4\n- F3\n", "<ul><li>F4</li><li>F3</li></ul>"},
        Case{"TextRightAfterAnItemContinuesIt", "- Выбор задания:\n  введите номер\n",
             "<ul><li>Выбор задания: введите номер</li></ul>"},
        Case{"ParagraphAfterBlankEndsTheList", "- F1\n\nТекст\n", "<ul><li>F1</li></ul><p>Текст</p>"},
        Case{"HeadingEndsParagraphAndList", "Текст\n# А\n- x\n# Б\n",
             "<p>Текст</p><h2>А</h2><ul><li>x</li></ul><h2>Б</h2>"},
        Case{"WindowsLineEndsAndByteOrderMark", "\xEF\xBB\xBF# Заголовок\r\n- пункт\r\n\r\nАбзац\r\n",
             "<h2>Заголовок</h2><ul><li>пункт</li></ul><p>Абзац</p>"},
        Case{"MarksNeedTheirSpace", "#5 и -1\n", "<p>#5 и -1</p>"},
        Case{"EmptyText", "", ""},
        Case{"OnlyBlankLines", "\n  \n\t\n", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HelpToHtml, EscapesMarkupInEveryKindOfBlock) {
    // The third line has no mark and directly follows an item, so it joins that item after one
    // space. The ampersands of the new entities must not be escaped again.
    EXPECT_EQ(Body("# <h1>&\n- <script>alert(1)</script>\n\"a\" < b > c & d\n"),
              "<h2>&lt;h1&gt;&amp;</h2>"
              "<ul><li>&lt;script&gt;alert(1)&lt;/script&gt; &quot;a&quot; &lt; b &gt; c &amp; d</li></ul>");
}

TEST(HelpToHtml, MakesAWholeUtf8Document) {
    // Comparing the entire output also catches changes outside the body, which Body cuts away.
    EXPECT_EQ(HelpToHtml("Текст"), "<html><head><meta charset=\"utf-8\"></head><body><p>Текст</p></body></html>");
}

}  // namespace

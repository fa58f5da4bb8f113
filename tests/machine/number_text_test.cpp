#include "machine/number_text.h"

#include <gtest/gtest.h>

namespace rechenmaschine {
namespace {

struct TextFall {
    const char* text;
    int erwartet;
};

void PrintTo(const TextFall& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class ZahlAusTextTest : public ::testing::TestWithParam<TextFall> {};

TEST_P(ZahlAusTextTest, ReadsPlainDecimalAndEverythingElseAsZero) {
    EXPECT_EQ(zahlAusText(GetParam().text), GetParam().erwartet) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ZahlAusTextTest,
                         ::testing::Values(TextFall{"0", 0}, TextFall{"7", 7}, TextFall{"9", 9},
                                           TextFall{"007", 7}, TextFall{"1000", 1000},
                                           TextFall{"32767", 32767}, TextFall{"", 0},
                                           TextFall{"32768", 0}, TextFall{"99999999999", 0},
                                           TextFall{"-1", 0}, TextFall{"+1", 0}, TextFall{" 1", 0},
                                           TextFall{"1 ", 0}, TextFall{"x", 0}, TextFall{"1e3", 0},
                                           TextFall{"\xc2\xb3", 0}));

// The other way, on the pairs a field, a row or a place is written with: no leading blank (as the
// design's language puts before a number) and no padding.
TEST(textAusZahl, WritesThePairsBack) {
    for (const TextFall f :
         {TextFall{"0", 0}, TextFall{"7", 7}, TextFall{"1000", 1000}, TextFall{"999999", 999999}}) {
        EXPECT_EQ(textAusZahl(f.erwartet), f.text);
    }
}

} // namespace
} // namespace rechenmaschine

// Random draws, rounding, dates, the URL escape, which addresses open and which log lines
// print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Date.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Url.hpp"
#include "engine/platform/Device.hpp"

using namespace engine;

TEST(RandomTest, IntegerDrawExcludesTheUpperBound) {
    // The fixed seed makes the draws repeatable. With only 3, 4 and 5 possible, 2000 draws are
    // plenty to meet both ends.
    Random r(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        sawLow |= v == 3;
        sawHigh |= v == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range is not an error: it gives back the lower argument, here 4 and
    // then 5.
    EXPECT_EQ(r.range(4, 4), 4);
    EXPECT_EQ(r.range(5, 2), 5);
    // This span is 2^32 - 1, too wide for an int, so the width must be worked out in a wider or
    // unsigned type.
    EXPECT_GE(r.range(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(RandomTest, RealDrawStaysWithinBothBounds) {
    Random r(9);
    for (int i = 0; i < 2000; ++i) {
        // Unlike the integer draw, the upper bound itself is allowed here.
        const float v = r.rangeFloat(-1.f, 1.f);
        ASSERT_GE(v, -1.f);
        ASSERT_LE(v, 1.f);
    }
    EXPECT_EQ(r.rangeFloat(2.f, 2.f), 2.f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42);
    // The draws alternate between the two objects, so a generator shared by both would make the
    // sequences differ.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
    a.seed(5);
    b.seed(5);
    EXPECT_EQ(a.rangeFloat(0, 1), b.rangeFloat(0, 1));
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float factor;
        int p;
        int expected;
    };
    // Halves show the rule: 2.5 gives 2, 7.5 gives 8 and -2.5 gives -2. The product must stay in
    // float: 1.1f is slightly above 1.1, and 1.1f x 15 rounds to exactly 16.5 in float, hence 16,
    // while a double would keep the excess and give 17.
    const Case cases[] = {
        {1.1f, 15, 16}, {1.f, 0, 0},      {2.5f, 1, 2},      {1.1f, 5, 6},
        {1.1f, 86, 95}, {1.4f, 241, 337}, {2.2f, 833, 1833}, {3.f, 1608, 4824},
        {1.25f, 2, 2},  {1.25f, 6, 8},    {-2.5f, 1, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundedProduct(c.factor, c.p), c.expected) << c.factor << " x " << c.p;
    EXPECT_EQ(roundHalfEven(0.5f), 0);
    EXPECT_EQ(roundHalfEven(1.5f), 2);
    EXPECT_EQ(roundHalfEven(1.49f), 1);
}

TEST(DateTest, IsoTextRoundTripsAndRejectsNonsense) {
    EXPECT_EQ(toIso({2026, 3, 5}), "2026-03-05");
    EXPECT_EQ(parseIso("2024-02-29"), (Date{2024, 2, 29}));
    // 2026 is no leap year, unlike 2024 above. The last entry has the right length of ten but a
    // space in place of a digit, so a length check alone would let it pass.
    for (const char* bad : {"", "2026-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "26-01-01xx",
                            "2026/01/01", "2026-01-32", "abcd-ef-gh", "2026-01-1 "})
        EXPECT_FALSE(parseIso(bad).has_value()) << bad;
}

TEST(DateTest, WholeDaysAcrossDaylightSavingAndYearEnds) {
    // Run under a zone with daylight saving, so a clock-based difference would go wrong.
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate what getenv returned; from here on `old` is only tested
    // for null.
    std::string saved = old ? old : "";
    setenv("TZ", "Europe/Madrid", 1);
    // The C library rereads TZ here, and once more after the restore at the end.
    tzset();
    struct Case {
        const char* a;
        const char* b;
        long days;
    };
    // Local midnight to midnight from 28 to 30 March is only 47 hours, which divided by 24 would
    // truncate to 1. The sign follows b minus a, so an earlier second date gives -6.
    const Case cases[] = {
        {"2026-03-28", "2026-03-30", 2},  // clocks go forward on the 29th
        {"2026-10-24", "2026-10-26", 2},  // and back on the 25th
        {"2026-12-31", "2027-01-01", 1},    {"2024-02-28", "2024-03-01", 2},
        {"2027-01-01", "2026-12-26", -6},   {"2026-12-26", "2026-12-26", 0},
        {"2000-01-01", "2026-12-26", 9856},
    };
    for (const Case& c : cases)
        EXPECT_EQ(daysBetween(std::string(c.a), std::string(c.b)), c.days) << c.a << " " << c.b;
    // Text that is not a date gives no result rather than 0, which would read as "the same day".
    EXPECT_EQ(daysBetween(std::string("2026-12-26"), std::string("yesterday")), std::nullopt);
    EXPECT_EQ(daysBetween(std::string(""), std::string("2026-12-26")), std::nullopt);

    // This reads the real clock, so only the validity of the date can be checked, not its value.
    const Date today = LocalClock().today();
    EXPECT_TRUE(parseIso(toIso(today)).has_value());
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(UrlTest, EscapesReservedAndNonAsciiBytes) {
    EXPECT_EQ(urlEscape("Quivela"), "Quivela");
    // A space becomes "+", so a real plus sign has to be written as %2B, as the next line shows; ñ
    // is escaped as its two UTF-8 bytes.
    EXPECT_EQ(urlEscape("a b&c=d/e?"), "a+b%26c%3Dd%2Fe%3F");
    EXPECT_EQ(urlEscape("año+1"), "a%C3%B1o%2B1");
    EXPECT_EQ(urlEscape("-_.~"), "-_.~");
}

TEST(UrlTest, OnlyWebAndMailAddressesOpen) {
    // The scheme and the mail field names match in either case. A mail address may carry only
    // subject and body, each with a value, so cc, bcc and attachments are refused. A bare scheme,
    // a space or a line break is refused too.
    const std::pair<const char*, bool> cases[] = {
        {"https://quivela.example.com/terminos", true},
        {"http://example.org", true},
        {"HTTPS://example.org/a?b=c", true},
        {"mailto:contacto@quivela.example.com?subject=Quivela", true},
        {"mailto:a@b.example?subject=Hola&body=Qu%C3%A9%20tal", true},
        {"mailto:a@b.example?Subject=x&BODY=y", true},
        {"mailto:a@b.example?attach=/home/user/.ssh/id_rsa", false},
        {"mailto:a@b.example?subject=x&attachment=%2Fetc%2Fpasswd", false},
        {"mailto:a@b.example?subject=x&cc=otro@c.example", false},
        {"mailto:a@b.example?bcc=otro@c.example", false},
        {"mailto:a@b.example?subject", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"-https://example.org", false},
        {"/usr/bin/xterm", false},
        {"example.org", false},
        {"https:", false},
        {"https://", false},
        {"mailto:", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--option", false},
        {"", false},
    };
    for (auto [address, openable] : cases)
        EXPECT_EQ(engine::isOpenableAddress(address), openable) << address;
    engine::Device headless;
    headless.openUrl("file:///etc/passwd");
    // A refused address is still recorded, as an action of its own kind. ASSERT guards the index
    // on the next line.
    ASSERT_EQ(headless.actions.size(), 1u);
    EXPECT_EQ(headless.actions[0].kind, "refused");
}

TEST(LogTest, DebugLinesPrintOnlyWhenAskedFor) {
    const char* before = std::getenv("QUIVELA_VERBOSE");
    const std::string saved = before ? before : "";
    struct Case {
        bool option;
        const char* environment;  // null: unset
        LogLevel level;
    };
    // The option alone is enough for Debug, even against "0" in the environment. Without it "0"
    // and an empty value count like an unset variable, while "1" and "yes" ask for Debug.
    const Case cases[] = {
        {false, nullptr, LogLevel::Info}, {true, nullptr, LogLevel::Debug},
        {false, "1", LogLevel::Debug},    {false, "yes", LogLevel::Debug},
        {false, "0", LogLevel::Info},     {false, "", LogLevel::Info},
        {true, "0", LogLevel::Debug},
    };
    for (const Case& c : cases) {
        if (c.environment)
            setenv("QUIVELA_VERBOSE", c.environment, 1);
        else
            unsetenv("QUIVELA_VERBOSE");
        EXPECT_EQ(echoLevelFor(c.option), c.level)
            << c.option << " " << (c.environment ? c.environment : "unset");
    }
    // `before` is only tested for null here, as its text may be gone after the setenv calls; the
    // copy in `saved` holds the value to put back.
    if (before)
        setenv("QUIVELA_VERBOSE", saved.c_str(), 1);
    else
        unsetenv("QUIVELA_VERBOSE");
}

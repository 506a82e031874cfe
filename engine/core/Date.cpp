/*
 * Converts calendar dates to and from ISO text and counts the days between them. Differences come
 * from turning both dates into day numbers and subtracting; the text version parses both sides
 * first and gives nullopt if either fails.
 */
#include "engine/core/Date.hpp"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 in the proleptic Gregorian calendar; pure calendar arithmetic, so no
// time zone or daylight-saving change can shift it.
long daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years: -1 gives era -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Days before the month, with March as 0: May gives (153 * 2 + 2) / 5 = 61, March's 31 plus
    // April's 30.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

std::string toIso(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year % 10000, d.month % 100, d.day % 100);
    return buf;
}

std::optional<Date> parseIso(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t len, int& out) {
        out = 0;
        for (std::size_t i = from; i < from + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    Date d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day))
        return std::nullopt;
    // The month is checked before daysInMonth uses it as a table index; 2023-02-29 fails on the
    // last test.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > daysInMonth(d.year, d.month))
        return std::nullopt;
    return d;
}

long daysBetween(const Date& a, const Date& b) {
    return daysFromCivil(b.year, b.month, b.day) - daysFromCivil(a.year, a.month, a.day);
}

std::optional<long> daysBetween(const std::string& a, const std::string& b) {
    auto da = parseIso(a), db = parseIso(b);
    if (!da || !db) return std::nullopt;
    return daysBetween(*da, *db);
}

Date LocalClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
